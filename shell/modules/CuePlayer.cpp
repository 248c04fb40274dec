/*
 * Builds the sound module's folder and file paths, then loads it; a module that fails to load or
 * exposes no TCuePlayerFactory gives a null factory, and so no player.
 */
#include "CuePlayer.h"

#include <QDir>
#include <QPluginLoader>

QString cuePlayerModuleFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("modules"));
}

QString cuePlayerModulePath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("libtallyo-sound.so"));
}

std::unique_ptr<TCuePlayer> loadCuePlayer(const QString &folder)
{
    QPluginLoader module(cuePlayerModulePath(folder));
    auto *factory = qobject_cast<TCuePlayerFactory *>(module.instance());
    return factory ? factory->makePlayer() : nullptr;
}
