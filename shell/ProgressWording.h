#pragma once
// The words of the progress view: the games' names, a day's line and the summary of a report,
// and the review list's line, rows and sentences.

#include "TProgressReport.h"
#include "TReviewList.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The game's name in the view: "24点" or "凑数".
QString practiceGameName(TPracticeGame game);

// A date as the view shows it: "12月17日" ("Dec 17" in English); under a bar of the chart
// the day of the month alone: "17日" ("17").
QString monthDayText(TDate date);
QString dayOfMonthText(TDate date);

// A span of time said one way everywhere: "不到1分钟", "1分26秒", "5分钟", "1小时3分".
QString durationText(std::int64_t seconds);

// "12月17日：做了3题，答对2题，提示1次，用时1分35秒" (the hints when any were shown), or that
// the day was not played: the day as a screen reader says it.
QString progressDayLine(const TPracticeDay &day);

// The same day as the cells of a row of the table: the date, problems dealt, solved, hints and
// the time; or the date and "没有练习". The header names the five columns.
QStringList progressDayHeader();
QStringList progressDayCells(const TPracticeDay &day);

// The game and the days a summary adds up: "24点近7天".
QString progressSpan(TPracticeGame game, int days);

// `span` ("24点近7天") followed by what the report adds up to (the hints when any were shown),
// or that nothing was played; as phrases a line may break between, and as one text.
QStringList progressSummaryPhrases(const QString &span, const TProgressReport &report);
QString progressSummary(const QString &span, const TProgressReport &report);

// "24点错题本：" followed by "已学会N题，" "还有M题要复习", as phrases.
QStringList reviewSummaryPhrases(const QString &game, const TReviewList &list);

// A row of the review list as a parent reads it, under the hand itself: when it was first
// missed ("12月17日第一次错"), how often ("错2次") and when it comes back ("今天复习").
struct TReviewRowWords {
    QString firstMissed;
    QString misses;
    QString due;
    bool dueToday = false;
};
TReviewRowWords reviewRowWords(const TReviewHand &hand, TDate today);
// The same row as one sentence, after the hand as a screen reader says it (`spokenHand`).
QString reviewRowLine(const QString &spokenHand, const TReviewRowWords &words);
