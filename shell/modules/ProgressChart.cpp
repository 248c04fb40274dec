/*
 * Loads the chart module from the modules folder; a null return means the file is missing, fails
 * to load, or exposes no TProgressChartFactory.
 */
#include "ProgressChart.h"

#include <QDir>
#include <QPluginLoader>

QString progressChartModulePath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("libtallyo-progress.so"));
}

TProgressChartFactory *loadProgressCharts(const QString &folder)
{
    QPluginLoader module(progressChartModulePath(folder));
    return qobject_cast<TProgressChartFactory *>(module.instance());
}
