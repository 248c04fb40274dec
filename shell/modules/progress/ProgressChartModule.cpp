// The progress chart module: a bar a day with Qt Charts, the problems solved in green at its
// foot and the rest of the problems dealt above, so the whole bar is the problems dealt. The
// days are captioned by our own labels under the bars: Qt's category axis cuts a caption wider
// than its bar to "…", and a month of days leaves each bar a few pixels. Ours are drawn whole,
// under every day when there is room, else every other day, else once a week, always under
// today.

#include "ProgressChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QObject>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int kLabelGap = 6;   // the least room between two captions
constexpr int kLabelDrop = 3;  // between the bars' foot and their captions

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

// The captions under the bars of one chart, placed again whenever the plot area moves.
class TDayCaptions : public QObject {
    Q_OBJECT
public:
    TDayCaptions(QChart *chart, QAbstractSeries *series, const TChartLook &look)
        : QObject(chart), FChart(chart), FSeries(series), FLook(look)
    {
        // Queued: the chart maps values to the new plot area only after it has told of it.
        connect(chart, &QChart::plotAreaChanged, this, &TDayCaptions::place,
                Qt::QueuedConnection);
    }

    void show(const QStringList &labels)
    {
        qDeleteAll(FItems);
        FItems.clear();
        for (const QString &label : labels) {
            auto *item = new QGraphicsSimpleTextItem(label, FChart);
            item->setFont(FLook.font);
            item->setBrush(FLook.text);
            item->setData(0, QStringLiteral("dayCaption"));
            FItems.append(item);
        }
        place();
        QMetaObject::invokeMethod(this, &TDayCaptions::place, Qt::QueuedConnection);
    }

private:
    // Every `step`-th day from today back gets its caption, `step` the first of 1, 2, 7 and 14
    // days that leaves the widest caption room.
    void place()
    {
        const qsizetype days = FItems.size();
        if (days == 0)
            return;
        const QRectF plot = FChart->plotArea();
        const qreal slot = plot.width() / days;
        qreal widest = 0;
        for (const QGraphicsSimpleTextItem *item : FItems)
            widest = std::max(widest, item->boundingRect().width());
        int step = 1;
        for (int candidate : {1, 2, 7, 14}) {
            step = candidate;
            if (slot * step >= widest + kLabelGap)
                break;
        }
        for (qsizetype day = 0; day < days; ++day) {
            QGraphicsSimpleTextItem *item = FItems.at(day);
            item->setVisible((days - 1 - day) % step == 0);
            const qreal middle = FChart->mapToPosition(QPointF(qreal(day), 0), FSeries).x();
            item->setPos(middle - item->boundingRect().width() / 2, plot.bottom() + kLabelDrop);
        }
    }

    QChart *FChart;
    QAbstractSeries *FSeries;
    TChartLook FLook;
    QList<QGraphicsSimpleTextItem *> FItems;
};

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
        // Room under the plot for the day captions, which the axis no longer draws.
        const int captions = qCeil(QFontMetricsF(look.font).height()) + kLabelDrop + 2;
        chart->setMargins(QMargins(2, 2, 2, captions));
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->legend()->setFont(look.font);
        chart->legend()->setLabelColor(look.text);
        chart->legend()->setAlignment(Qt::AlignTop);

        auto *series = new QStackedBarSeries;
        //: The legend of the bars: the problems solved.
        series->append(barSet(tr("答对"), look.solved));
        //: The legend of the bars: the problems dealt but not solved.
        series->append(barSet(tr("没答对"), look.dealt));
        chart->addSeries(series);

        auto *days = new QBarCategoryAxis;
        auto *counts = new QValueAxis;
        counts->setLabelFormat(QStringLiteral("%d"));
        styleAxis(days, look);
        styleAxis(counts, look);
        days->setLabelsVisible(false);
        chart->addAxis(days, Qt::AlignBottom);
        chart->addAxis(counts, Qt::AlignLeft);
        series->attachAxis(days);
        series->attachAxis(counts);
        new TDayCaptions(chart, series, look);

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
        auto *series = static_cast<QStackedBarSeries *>(chart->series().constFirst());
        QBarSet *solved = series->barSets().at(0);
        QBarSet *unsolved = series->barSets().at(1);
        solved->remove(0, solved->count());
        unsolved->remove(0, unsolved->count());
        QStringList labels;
        int most = 0;
        for (const TChartDay &day : days) {
            solved->append(day.solved);
            unsolved->append(std::max(0, day.dealt - day.solved));
            labels << day.label;
            most = std::max({most, day.dealt, day.solved});
        }
        // Wide bars for a week, narrower gaps as the days grow many.
        series->setBarWidth(days.size() <= 7 ? 0.6 : days.size() <= 14 ? 0.7 : 0.8);
        // Category names must differ; the captions are drawn by TDayCaptions.
        QStringList categories;
        for (qsizetype day = 0; day < days.size(); ++day)
            categories << QString::number(day);
        auto *axis = static_cast<QBarCategoryAxis *>(chart->axes(Qt::Horizontal).constFirst());
        axis->setCategories(categories);
        chart->findChild<TDayCaptions *>()->show(labels);
        auto *counts = static_cast<QValueAxis *>(chart->axes(Qt::Vertical).constFirst());
        const int top = std::max(4, most + (4 - most % 4) % 4);
        counts->setRange(0, top);
        counts->setTickCount(5);
    }
};

#include "ProgressChartModule.moc"
