#pragma once
// The words of the progress view: the games' names, a day's line and the summary of a report.

#include "TProgressReport.h"

#include <QString>

#include <cstdint>

// The game's name in the view and the CSV copy: "24点" or "凑数".
QString practiceGameName(TPracticeGame game);

// A span of time said one way everywhere: "不到1分钟", "1分26秒", "5分钟", "1小时3分".
QString durationText(std::int64_t seconds);

// "12月17日：做了3题，答对2题，用时1分35秒", or that the day was not played. The hints are the
// summary's: a day's line has no room for them in the list.
QString progressDayLine(const TPracticeDay &day);

// `span` ("24点近7天") followed by what the report adds up to (the hints when any were shown),
// or that nothing was played.
QString progressSummary(const QString &span, const TProgressReport &report);
