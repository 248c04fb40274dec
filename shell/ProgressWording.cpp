#include "ProgressWording.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace {

bool played(const TDayTally &t) { return t.dealt != 0 || t.solved != 0 || t.seconds != 0; }

// The date in the language's own format (QLocale's default follows the language).
QString dateText(TDate date, const QString &format)
{
    const QDate day(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
    return QLocale().toString(day, format);
}

} // namespace

QString monthDayText(TDate date)
{
    //: A date as the progress view shows it, a QDate format: M the month's number, MMM its
    //: short name, d the day ("12月17日", "Dec 17").
    return dateText(date, QCoreApplication::translate("ProgressWording", "M月d日"));
}

QString dayOfMonthText(TDate date)
{
    //: The day under its bar in the chart, a QDate format: d the day of the month.
    return dateText(date, QCoreApplication::translate("ProgressWording", "d日"));
}

QString durationText(std::int64_t seconds)
{
    const TDuration d = splitSeconds(seconds);
    if (d.hours > 0)
        return d.minutes > 0
                   ? QCoreApplication::translate("ProgressWording", "%1小时%2分")
                         .arg(d.hours)
                         .arg(d.minutes)
                   : QCoreApplication::translate("ProgressWording", "%1小时").arg(d.hours);
    if (d.minutes == 0)
        return QCoreApplication::translate("ProgressWording", "不到1分钟");
    return d.seconds > 0
               ? QCoreApplication::translate("ProgressWording", "%1分%2秒")
                     .arg(d.minutes)
                     .arg(d.seconds)
               : QCoreApplication::translate("ProgressWording", "%1分钟").arg(d.minutes);
}

QString practiceGameName(TPracticeGame game)
{
    return game == TPracticeGame::Points24
               //: The 24-point game's name.
               ? QCoreApplication::translate("ProgressWording", "24点")
               //: The number-sum game's name.
               : QCoreApplication::translate("ProgressWording", "凑数");
}

QString progressDayLine(const TPracticeDay &day)
{
    const TDayTally &t = day.tally;
    const QString date = monthDayText(day.date);
    if (!played(t))
        return QCoreApplication::translate("ProgressWording", "%1：没有练习").arg(date);
    const QString dealt = QCoreApplication::translate("ProgressWording", "做了%n题", nullptr, t.dealt);
    const QString solved =
        QCoreApplication::translate("ProgressWording", "答对%n题", nullptr, t.solved);
    const QString time = durationText(t.seconds);
    if (t.hints == 0)
        //: A day: its date, the problems dealt, solved, and the time.
        return QCoreApplication::translate("ProgressWording", "%1：%2，%3，用时%4")
            .arg(date, dealt, solved, time);
    const QString hints = QCoreApplication::translate("ProgressWording", "提示%n次", nullptr, t.hints);
    //: A day: its date, the problems dealt, solved, the hints shown, and the time.
    return QCoreApplication::translate("ProgressWording", "%1：%2，%3，%4，用时%5")
        .arg(date, dealt, solved, hints, time);
}

QStringList progressDayHeader()
{
    return {QCoreApplication::translate("ProgressWording", "日期"),
            //: Column of the problems dealt on a day.
            QCoreApplication::translate("ProgressWording", "做题"),
            //: Column of the problems solved on a day.
            QCoreApplication::translate("ProgressWording", "答对"),
            //: Column of the hints shown on a day.
            QCoreApplication::translate("ProgressWording", "提示"),
            //: Column of the time played on a day.
            QCoreApplication::translate("ProgressWording", "用时")};
}

QStringList progressDayCells(const TPracticeDay &day)
{
    const TDayTally &t = day.tally;
    if (!played(t))
        return {monthDayText(day.date), QCoreApplication::translate("ProgressWording", "没有练习")};
    return {monthDayText(day.date), QString::number(t.dealt), QString::number(t.solved),
            QString::number(t.hints), durationText(t.seconds)};
}

QString progressSpan(TPracticeGame game, int days)
{
    //: The game and the days the summary adds up ("24点近7天").
    return QCoreApplication::translate("ProgressWording", "%1近%n天", nullptr, days)
        .arg(practiceGameName(game));
}

QStringList progressSummaryPhrases(const QString &span, const TProgressReport &report)
{
    const TDayTotals &sum = report.totals;
    //: What the summary adds up, before its figures. The summary's phrases are joined as they
    //: are, a line breaking only between them: end each with the space that follows it.
    const QString head = QCoreApplication::translate("ProgressWording", "%1：").arg(span);
    if (sum.dealt == 0 && sum.solved == 0)
        return {head, QCoreApplication::translate("ProgressWording", "还没有练习")};
    QStringList phrases{
        head, QCoreApplication::translate("ProgressWording", "做了%n题，", nullptr, sum.dealt),
        QCoreApplication::translate("ProgressWording", "答对%n题，", nullptr, sum.solved),
        //: The share of the problems dealt that were solved.
        QCoreApplication::translate("ProgressWording", "正确率%1%，").arg(report.solvedPercent())};
    if (sum.hints > 0)
        phrases << QCoreApplication::translate("ProgressWording", "提示%n次，", nullptr, sum.hints);
    //: The time played over all the days.
    return phrases << QCoreApplication::translate("ProgressWording", "共%1")
                          .arg(durationText(sum.seconds));
}

QString progressSummary(const QString &span, const TProgressReport &report)
{
    return progressSummaryPhrases(span, report).join(QString());
}

QStringList reviewSummaryPhrases(const QString &game, const TReviewList &list)
{
    const int waiting = int(list.hands.size());
    //: The review list (错题本) of a game, before its figures; the phrases are joined as they
    //: are: end each with the space that follows it.
    return {QCoreApplication::translate("ProgressWording", "%1错题本：").arg(game),
            QCoreApplication::translate("ProgressWording", "已学会%n题，", nullptr, list.learned),
            QCoreApplication::translate("ProgressWording", "还有%n题要复习", nullptr, waiting)};
}

TReviewRowWords reviewRowWords(const TReviewHand &hand, TDate today)
{
    const bool dueToday = hand.due <= today;
    return {QCoreApplication::translate("ProgressWording", "%1第一次错")
                .arg(monthDayText(hand.firstMissed)),
            QCoreApplication::translate("ProgressWording", "错%n次", nullptr, hand.misses),
            dueToday ? QCoreApplication::translate("ProgressWording", "今天复习")
                     //: The day a listed hand comes back to be practised.
                     : QCoreApplication::translate("ProgressWording", "%1复习")
                           .arg(monthDayText(hand.due)),
            dueToday};
}

QString reviewRowLine(const QString &spokenHand, const TReviewRowWords &words)
{
    //: A row of the review list as one sentence: the hand, its first miss, the misses, its day.
    return QCoreApplication::translate("ProgressWording", "%1，%2，%3，%4")
        .arg(spokenHand, words.firstMissed, words.misses, words.due);
}
