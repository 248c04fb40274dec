#include "ProgressWording.h"

namespace {

QString monthDay(TDate date)
{
    return QStringLiteral("%1月%2日")
        .arg(static_cast<unsigned>(date.month()))
        .arg(static_cast<unsigned>(date.day()));
}

// ", 提示2次", or nothing when no hint was shown.
QString hintsPart(std::int64_t hints)
{
    return hints > 0 ? QStringLiteral("，提示%1次").arg(hints) : QString();
}

} // namespace

QString durationText(std::int64_t seconds)
{
    const TDuration d = splitSeconds(seconds);
    if (d.hours > 0)
        return d.minutes > 0 ? QStringLiteral("%1小时%2分").arg(d.hours).arg(d.minutes)
                             : QStringLiteral("%1小时").arg(d.hours);
    if (d.minutes == 0)
        return QStringLiteral("不到1分钟");
    return d.seconds > 0 ? QStringLiteral("%1分%2秒").arg(d.minutes).arg(d.seconds)
                         : QStringLiteral("%1分钟").arg(d.minutes);
}

QString practiceGameName(TPracticeGame game)
{
    return game == TPracticeGame::Points24 ? QStringLiteral("24点") : QStringLiteral("凑数");
}

QString progressDayLine(const TPracticeDay &day)
{
    const TDayTally &t = day.tally;
    if (t.dealt == 0 && t.solved == 0 && t.seconds == 0)
        return monthDay(day.date) + QStringLiteral("：没有练习");
    return monthDay(day.date) + QStringLiteral("：做了%1题，答对%2题，用时").arg(t.dealt).arg(t.solved)
           + durationText(t.seconds);
}

QString progressSummary(const QString &span, const TProgressReport &report)
{
    const TDayTotals &sum = report.totals;
    if (sum.dealt == 0 && sum.solved == 0)
        return span + QStringLiteral("：还没有练习");
    return span
           + QStringLiteral("：做了%1题，答对%2题，正确率%3%")
                 .arg(sum.dealt)
                 .arg(sum.solved)
                 .arg(report.solvedPercent())
           + hintsPart(sum.hints) + QStringLiteral("，共") + durationText(sum.seconds);
}
