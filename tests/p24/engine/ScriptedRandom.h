#pragma once

#include "TRandomSource.h"

#include <cstddef>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

// Returns a given list of draws in order, so a test can spell out a deal.
class TScriptedRandom final : public TRandomSource {
public:
    explicit TScriptedRandom(std::vector<int> draws)
        : FDraws(std::move(draws))
    {
    }

    int uniform(int n) override
    {
        if (next >= FDraws.size())
            throw std::logic_error("scripted random source ran out of draws");
        const int value = FDraws[next++];
        if (value < 0 || value >= n)
            throw std::logic_error("scripted draw " + std::to_string(value) + " is outside 0.." + std::to_string(n - 1));
        askedRanges.push_back(n);
        return value;
    }
    void reseedFromClock() override { ++reseeds; }

    bool allUsed() const { return next == FDraws.size(); }

    std::size_t next = 0;
    int reseeds = 0;
    std::vector<int> askedRanges;

private:
    std::vector<int> FDraws;
};

// A generator with a fixed seed that ignores reseeding, so a run of deals
// repeats exactly.
class TSeededRandom final : public TRandomSource {
public:
    explicit TSeededRandom(unsigned seed)
        : FEngine(seed)
    {
    }

    int uniform(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(FEngine); }
    void reseedFromClock() override { ++reseeds; }

    int reseeds = 0;

private:
    std::mt19937 FEngine;
};
