// The progress chart module: dealt and solved per day as grouped bars, with Qt Charts.

#include "ProgressChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QObject>
#include <QValueAxis>

#include <algorithm>

namespace {

QBarSet *barSet(const QString &name, const QColor &colour)
{
    auto *set = new QBarSet(name);
    set->setColor(colour);
    set->setBorderColor(colour);
    return set;
}

void styleAxis(QAbstractAxis *axis, const TChartLook &look)
{
    axis->setLabelsFont(look.font);
    axis->setLabelsColor(look.text);
    axis->setGridLineColor(look.grid);
    axis->setLinePenColor(look.grid);
}

} // namespace

class TChartsFactory : public QObject, public TProgressChartFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TProgressChartFactory_iid)
    Q_INTERFACES(TProgressChartFactory)

public:
    QWidget *makeChart(QWidget *parent, const TChartLook &look) override
    {
        auto *chart = new QChart;
        chart->setBackgroundBrush(look.background);
        chart->setBackgroundRoundness(0);
        chart->setMargins(QMargins(2, 2, 2, 2));
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->legend()->setFont(look.font);
        chart->legend()->setLabelColor(look.text);
        chart->legend()->setAlignment(Qt::AlignTop);

        auto *series = new QBarSeries;
        series->append(barSet(QStringLiteral("做题"), look.dealt));
        series->append(barSet(QStringLiteral("答对"), look.solved));
        chart->addSeries(series);

        auto *days = new QBarCategoryAxis;
        auto *counts = new QValueAxis;
        counts->setLabelFormat(QStringLiteral("%d"));
        styleAxis(days, look);
        styleAxis(counts, look);
        chart->addAxis(days, Qt::AlignBottom);
        chart->addAxis(counts, Qt::AlignLeft);
        series->attachAxis(days);
        series->attachAxis(counts);

        auto *view = new QChartView(chart, parent);
        view->setObjectName(QStringLiteral("chartProgress"));
        view->setRenderHint(QPainter::Antialiasing);
        view->setFrameShape(QFrame::NoFrame);
        view->setBackgroundBrush(look.background);
        view->setFocusPolicy(Qt::NoFocus);
        return view;
    }

    void showDays(QWidget *chartWidget, const QList<TChartDay> &days) override
    {
        auto *view = qobject_cast<QChartView *>(chartWidget);
        if (!view)
            return;
        QChart *chart = view->chart();
        auto *series = static_cast<QBarSeries *>(chart->series().constFirst());
        QBarSet *dealt = series->barSets().at(0);
        QBarSet *solved = series->barSets().at(1);
        dealt->remove(0, dealt->count());
        solved->remove(0, solved->count());
        QStringList labels;
        int most = 0;
        for (const TChartDay &day : days) {
            dealt->append(day.dealt);
            solved->append(day.solved);
            labels << day.label;
            most = std::max({most, day.dealt, day.solved});
        }
        auto *categories = static_cast<QBarCategoryAxis *>(chart->axes(Qt::Horizontal).constFirst());
        categories->setCategories(labels);
        // A month of captions cannot fit under the bars; the lines below the chart give the dates.
        categories->setLabelsVisible(days.size() <= 14);
        auto *counts = static_cast<QValueAxis *>(chart->axes(Qt::Vertical).constFirst());
        const int top = std::max(4, most + (4 - most % 4) % 4);
        counts->setRange(0, top);
        counts->setTickCount(5);
    }
};

#include "ProgressChartModule.moc"
