#pragma once
// The language the program speaks. Its texts are written in Chinese; every other language comes
// from the translations compiled into the layers under ":/i18n" (cmake/TallyoTranslations.cmake).

#include <QString>
#include <QStringList>

// The codes of the languages the program speaks: "zh" and every language with translations.
QStringList availableLanguages();

// The language to speak: "--lang <code>" among `arguments` when the program speaks it, else the
// first of the desktop's `uiLanguages` it speaks (QLocale::system().uiLanguages(), from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG), else Chinese, as for the C locale.
QString chooseLanguage(const QStringList &arguments, const QStringList &uiLanguages);
// The same choice with the desktop's languages, as the program makes it at start.
QString desktopLanguage(const QStringList &arguments);

// Makes `language` the program's: the translations of every layer and Qt's own are installed in
// place of those before, and it becomes the default locale, which picks the pictures with words.
void installLanguage(const QString &language);
