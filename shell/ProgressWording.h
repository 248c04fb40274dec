#pragma once
// The words of the progress view: the games' names, a day's line and the summary of a report.

#include "TProgressReport.h"

#include <QString>

// The game's name in the view and the CSV copy: "24点" or "凑数".
QString practiceGameName(TPracticeGame game);

// "12月17日：做了3题，答对2题，用时95秒", or that the day was not played.
QString progressDayLine(const TPracticeDay &day);

// `span` ("24点近7天") followed by what the report adds up to, or that nothing was played.
QString progressSummary(const QString &span, const TProgressReport &report);
