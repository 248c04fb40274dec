#pragma once

#include <cstdint>

// What a game did since its practice day was last written to the store: problems dealt and
// solved, seconds on the clock, hints shown. The model of the hand or puzzle in play keeps it.
struct TDayTally {
    std::int32_t dealt = 0;
    std::int32_t solved = 0;
    std::int32_t seconds = 0;
    std::int32_t hints = 0;

    bool operator==(const TDayTally&) const = default;
};
