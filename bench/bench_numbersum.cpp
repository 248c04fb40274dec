// Speed of the number-sum puzzle: a deal within a level's bounds, and the answer list.

#include "TPinshu.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Arg: the level, 1 to 4. Each deal reseeds from the clock, as in the program.
void BM_DealWithinBounds(benchmark::State& state)
{
    TPinshu puzzle;
    applyPinshuLevel(puzzle, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        puzzle.dealWithinBounds();
        benchmark::DoNotOptimize(puzzle.SumNum());
    }
}
BENCHMARK(BM_DealWithinBounds)->DenseRange(1, 4);

// Arg: the level, 1 to 4. The list for a set of dealt puzzles, so no one deal dominates.
void BM_FindAnswers(benchmark::State& state)
{
    TPinshu puzzle;
    applyPinshuLevel(puzzle, static_cast<int>(state.range(0)));
    std::vector<std::vector<int>> hands;
    std::vector<int> targets;
    for (int i = 0; i < 64; ++i) {
        puzzle.dealWithinBounds();
        std::vector<int> hand;
        for (int p = 0; p < puzzle.CardNum(); ++p)
            hand.push_back(puzzle.getCard(p));
        hands.push_back(hand);
        targets.push_back(puzzle.SumNum());
    }
    std::vector<std::string> answers;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::vector<int>& hand = hands[next];
        for (int p = 0; p < static_cast<int>(hand.size()); ++p)
            puzzle.setCard(p, hand[static_cast<std::size_t>(p)]);
        puzzle.setSumNum(targets[next]);
        next = (next + 1) % hands.size();
        findAnswers(puzzle, answers);
        benchmark::DoNotOptimize(answers.data());
    }
}
BENCHMARK(BM_FindAnswers)->DenseRange(1, 4);

} // namespace

BENCHMARK_MAIN();
