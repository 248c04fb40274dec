/*
 * Reads and books each game's practice days in the store, one section per game and one line per
 * date. readDayMap parses that section through the INI reader, skips lines whose key or value does
 * not parse, and keeps only the newest kKeptPracticeDays dates. A booking re-reads the section,
 * adds the tally to its date and hands TIniFile::write the whole rebuilt section as one
 * replacement, which also drops the skipped lines. practiceWindow, withUnbooked and addedUp work
 * on days already read and never touch the store.
 */
#include "TPracticeDays.h"

#include "TextFields.h"

#include "StoreFile.h"
#include "uDM.h"

#include "THistory24.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <map>

namespace chr = std::chrono;

namespace {

using TDayMap = std::map<chr::sys_days, TDayTally>;

// A std::map keyed by date keeps lines in date order, so erasing from begin() always removes the
// oldest date.
TDayMap readDayMap(const std::string& path, TPracticeGame game)
{
    TDayMap days;
    for (const auto& [key, value] : openStoreForReading(path).readSection(practiceDaysSection(game))) {
        const std::optional<TDate> date = parsePracticeDayKey(key);
        const std::optional<TDayTally> tally = parsePracticeDayValue(value);
        if (date && tally)
            days.emplace(chr::sys_days(*date), boundedDay(*tally));
    }
    // For example, 370 valid lines leave 366 after the 4 oldest dates are erased.
    while (days.size() > kKeptPracticeDays)
        days.erase(days.begin());
    return days;
}

void add(TDayTally& sum, const TDayTally& more)
{
    growCounter(sum.dealt, more.dealt);
    growCounter(sum.solved, more.solved);
    growCounter(sum.seconds, more.seconds);
    growCounter(sum.hints, more.hints);
}

// The day section with `tally` added to the line of `day`, the oldest days beyond those kept
// dropped.
TIniFile::TChanges::TValues bookedSection(const std::string& path, TPracticeGame game, TDate day,
                                          const TDayTally& tally)
{
    // A date not yet stored gets a zero tally here, which the added tally then fills.
    TDayMap days = readDayMap(path, game);
    TDayTally& booked = days[chr::sys_days(day)];
    add(booked, tally);
    // The sum is bounded again: 86000 stored seconds plus 1000 booked gives 87000, kept as 86400.
    booked = boundedDay(booked);
    // A new date can push the count to 367; when it is older than every kept date, it is itself
    // the one erased.
    while (days.size() > kKeptPracticeDays)
        days.erase(days.begin());
    // The section is rebuilt from the map alone, so lines that did not parse are gone after this
    // write.
    TIniFile::TChanges::TValues section{practiceDaysSection(game), {}};
    for (const auto& [date, dayTally] : days)
        section.entries.emplace_back(practiceDayKey(TDate(date)), practiceDayValue(dayTally));
    return section;
}

} // namespace

TDayTally boundedDay(TDayTally tally)
{
    tally.seconds = std::min(tally.seconds, kSecondsPerDay);
    // For example, dealt 3 and solved 5 reads as solved 3.
    tally.solved = std::min(tally.solved, tally.dealt);
    return tally;
}

const char* practiceDaysSection(TPracticeGame game)
{
    return game == TPracticeGame::Points24 ? "Days24" : "DaysPs";
}

std::string practiceDayKey(TDate date)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text.data();
}

std::optional<TDate> parsePracticeDayKey(std::string_view key)
{
    // Only the exact "YYYY-MM-DD" shape passes; year 0 is refused before the date is built.
    if (key.size() != 10 || key[4] != '-' || key[7] != '-')
        return std::nullopt;
    const auto year = decimalNumber(key.substr(0, 4), 4);
    const auto month = decimalNumber(key.substr(5, 2), 2);
    const auto day = decimalNumber(key.substr(8, 2), 2);
    if (!year || !month || !day || *year == 0)
        return std::nullopt;
    const TDate date{chr::year(*year), chr::month(static_cast<unsigned>(*month)),
                     chr::day(static_cast<unsigned>(*day))};
    // ok() rejects dates the calendar lacks, such as February 30.
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::string practiceDayValue(const TDayTally& tally)
{
    return std::to_string(tally.dealt) + ',' + std::to_string(tally.solved) + ','
           + std::to_string(tally.seconds) + ',' + std::to_string(tally.hints);
}

std::optional<TDayTally> parsePracticeDayValue(std::string_view value)
{
    std::array<std::int32_t, 4> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        const size_t comma = value.find(',');
        const bool last = i + 1 == numbers.size();
        // The first three numbers must each be followed by a comma and the fourth by none:
        // "3,2,95" fails at the third number and "3,2,95,0,1" at the fourth.
        if (last != (comma == std::string_view::npos))
            return std::nullopt;
        const auto number = decimalNumber(value.substr(0, comma));
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
        // After the last number the rest is cleared; otherwise the number and its comma are
        // removed.
        value.remove_prefix(last ? value.size() : comma + 1);
    }
    return TDayTally{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::vector<TPracticeDay> readPracticeDays(const std::string& path, TPracticeGame game)
{
    std::vector<TPracticeDay> days;
    for (const auto& [date, tally] : readDayMap(path, game))
        days.push_back({TDate(date), tally});
    return days;
}

void bookPracticeDay(const std::string& path, TPracticeGame game, TDate day,
                     const TDayTally& tally)
{
    openStoreForWriting(path).write({.values = {}, .sections = {bookedSection(path, game, day, tally)}});
}

void bookUnbooked(const std::string& path, TDayTally& unbooked, TPracticeGame game, TDate day)
{
    // An empty tally writes nothing, so leaving a screen without play leaves the file untouched.
    if (unbooked == TDayTally{})
        return;
    bookPracticeDay(path, game, day, unbooked);
    // Reached only when the write returns; a throw leaves `unbooked` for the next booking.
    unbooked = {};
}

void saveCountersAndDay(const std::string& path, TPracticeGame game, const THistory24& counters,
                        TDayTally& unbooked, TDate day)
{
    TIniFile::TChanges changes;
    changes.values.push_back(historyValues(game == TPracticeGame::Points24 ? "24" : "ps",
                                           counters.count, counters.right, counters.seconds,
                                           counters.hints));
    // The counters are always written; the day section only when something is unbooked.
    if (unbooked != TDayTally{})
        changes.sections.push_back(bookedSection(path, game, day, unbooked));
    openStoreForWriting(path).write(changes);
    // Cleared only after the write returns, so a throw keeps the tally.
    unbooked = {};
}

void clearPracticeDays(const std::string& path, TPracticeGame game)
{
    openStoreForWriting(path).replaceSection(practiceDaysSection(game), {});
}

TDate localToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills `local` from the local time zone; tm_year counts from 1900 and tm_mon from
    // 0.
    localtime_r(&now, &local);
    return TDate{chr::year(local.tm_year + 1900), chr::month(static_cast<unsigned>(local.tm_mon + 1)),
                 chr::day(static_cast<unsigned>(local.tm_mday))};
}

std::vector<TPracticeDay> practiceWindow(const std::vector<TPracticeDay>& days, TDate today,
                                         int count, const TDayTally& extraToday)
{
    std::vector<TPracticeDay> window;
    const chr::sys_days last(today);
    // With count 3 this visits today minus 2 days, today minus 1 day, then today; a count of 0 or
    // less gives an empty window.
    for (int back = count - 1; back >= 0; --back) {
        const chr::sys_days date = last - chr::days(back);
        TPracticeDay day{TDate(date), {}};
        // Every stored entry with this date is added, so duplicate dates sum before the day is
        // bounded.
        for (const TPracticeDay& stored : days) {
            if (chr::sys_days(stored.date) == date)
                add(day.tally, stored.tally);
        }
        if (back == 0)
            add(day.tally, extraToday);
        day.tally = boundedDay(day.tally);
        window.push_back(day);
    }
    return window;
}

std::vector<TPracticeDay> withUnbooked(std::vector<TPracticeDay> days, TDate today,
                                       const TDayTally& unbooked)
{
    if (unbooked == TDayTally{})
        return days;
    // lower_bound needs `days` in date order; when today is absent, a zero entry is inserted at
    // its place, keeping that order.
    const auto at = std::ranges::lower_bound(days, chr::sys_days(today), {},
                                             [](const TPracticeDay& d) { return chr::sys_days(d.date); });
    TPracticeDay& day = at != days.end() && at->date == today ? *at : *days.insert(at, {today, {}});
    add(day.tally, unbooked);
    day.tally = boundedDay(day.tally);
    return days;
}

TDayTotals addedUp(const std::vector<TPracticeDay>& days)
{
    TDayTotals sum;
    for (const TPracticeDay& day : days) {
        // Sums are 64-bit, so they do not overflow even over many days at the 32-bit maximum.
        sum.dealt += day.tally.dealt;
        sum.solved += day.tally.solved;
        sum.seconds += day.tally.seconds;
        sum.hints += day.tally.hints;
    }
    return sum;
}
