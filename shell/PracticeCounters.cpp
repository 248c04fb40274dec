#include "PracticeCounters.h"

#include "CountersKey.h"
#include "THistory24.h"

#include "LabelRow.h"
#include "MultiColorLabel.h"
#include "SkinAnnounce.h"
#include "SkinTheme.h"

#include <QCoreApplication>

namespace {
// The counters row is a row of pieces (a caption, a number, a caption...): each caption is
// translated on its own, the numbers go between them.
struct TWords {
    Q_DECLARE_TR_FUNCTIONS(PracticeCounters)
};

TMultiColorLabel *counterLabel(QWidget *parent, const char *name, const QStringList &pieces)
{
    auto *label = new TMultiColorLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(skinFont(15));
    label->setMinimumPixelSize(TSkinMetrics::SmallestCounterPixelSize);
    for (int piece = 0; piece < pieces.size(); ++piece)
        label->addItem(pieces[piece], piece % 2 ? TSkinPalette::Blue : QColor(Qt::black));
    return label;
}
} // namespace

TCounterRow makeCounterRow(QWidget *parent)
{
    TCounterRow made;
    auto *key = new TCountersKey(parent, "pnlCountersKey"); // first, so the text lies over it
    key->setAccessibleName(TWords::tr("练习进度"));
    key->setToolTip(TWords::tr("练习进度（P）"));
    made.progressKey = key;
    made.row = new TLabelRow(parent);
    made.row->setObjectName(QStringLiteral("pnlCounters"));
    made.counts = counterLabel(made.row, "lbHistory",
                               {TWords::tr("已做题数："), QStringLiteral("0"),
                                TWords::tr("　解答正确："), QStringLiteral("0")});
    announceChanges(made.counts);
    made.seconds = counterLabel(made.row, "lbTime",
                                {TWords::tr("用时"), QStringLiteral("0"), TWords::tr("秒")});
    made.seconds->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    made.row->setLabels(made.counts, made.seconds);
    key->follow(made.row); // the row lets taps through to the key under it
    return made;
}

void showCounts(TMultiColorLabel *counts, const THistory24 &counters)
{
    counts->item(1).setText(QString::number(counters.count));
    counts->item(3).setText(QString::number(counters.right));
}

void showSeconds(TMultiColorLabel *seconds, const THistory24 &counters)
{
    seconds->item(1).setText(QString::number(counters.thisSeconds));
}
