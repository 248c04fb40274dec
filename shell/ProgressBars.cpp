/*
 * Turns practice days into the chart module's bars. The first make() call loads the module from
 * its folder and builds the chart in the program's colours. showDays does nothing until make has
 * produced a chart.
 */
#include "ProgressBars.h"

#include "CuePlayer.h"
#include "ProgressChart.h"
#include "ProgressWording.h"

#include "SkinTheme.h"

#include <QCoreApplication>

namespace {

// One folder shared by every TProgressBars; make() reads it when called, so set it before then.
QString &moduleFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void TProgressBars::setModuleFolder(const QString &folder) { moduleFolder() = folder; }

QWidget *TProgressBars::make(QWidget *panel)
{
    // While no folder has been set, the module folder beside the program is used.
    const QString folder = moduleFolder().isEmpty()
                               ? cuePlayerModuleFolder(QCoreApplication::applicationDirPath())
                               : moduleFolder();
    FCharts = loadProgressCharts(folder);
    if (!FCharts)
        return nullptr;
    TChartLook look{TSkinPalette::CornflowerBlue, TSkinPalette::Green, TSkinPalette::Text,
                    TSkinPalette::Line, TSkinPalette::White, skinFont(12)};
    FChart = FCharts->makeChart(panel, look);
    FChart->setAccessibleName(
        QCoreApplication::translate("ProgressBars", "做题和答对的柱状图"));
    return FChart;
}

void TProgressBars::showDays(const std::vector<TPracticeDay> &days)
{
    // Covers a module that failed to load, and also a chart widget already destroyed, since FChart
    // is a QPointer.
    if (!FChart)
        return;
    QList<TChartDay> bars;
    for (const TPracticeDay &day : days)
        bars.append({dayOfMonthText(day.date), day.tally.dealt, day.tally.solved});
    FCharts->showDays(FChart, bars);
}
