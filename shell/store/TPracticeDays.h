#pragma once
// The practice days: for each game and each day played, the problems dealt and solved, the
// seconds spent and the hints shown, so a parent sees whether and how the child practised.
// They live in Config.ini beside the counters, one section per game ("Days24", "DaysPs"), one
// line per day: "2026-12-17=3,2,95,0". The other sections never change for them.
//
// A game gathers its day in the tally of its model in play and books it with each save of its
// counters (in the same write) and whenever the child leaves its screen or the program ends,
// on the date the clock shows at that moment: a problem dealt before midnight and solved after
// counts on the day it was solved. A clock set back simply adds to the earlier
// date's line; lines stay in date order, and only the oldest dates beyond the newest 366 are
// dropped, so no clock change loses a day that is kept.
// Lines that are not a valid date with four whole non-negative numbers are skipped when read
// and dropped at the next booking; a day is read within what a day can hold (boundedDay).
// Standard library only.

#include "IniFile.h"
#include "TDayTally.h"
#include "THistory24.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TPracticeGame { Points24, NumberSum };

using TDate = std::chrono::year_month_day;

struct TPracticeDay {
    TDate date;
    TDayTally tally;

    bool operator==(const TPracticeDay&) const = default;
};

inline constexpr int kKeptPracticeDays = 366;
inline constexpr std::int32_t kSecondsPerDay = 24 * 60 * 60;

// Tallies of several days added up, in 64 bits: no stored line can make them overflow.
struct TDayTotals {
    std::int64_t dealt = 0;
    std::int64_t solved = 0;
    std::int64_t seconds = 0;
    std::int64_t hints = 0;

    bool operator==(const TDayTotals&) const = default;
};

// `tally` as one day can hold it: at most kSecondsPerDay seconds, no more solved than dealt.
TDayTally boundedDay(TDayTally tally);

// The store section of a game's days.
const char* practiceDaysSection(TPracticeGame game);

// "2026-12-17" and back; nullopt for anything but a valid date in exactly that form.
std::string practiceDayKey(TDate date);
std::optional<TDate> parsePracticeDayKey(std::string_view key);
// "3,2,95,0" and back; nullopt unless four non-negative 32-bit decimal numbers.
std::string practiceDayValue(const TDayTally& tally);
std::optional<TDayTally> parsePracticeDayValue(std::string_view value);

// The game's readable days in date order, at most the newest kKeptPracticeDays.
std::vector<TPracticeDay> readPracticeDays(const std::string& path, TPracticeGame game);

// Adds `tally` to the line of `day`; with one replacement of the section. Throws as the
// store's writes do.
void bookPracticeDay(const std::string& path, TPracticeGame game, TDate day,
                     const TDayTally& tally);

// Books `unbooked` on `day` in the store at `path` and empties it; when the write throws the
// tally stays for the next booking. Nothing is written for an empty tally.
void bookUnbooked(const std::string& path, TDayTally& unbooked, TPracticeGame game, TDate day);

// Stores the game's counters (as saveHistory does) and books `unbooked` on `day`, with one
// replacement of the file, then empties `unbooked`; when the write throws nothing changes.
void saveCountersAndDay(const std::string& path, TPracticeGame game, const THistory24& counters,
                        TDayTally& unbooked, TDate day);

// Removes the game's days from the store.
void clearPracticeDays(const std::string& path, TPracticeGame game);

// The date of the local clock.
TDate localToday();

// The `count` calendar days ending with `today`, oldest first, each with its tally (zero for a
// day not played). `extraToday` is added to today's: what is played but not yet booked.
std::vector<TPracticeDay> practiceWindow(const std::vector<TPracticeDay>& days, TDate today,
                                         int count, const TDayTally& extraToday = {});

// `days` (in date order) with `unbooked` added to the day `today`: what is played but not yet
// booked.
std::vector<TPracticeDay> withUnbooked(std::vector<TPracticeDay> days, TDate today,
                                       const TDayTally& unbooked);

// The tallies of `days` added up.
TDayTotals addedUp(const std::vector<TPracticeDay>& days);
