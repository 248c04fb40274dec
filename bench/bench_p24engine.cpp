// Speed of the 24-point engine: deals, the solvability test, answer lists.

#include "LiteralP24Search.h"
#include "UntPcards.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Card panels that draw nothing, so only the engine is measured.
class TNullPanel final : public TCardPanel {
public:
    void setPicture(int) override {}
    void setCaption(const std::string&) override {}
    void setOverlay(bool) override {}
};

class TNullBoard final : public TCardBoard {
public:
    TCardPanel* findCardPanel(const std::string&) override { return &FPanel; }

private:
    TNullPanel FPanel;
};

// Args of the solver benchmarks: cardcount, maxCardNumber, four ranks (the
// fourth unused with three cards).
void setHand(TCards& cards, const benchmark::State& state)
{
    cards.maxCardNumber = static_cast<int>(state.range(1));
    for (std::size_t p = 1; p <= 4; ++p)
        cards.CardTempNum[p] = static_cast<int>(state.range(static_cast<int>(p) + 1));
}

// Part of every deal: a fresh seed and the first draw from it.
void BM_ReseedAndDraw(benchmark::State& state)
{
    TClockRandom random;
    for (auto _ : state) {
        random.reseedFromClock();
        benchmark::DoNotOptimize(random.uniform(52));
    }
}
BENCHMARK(BM_ReseedAndDraw);

// Args: cardcount, maxCardNumber. Reseeds from the clock on every deal, as the game does.
void BM_Deal(benchmark::State& state)
{
    TNullBoard board;
    TCards cards;
    cards.cardcount = static_cast<int>(state.range(0));
    cards.maxCardNumber = static_cast<int>(state.range(1));
    cards.cardinit(board);
    cards.setCardBackIndex(5);
    TClockRandom random;
    for (auto _ : state) {
        cards.deal(random);
        benchmark::DoNotOptimize(cards.CardTempNum);
    }
}
BENCHMARK(BM_Deal)->ArgNames({"cards", "max"})->Args({4, 13})->Args({4, 10})->Args({3, 9});

void BM_ChkCanP24(benchmark::State& state)
{
    const int cardcount = static_cast<int>(state.range(0));
    TCards cards;
    setHand(cards, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(cards.chkCanP24(cardcount));
}

void BM_Showresult(benchmark::State& state)
{
    const int cardcount = static_cast<int>(state.range(0));
    TCards cards;
    setHand(cards, state);
    std::vector<std::string> lines;
    for (auto _ : state) {
        lines.clear();
        cards.showresult(cardcount, lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

// 1 4 8 12 has the longest list of four-card hands to 13 (90 lines); 3 3 8 8,
// 1 2 7 13, 1 1 1 and 1 2 5 have none, so the search runs to the end (over
// fewer orders where numbers repeat); 1 7 8 9 and 1 3 8 are the longest
// lists in multiplication-table mode.
void hardestHands(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"cards", "max", "a", "b", "c", "d"});
    b->Args({4, 13, 1, 4, 8, 12});
    b->Args({4, 13, 3, 3, 8, 8});
    b->Args({4, 13, 1, 2, 7, 13});
    b->Args({4, 9, 1, 7, 8, 9});
    b->Args({3, 13, 1, 1, 1, 0});
    b->Args({3, 13, 1, 2, 5, 0});
    b->Args({3, 9, 1, 3, 8, 0});
}
BENCHMARK(BM_ChkCanP24)->Apply(hardestHands);
BENCHMARK(BM_Showresult)->Apply(hardestHands);

// The answer lists of all 1820 four-card rank combinations of 1..13, by the
// solver (literal:0) and by the plain search (literal:1) as a yardstick in
// the same run.
void BM_AllFourCardAnswerLists(benchmark::State& state)
{
    const bool literal = state.range(0) == 1;
    TCards cards;
    cards.maxCardNumber = 13;
    std::vector<std::string> lines;
    std::size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (int a = 1; a <= 13; ++a)
            for (int b = a; b <= 13; ++b)
                for (int c = b; c <= 13; ++c)
                    for (int d = c; d <= 13; ++d) {
                        cards.CardTempNum = {0, a, b, c, d};
                        lines.clear();
                        if (literal)
                            literalFourCardAnswers(cards, lines);
                        else
                            cards.showresult(4, lines);
                        total += lines.size();
                    }
        benchmark::DoNotOptimize(total);
    }
    state.counters["lines"] = static_cast<double>(total);
}
BENCHMARK(BM_AllFourCardAnswerLists)->ArgName("literal")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
