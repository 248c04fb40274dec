/*
 * Builds the progress view's figures for one game from its stored days plus today's unbooked play.
 * It also lists both games' days as CSV rows.
 */
#include "TProgressReport.h"

#include <algorithm>

namespace chr = std::chrono;

std::int64_t TProgressReport::solvedPercent() const
{
    // Solved is capped at dealt so the share stays at most 100. For example, 7 solved of 9 dealt
    // gives 700 / 9 = 77.
    return totals.dealt > 0 ? std::min(totals.solved, totals.dealt) * 100 / totals.dealt : 100;
}

TDuration splitSeconds(std::int64_t seconds)
{
    // For example, 3725 seconds splits into 1 hour, 2 minutes and 5 seconds.
    return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

TProgressReport progressReport(const TReportedGame& game, TDate today, int span)
{
    TProgressReport report;
    report.days = practiceWindow(withUnbooked(game.stored, today, game.unbooked), today, span);
    report.totals = addedUp(report.days);
    return report;
}

std::vector<TProgressCsvRow> progressCsvRows(const TReportedGame& points24,
                                             const TReportedGame& numberSum, TDate today)
{
    std::vector<TProgressCsvRow> rows;
    for (TPracticeGame game : {TPracticeGame::Points24, TPracticeGame::NumberSum}) {
        const TReportedGame& days = game == TPracticeGame::Points24 ? points24 : numberSum;
        for (const TPracticeDay& day : withUnbooked(days.stored, today, days.unbooked))
            rows.push_back({day.date, game, day.tally});
    }
    // The sort is stable, so 24-point rows, appended first, stay ahead of number-sum rows on the
    // same date.
    std::ranges::stable_sort(rows, {}, [](const TProgressCsvRow& row) { return chr::sys_days(row.date); });
    return rows;
}
