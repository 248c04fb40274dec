// The progress report without a window: the days of a span with the play not yet booked counted
// on today, what they add up to, the share solved and the time in hours, minutes and seconds, and the CSV rows of both
// games.

#include "TProgressReport.h"

#include <QTest>

#include <limits>

namespace chr = std::chrono;

using TDays = std::vector<TPracticeDay>;
using TRows = std::vector<TProgressCsvRow>;

// Registers the report types with Qt's meta-type system so they can be data columns and be read
// back with QFETCH.
Q_DECLARE_METATYPE(TDayTally)
Q_DECLARE_METATYPE(TDayTotals)
Q_DECLARE_METATYPE(TDuration)
Q_DECLARE_METATYPE(TDays)
Q_DECLARE_METATYPE(TRows)

namespace {

// A span of 30 days ending here crosses the turn of the year and a short month.
constexpr TDate kToday{chr::year(2027), chr::January, chr::day(5)};
// The largest count a stored day can hold; rows below check that adding to it stops here and does
// not wrap.
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// Counts back from kToday through the calendar, so ago(5) is 2026-12-31, and a negative count
// gives a day ahead: ago(-2) is 2027-01-07.
TDate ago(int days)
{
    return TDate(chr::sys_days(kToday) - chr::days(days));
}

// Finds the first day with the given date; a date that is not listed reads as an empty tally,
// which is how the report shows a day without play.
TDayTally tallyOn(const TDays &days, TDate date)
{
    const auto day = std::ranges::find(days, date, &TPracticeDay::date);
    return day == days.end() ? TDayTally{} : day->tally;
}

} // namespace

class TestProgressReport : public QObject {
    Q_OBJECT

private slots:
    void unbookedPlayCountsOnToday_data();
    void unbookedPlayCountsOnToday();
    void theSpanHoldsEveryCalendarDay_data();
    void theSpanHoldsEveryCalendarDay();
    void shareAndDurationOfTheTotals_data();
    void shareAndDurationOfTheTotals();
    void largestDaysAddUpWithoutOverflow();
    void csvRowsListBothGamesInDateOrder_data();
    void csvRowsListBothGamesInDateOrder();
};

void TestProgressReport::unbookedPlayCountsOnToday_data()
{
    // Each row gives the stored days, the play not yet booked, and the tally expected for today
    // once the two are merged.
    QTest::addColumn<TDays>("stored");
    QTest::addColumn<TDayTally>("unbooked");
    QTest::addColumn<TDayTally>("today");

    const TDays yesterday{{ago(1), {4, 3, 60, 1}}};
    QTest::newRow("nothing unbooked") << TDays{{kToday, {2, 1, 30, 0}}} << TDayTally{}
                                      << TDayTally{2, 1, 30, 0};
    QTest::newRow("added to today's line") << TDays{{kToday, {2, 1, 30, 0}}}
                                           << TDayTally{1, 1, 5, 1} << TDayTally{3, 2, 35, 1};
    QTest::newRow("today not stored yet") << yesterday << TDayTally{1, 0, 10, 0}
                                          << TDayTally{1, 0, 10, 0};
    QTest::newRow("nothing stored") << TDays{} << TDayTally{1, 0, 10, 0} << TDayTally{1, 0, 10, 0};
    // Merged figures are held to what one day can hold: 86000 + 1000 seconds becomes 86400, and 5
    // + 3 solved stops at the 7 dealt.
    QTest::newRow("within what a day holds") << TDays{{kToday, {5, 5, 86000, 0}}}
                                             << TDayTally{2, 3, 1000, 0}
                                             << TDayTally{7, 7, 86400, 0};
    // Counts already at kLargest stay there when one more is added, while the seconds 10 + 1 still
    // sum to 11.
    QTest::newRow("largest counts stay there")
        << TDays{{kToday, {kLargest, kLargest, 10, kLargest}}} << TDayTally{1, 1, 1, 1}
        << TDayTally{kLargest, kLargest, 11, kLargest};
}

// The report and the CSV rows agree on today; the other days stay as stored.
void TestProgressReport::unbookedPlayCountsOnToday()
{
    QFETCH(TDays, stored);
    QFETCH(TDayTally, unbooked);
    QFETCH(TDayTally, today);
    const TReportedGame game{stored, unbooked};

    // A 7-day span ends on today, so the merged tally is the last day and yesterday also falls
    // inside the span.
    const TProgressReport report = progressReport(game, kToday, 7);
    QCOMPARE(report.days.back(), (TPracticeDay{kToday, today}));
    QCOMPARE(tallyOn(report.days, ago(1)), tallyOn(stored, ago(1)));

    // The game is passed as the Points24 game with an empty NumberSum game, so every row here is a
    // Points24 row.
    const TRows rows = progressCsvRows(game, {}, kToday);
    QCOMPARE(rows.back(), (TProgressCsvRow{kToday, TPracticeGame::Points24, today}));
    // There is one row per stored day, plus one for today when today was not stored; "nothing
    // stored" gives 0 + 1 rows.
    QCOMPARE(rows.size(), stored.size() + (tallyOn(stored, kToday) == TDayTally{} ? 1 : 0));
}

void TestProgressReport::theSpanHoldsEveryCalendarDay_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<TDayTotals>("totals");
    QTest::addColumn<qint64>("percent");
    QTest::addColumn<TDuration>("duration");
    // Played 1, 6, 13 and 29 days ago, and today unbooked; not 40 days ago nor 2 days ahead.
    QTest::newRow("7 days") << 7 << TDayTotals{8, 5, 101, 2} << qint64(62) << TDuration{0, 1, 41};
    // Adding 13 days ago gives 11 dealt, 8 solved and 201 seconds, so 72 percent and 3 min 21 s.
    QTest::newRow("14 days") << 14 << TDayTotals{11, 8, 201, 3} << qint64(72) << TDuration{0, 3, 21};
    // Adding 29 days ago gives 10 solved of 15, which is 66 percent, and 441 s, which is 7 min 21
    // s.
    QTest::newRow("30 days") << 30 << TDayTotals{15, 10, 441, 3} << qint64(66) << TDuration{0, 7, 21};
}

void TestProgressReport::theSpanHoldsEveryCalendarDay()
{
    QFETCH(int, span);
    QFETCH(TDayTotals, totals);
    QFETCH(qint64, percent);
    QFETCH(TDuration, duration);
    // 40 days ago lies outside even the 30-day span, and 2 days ahead lies past today, so neither
    // reaches the totals.
    const TDays stored{{ago(40), {9, 9, 900, 9}}, {ago(29), {4, 2, 240, 0}},
                       {ago(13), {3, 3, 100, 1}}, {ago(6), {2, 1, 30, 0}},
                       {ago(1), {5, 4, 61, 2}},   {ago(-2), {7, 7, 7, 0}}};
    const TProgressReport report = progressReport({stored, {1, 0, 10, 0}}, kToday, span);

    QCOMPARE(report.days.size(), size_t(span));
    for (int i = 0; i < span; ++i) {
        // Day i is span-1-i days back, so the first entry is the oldest and the last is today,
        // with no calendar day skipped even where nothing was stored.
        const TDate date = ago(span - 1 - i);
        // Today was not stored, so its entry is just the unbooked tally.
        const TDayTally expected = date == kToday ? TDayTally{1, 0, 10, 0} : tallyOn(stored, date);
        QCOMPARE(report.days[i], (TPracticeDay{date, expected}));
    }
    QCOMPARE(report.totals, totals);
    // The cast makes QCOMPARE compare the same type as the column.
    QCOMPARE(qint64(report.solvedPercent()), percent);
    QCOMPARE(report.duration(), duration);
}

void TestProgressReport::shareAndDurationOfTheTotals_data()
{
    QTest::addColumn<TDayTotals>("totals");
    QTest::addColumn<qint64>("percent");
    QTest::addColumn<TDuration>("duration");
    // With nothing dealt the share reads 100 percent.
    QTest::newRow("nothing dealt") << TDayTotals{} << qint64(100) << TDuration{};
    QTest::newRow("seconds only") << TDayTotals{0, 0, 45, 0} << qint64(100) << TDuration{0, 0, 45};
    QTest::newRow("two of three, rounded down")
        << TDayTotals{3, 2, 29, 0} << qint64(66) << TDuration{0, 0, 29};
    QTest::newRow("a minute") << TDayTotals{1, 1, 60, 0} << qint64(100) << TDuration{0, 1, 0};
    QTest::newRow("none solved") << TDayTotals{4, 0, 89, 0} << qint64(0) << TDuration{0, 1, 29};
    QTest::newRow("an hour and a second")
        << TDayTotals{4, 1, 3601, 0} << qint64(25) << TDuration{1, 0, 1};
    // Solving more than was dealt is held at 100 percent.
    QTest::newRow("more solved than dealt")
        << TDayTotals{2, 9, 10, 0} << qint64(100) << TDuration{0, 0, 10};
    // This is worked out in 64 bits, since kKeptPracticeDays times kLargest does not fit in 32.
    const std::int64_t yearOfLargest = std::int64_t{kKeptPracticeDays} * kLargest;
    // One solved short of all gives 99 because the share rounds down; the seconds are a full day
    // for each kept day, so the hours come to kKeptPracticeDays * 24.
    QTest::newRow("a year of the largest days")
        << TDayTotals{yearOfLargest, yearOfLargest - 1, std::int64_t{kKeptPracticeDays} * 86400,
                      yearOfLargest}
        << qint64(99) << TDuration{kKeptPracticeDays * 24, 0, 0};
}

void TestProgressReport::shareAndDurationOfTheTotals()
{
    QFETCH(TDayTotals, totals);
    QFETCH(qint64, percent);
    QFETCH(TDuration, duration);
    // The report has no days, only totals, so the share and the duration come from the totals
    // alone.
    const TProgressReport report{{}, totals};
    QCOMPARE(qint64(report.solvedPercent()), percent);
    QCOMPARE(report.duration(), duration);
}

// Thirty days of the largest counts, and more unbooked on the last: 64-bit totals, no figure
// negative.
void TestProgressReport::largestDaysAddUpWithoutOverflow()
{
    TDays stored;
    // Thirty days run from 29 back to today, so today is stored too and the unbooked play is
    // merged into it.
    for (int back = 29; back >= 0; --back)
        stored.push_back({ago(back), {kLargest, kLargest, kLargest, kLargest}});
    const TProgressReport report =
        progressReport({stored, {kLargest, kLargest, kLargest, kLargest}}, kToday, 30);
    // The seconds total 30 * 86400 because each day's seconds are held to one day; the counts add
    // up in 64 bits to 30 * kLargest.
    QCOMPARE(report.totals, (TDayTotals{30 * std::int64_t{kLargest}, 30 * std::int64_t{kLargest},
                                        30 * 86400, 30 * std::int64_t{kLargest}}));
    QCOMPARE(qint64(report.solvedPercent()), qint64(100));
    QCOMPARE(report.duration(), (TDuration{30 * 24, 0, 0}));
}

void TestProgressReport::csvRowsListBothGamesInDateOrder_data()
{
    QTest::addColumn<TDays>("stored24");
    QTest::addColumn<TDayTally>("unbooked24");
    QTest::addColumn<TDays>("storedPs");
    QTest::addColumn<TDayTally>("unbookedPs");
    QTest::addColumn<TRows>("rows");
    constexpr TPracticeGame P24 = TPracticeGame::Points24;
    constexpr TPracticeGame Ps = TPracticeGame::NumberSum;

    // With nothing stored and nothing unbooked there are no rows, not even an empty row for today.
    QTest::newRow("nothing played") << TDays{} << TDayTally{} << TDays{} << TDayTally{} << TRows{};
    QTest::newRow("unbooked play only")
        << TDays{} << TDayTally{} << TDays{} << TDayTally{1, 0, 3, 0}
        << TRows{{kToday, Ps, {1, 0, 3, 0}}};
    // A day ahead of today (a clock set back) stays in its place after today's unbooked play.
    QTest::newRow("both games interleaved")
        << TDays{{ago(3), {5, 3, 180, 0}}, {ago(1), {3, 1, 60, 2}}, {ago(-1), {1, 1, 9, 0}}}
        << TDayTally{1, 0, 5, 0}
        << TDays{{ago(30), {2, 2, 20, 0}}, {ago(3), {4, 3, 50, 0}}, {kToday, {6, 6, 66, 1}}}
        << TDayTally{}
        << TRows{{ago(30), Ps, {2, 2, 20, 0}}, {ago(3), P24, {5, 3, 180, 0}},
                 {ago(3), Ps, {4, 3, 50, 0}},  {ago(1), P24, {3, 1, 60, 2}},
                 {kToday, P24, {1, 0, 5, 0}},  {kToday, Ps, {6, 6, 66, 1}},
                 {ago(-1), P24, {1, 1, 9, 0}}};
}

void TestProgressReport::csvRowsListBothGamesInDateOrder()
{
    QFETCH(TDays, stored24);
    QFETCH(TDayTally, unbooked24);
    QFETCH(TDays, storedPs);
    QFETCH(TDayTally, unbookedPs);
    QFETCH(TRows, rows);
    // The first game is Points24 and the second NumberSum; the rows come sorted by date and,
    // within a date, Points24 first, with today's unbooked play as a row of its own.
    QCOMPARE(progressCsvRows({stored24, unbooked24}, {storedPs, unbookedPs}, kToday), rows);
}

// Runs the slots in the order they are declared, without creating an application object.
QTEST_APPLESS_MAIN(TestProgressReport)
#include "tst_progress_report.moc"
