/*
 * Swaps in Qt's own qtbase translation for a language, deleting the one this function installed
 * before.
 */
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

bool installQtTranslation(const QLocale &language)
{
    static QPointer<QTranslator> installed;
    // Deleting an installed translator also uninstalls it; the static pointer is null on the first
    // call, so nothing is deleted then.
    delete installed;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
