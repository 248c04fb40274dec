#pragma once
// Whether `path` is a sound module (or the progress chart module) the program can load: it
// loads, with all the libraries it needs, and offers the cue player (or the charts).

#include "CuePlayer.h"
#include "ProgressChart.h"

#include <QPluginLoader>

inline bool loadsAsSoundModule(const QString &path)
{
    QPluginLoader module(path);
    return qobject_cast<TCuePlayerFactory *>(module.instance()) != nullptr;
}

inline bool loadsAsProgressModule(const QString &path)
{
    QPluginLoader module(path);
    return qobject_cast<TProgressChartFactory *>(module.instance()) != nullptr;
}
