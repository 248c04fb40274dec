#pragma once
// The figures of the progress view. A report covers the calendar days of a span ending today,
// oldest first, each with what the store holds for it; today also counts what the game's screen
// has played and not yet booked, so the child sees the problem just solved. The CSV rows list
// every day of both games the same way, for a teacher's spreadsheet. Figures only: the shell
// words them (the games' names, the sentences). Standard library only.

#include "TPracticeDays.h"

#include <cstdint>
#include <vector>

// One game's days as the report reads them: the stored days in date order, and the play of its
// screen not yet booked, which counts on today.
struct TReportedGame {
    std::vector<TPracticeDay> stored;
    TDayTally unbooked;
};

// A span of time in whole hours, minutes and seconds, each part below the next one's unit.
struct TDuration {
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;

    bool operator==(const TDuration&) const = default;
};

TDuration splitSeconds(std::int64_t seconds);

struct TProgressReport {
    std::vector<TPracticeDay> days; // every day of the span, oldest first; zero when not played
    TDayTotals totals;

    // The share of the dealt problems solved, in whole percent rounded down; 100 when none was
    // dealt.
    std::int64_t solvedPercent() const;
    // The seconds of the totals in hours, minutes and seconds.
    TDuration duration() const { return splitSeconds(totals.seconds); }
};

// The report on the `span` days ending with `today`.
TProgressReport progressReport(const TReportedGame& game, TDate today, int span);

// One line of the CSV copy: date, game, dealt, solved, seconds, hints.
struct TProgressCsvRow {
    TDate date;
    TPracticeGame game;
    TDayTally tally;

    bool operator==(const TProgressCsvRow&) const = default;
};

// Every day either game has, in date order, the 24-point game first on a date both have.
std::vector<TProgressCsvRow> progressCsvRows(const TReportedGame& points24,
                                             const TReportedGame& numberSum, TDate today);
