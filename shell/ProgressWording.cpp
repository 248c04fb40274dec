#include "ProgressWording.h"

namespace {

QString monthDay(TDate date)
{
    return QStringLiteral("%1月%2日")
        .arg(static_cast<unsigned>(date.month()))
        .arg(static_cast<unsigned>(date.day()));
}

} // namespace

QString practiceGameName(TPracticeGame game)
{
    return game == TPracticeGame::Points24 ? QStringLiteral("24点") : QStringLiteral("凑数");
}

QString progressDayLine(const TPracticeDay &day)
{
    const TDayTally &t = day.tally;
    if (t.dealt == 0 && t.solved == 0 && t.seconds == 0)
        return monthDay(day.date) + QStringLiteral("：没有练习");
    return monthDay(day.date)
           + QStringLiteral("：做了%1题，答对%2题，用时%3秒").arg(t.dealt).arg(t.solved).arg(t.seconds);
}

QString progressSummary(const QString &span, const TProgressReport &report)
{
    const TDayTotals &sum = report.totals;
    if (sum.dealt == 0 && sum.solved == 0)
        return span + QStringLiteral("：还没有练习");
    return span + QStringLiteral("：做了%1题，答对%2题，正确率%3%，共%4分钟")
                      .arg(sum.dealt)
                      .arg(sum.solved)
                      .arg(report.solvedPercent())
                      .arg(report.minutes());
}
