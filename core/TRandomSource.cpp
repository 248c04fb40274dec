#include "TRandomSource.h"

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
    // One folded 32-bit word: seeding through std::seed_seq costs several
    // microseconds, most of a deal, and the clock offers no more entropy.
    FEngine.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}
