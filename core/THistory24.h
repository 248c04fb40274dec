#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

// One game's counters: the record both games keep for a whole run, the store reads and writes,
// and the models of a hand or puzzle in play update.
struct THistory24 {
    std::int32_t count = 0;       // problems dealt
    std::int32_t right = 0;       // problems answered correctly
    std::int32_t seconds = 0;     // seconds of the correct answers
    std::int32_t thisSeconds = 0; // seconds of the current problem; never stored
    std::string hisFile;          // full path of the store file
    std::int32_t hints = 0;       // hints shown (24 points only)
};

// Adds `amount` to a counter, stopping at the largest (or smallest) 32-bit value
// instead of overflowing: a counter that has reached the top stays there.
constexpr void growCounter(std::int32_t &counter, std::int32_t amount = 1)
{
    const std::int64_t sum = std::int64_t{counter} + amount;
    counter = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}
