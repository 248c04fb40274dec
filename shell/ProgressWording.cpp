#include "ProgressWording.h"

namespace {

QString monthDay(TDate date)
{
    return QStringLiteral("%1月%2日")
        .arg(static_cast<unsigned>(date.month()))
        .arg(static_cast<unsigned>(date.day()));
}

bool played(const TDayTally &t) { return t.dealt != 0 || t.solved != 0 || t.seconds != 0; }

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
    if (!played(t))
        return monthDay(day.date) + QStringLiteral("：没有练习");
    QString line = monthDay(day.date)
                   + QStringLiteral("：做了%1题，答对%2题，").arg(t.dealt).arg(t.solved);
    if (t.hints > 0)
        line += QStringLiteral("提示%1次，").arg(t.hints);
    return line + QStringLiteral("用时") + durationText(t.seconds);
}

QStringList progressDayHeader()
{
    return {QStringLiteral("日期"), QStringLiteral("做题"), QStringLiteral("答对"),
            QStringLiteral("提示"), QStringLiteral("用时")};
}

QStringList progressDayCells(const TPracticeDay &day)
{
    const TDayTally &t = day.tally;
    if (!played(t))
        return {monthDay(day.date), QStringLiteral("没有练习")};
    return {monthDay(day.date), QString::number(t.dealt), QString::number(t.solved),
            QString::number(t.hints), durationText(t.seconds)};
}

QStringList progressSummaryPhrases(const QString &span, const TProgressReport &report)
{
    const TDayTotals &sum = report.totals;
    if (sum.dealt == 0 && sum.solved == 0)
        return {span + QStringLiteral("："), QStringLiteral("还没有练习")};
    QStringList phrases{span + QStringLiteral("："), QStringLiteral("做了%1题，").arg(sum.dealt),
                        QStringLiteral("答对%1题，").arg(sum.solved),
                        QStringLiteral("正确率%1%，").arg(report.solvedPercent())};
    if (sum.hints > 0)
        phrases << QStringLiteral("提示%1次，").arg(sum.hints);
    return phrases << QStringLiteral("共") + durationText(sum.seconds);
}

QString progressSummary(const QString &span, const TProgressReport &report)
{
    return progressSummaryPhrases(span, report).join(QString());
}

QStringList reviewSummaryPhrases(const QString &game, const TReviewList &list)
{
    return {game + QStringLiteral("错题本："), QStringLiteral("已学会%1题，").arg(list.learned),
            QStringLiteral("还有%1题要复习").arg(list.hands.size())};
}

QString reviewDueText(TDate due, TDate today)
{
    return due <= today ? QStringLiteral("今天") : monthDay(due);
}

TReviewRowWords reviewRowWords(const TReviewHand &hand, TDate today)
{
    return {monthDay(hand.firstMissed) + QStringLiteral("第一次错"),
            QStringLiteral("错%1次").arg(hand.misses),
            reviewDueText(hand.due, today) + QStringLiteral("复习"), hand.due <= today};
}

QString reviewRowLine(const QString &spokenHand, const TReviewRowWords &words)
{
    return QStringList{spokenHand, words.firstMissed, words.misses, words.due}.join(
        QStringLiteral("，"));
}
