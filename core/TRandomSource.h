#pragma once

#include <cstdint>
#include <random>

// Where the games get their random numbers. The deal and the sum puzzle draw
// only through this interface, so tests can script the exact draws of a hand.
class TRandomSource {
public:
    virtual ~TRandomSource() = default;

    // A uniform integer from 0 to n - 1; n must be at least 1.
    virtual int uniform(int n) = 0;

    // Start a fresh sequence seeded from the clock.
    virtual void reseedFromClock() = 0;
};

// The program's generator: a Mersenne Twister seeded from the steady clock's
// nanosecond count, so two deals in quick succession still differ.
class TClockRandom final : public TRandomSource {
public:
    TClockRandom();

    int uniform(int n) override;
    void reseedFromClock() override;

private:
    std::mt19937 FEngine;
};
