/*
 * Lists, chooses and installs the program's language. The codes come from the translation files'
 * names under kFolder, a choice takes the first code that is both asked for and available, and
 * installing swaps the translators and the default locale.
 */
#include "Language.h"

#include "QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

const QString kSource = QStringLiteral("zh");
const QString kFolder = QStringLiteral(":/i18n");

// "en" of "layer_en.qm".
QString languageOfFile(const QString &file)
{
    // The text after the last '_' up to the first '.': "layer_en.qm" gives "en.qm", then "en".
    return file.section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0);
}

// "en" of "en-US" or "en_GB"; empty for "C" and "POSIX", which name no language.
QString languageCode(const QString &name)
{
    // "zh_CN" and "zh-Hans-CN" both give "zh"; the code is lowered, so "EN" matches "en".
    const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    return code == QLatin1String("c") || code == QLatin1String("posix") ? QString() : code;
}

QLocale localeOf(const QString &language)
{
    return language == kSource ? QLocale(QLocale::Chinese, QLocale::China) : QLocale(language);
}

} // namespace

QStringList availableLanguages()
{
    // The source language comes first and is always there; several layers' files for one language
    // add it once.
    QStringList languages{kSource};
    for (const QString &file : QDir(kFolder).entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        const QString language = languageOfFile(file);
        if (!languages.contains(language))
            languages.append(language);
    }
    return languages;
}

QString chooseLanguage(const QStringList &arguments, const QStringList &uiLanguages)
{
    const QStringList available = availableLanguages();
    const qsizetype asked = arguments.indexOf(QStringLiteral("--lang"));
    // A --lang without a value, or with one the program does not speak, falls through to the
    // desktop's list.
    if (asked >= 0 && asked + 1 < arguments.size()) {
        const QString language = languageCode(arguments.at(asked + 1));
        if (available.contains(language))
            return language;
    }
    for (const QString &name : uiLanguages) {
        const QString language = languageCode(name);
        if (available.contains(language))
            return language;
    }
    return kSource;
}

QString desktopLanguage(const QStringList &arguments)
{
    return chooseLanguage(arguments, QLocale::system().uiLanguages());
}

void installLanguage(const QString &language)
{
    // Static, so the translators outlive this call, as the application keeps only pointers to
    // them. Those of the last call are removed before the next are added.
    static std::vector<std::unique_ptr<QTranslator>> installed;
    for (const auto &translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    QLocale::setDefault(localeOf(language));
    // For Chinese no layer file is loaded; a file that fails to load is not installed.
    if (language != kSource) {
        for (const QString &file : QDir(kFolder).entryList({QStringLiteral("*.qm")}, QDir::Files)) {
            if (languageOfFile(file) != language)
                continue;
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file, kFolder)) {
                QCoreApplication::installTranslator(translator.get());
                installed.push_back(std::move(translator));
            }
        }
    }
    installQtTranslation(localeOf(language));
}
