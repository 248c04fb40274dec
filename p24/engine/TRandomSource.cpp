/*
 * A clock-seeded random source that draws uniform integers from 0 to n-1 and refuses any n below
 * 1.
 */
#include "p24/engine/TRandomSource.h"

#include <chrono>
#include <stdexcept>
#include <string>

TClockRandom::TClockRandom()
{
    reseedFromClock();
}

int TClockRandom::uniform(int n)
{
    if (n < 1)
        throw std::invalid_argument("TClockRandom::uniform: n must be at least 1, got " + std::to_string(n));
    return std::uniform_int_distribution<int>(0, n - 1)(FEngine);
}

void TClockRandom::reseedFromClock()
{
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    // Both 32-bit halves of the 64-bit tick count feed the seed.
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    FEngine.seed(seed);
}
