#pragma once
// Whether `path` is a sound module the program can load: it loads, with all the libraries it
// needs, and offers the cue player.

#include "CuePlayer.h"

#include <QPluginLoader>

inline bool loadsAsSoundModule(const QString &path)
{
    QPluginLoader module(path);
    return qobject_cast<TCuePlayerFactory *>(module.instance()) != nullptr;
}
