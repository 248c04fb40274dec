#pragma once
// The bar chart of the progress view. It lives in a module of its own, loaded when the view
// first opens: Qt Charts brings Qt's graphics view and several megabytes with it, which a
// start of the program never needs. Without the module the view shows its days as text only.

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QtPlugin>

class QWidget;

// One bar group: the day's caption under it, problems dealt and solved.
struct TChartDay {
    QString label;
    int dealt = 0;
    int solved = 0;

    bool operator==(const TChartDay &) const = default;
};

// The program's look, handed to the module, which links no part of the program.
struct TChartLook {
    QColor dealt;
    QColor solved;
    QColor text;
    QColor grid;
    QColor background;
    QFont font;
};

class TProgressChartFactory {
public:
    virtual ~TProgressChartFactory() = default;
    // A chart widget owned by `parent`, drawn with `look`.
    virtual QWidget *makeChart(QWidget *parent, const TChartLook &look) = 0;
    // Shows `days` on a chart that makeChart made, oldest first.
    virtual void showDays(QWidget *chart, const QList<TChartDay> &days) = 0;
};

#define TProgressChartFactory_iid "org.tallyo.ProgressChartFactory/1"
Q_DECLARE_INTERFACE(TProgressChartFactory, TProgressChartFactory_iid)

// The module's file in the modules folder (see cuePlayerModuleFolder).
QString progressChartModulePath(const QString &folder);
// The factory of the module in `folder`, loaded on first call and kept for the run; none when
// the module is missing or broken.
TProgressChartFactory *loadProgressCharts(const QString &folder);
