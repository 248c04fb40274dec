#include "THint24.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kHintTitle = "提示：";
constexpr std::string_view kDeadEnd = "这样凑不成24，点撤消重来";

// At most four cards are open; a fixed buffer keeps the search free of allocations.
struct TValues {
    std::array<int, 6> at{};
    std::size_t size = 0;
};

// Whether `values` can still be combined two at a time into 24 under the step rule.
bool reaches24(const TCards &rules, const TValues &values)
{
    if (values.size == 1)
        return TCards::chkright(values.at[0]);
    for (std::size_t i = 0; i < values.size; ++i)
        for (std::size_t j = 0; j < values.size; ++j) {
            if (i == j)
                continue;
            for (int code = OpAdd; code <= OpDivide; ++code) {
                const int result = rules.tryit(values.at[i], code, values.at[j]);
                if (result == InvalidStep)
                    continue;
                TValues rest;
                rest.at[rest.size++] = result;
                for (std::size_t k = 0; k < values.size; ++k)
                    if (k != i && k != j)
                        rest.at[rest.size++] = values.at[k];
                if (reaches24(rules, rest))
                    return true;
            }
        }
    return false;
}

// A step that leaves a number as it was (x＋0, x×1, x÷1, 0＋x, 1×x) teaches nothing; it is
// offered only when nothing else leads on.
bool idle(int first, int code, int second)
{
    switch (code) {
    case OpAdd:
        return first == 0 || second == 0;
    case OpSubtract:
        return second == 0;
    case OpMultiply:
        return first == 1 || second == 1;
    case OpDivide:
        return second == 1;
    default:
        return false;
    }
}

// Lower is better: steps that start from the picked card (with the chosen operator first),
// then the rest; within each, real steps before idle ones.
int rank(const THint24 &step, int pickedSlot, int chosenOperator)
{
    int tier = 0;
    if (pickedSlot >= 0) {
        if (step.firstSlot != pickedSlot)
            tier = 2;
        else if (chosenOperator != 0 && step.code != chosenOperator)
            tier = 1;
    }
    return tier * 2 + (idle(step.first, step.code, step.second) ? 1 : 0);
}

std::string spokenSign(int code)
{
    static constexpr std::array<std::string_view, 5> words{"", "加", "减", "乘", "除"};
    return code >= OpAdd && code <= OpDivide ? std::string(words[static_cast<std::size_t>(code)])
                                             : std::string();
}

} // namespace

std::string THint24::text() const
{
    switch (kind) {
    case THintKind::Step:
        return std::string(kHintTitle) + std::to_string(first) + TCards::ch(code)
            + std::to_string(second) + "＝" + std::to_string(result);
    case THintKind::DeadEnd:
        return std::string(kDeadEnd);
    case THintKind::None:
        break;
    }
    return {};
}

std::string THint24::spokenText() const
{
    if (kind != THintKind::Step)
        return text();
    return std::string(kHintTitle) + std::to_string(first) + spokenSign(code)
        + std::to_string(second) + "等于" + std::to_string(result);
}

THint24 findHint24(const std::vector<TCardInPlay> &open, int pickedSlot, int chosenOperator,
                   const TCards &rules)
{
    if (open.size() < 2 || open.size() > TValues().at.size())
        return {};
    std::optional<THint24> best;
    int bestRank = 0;
    for (const TCardInPlay &a : open)
        for (const TCardInPlay &b : open) {
            if (a.slot == b.slot)
                continue;
            for (int code = OpAdd; code <= OpDivide; ++code) {
                const int result = rules.tryit(a.number, code, b.number);
                if (result == InvalidStep)
                    continue;
                const THint24 step{THintKind::Step, a.slot, code, b.slot, a.number, b.number, result};
                const int stepRank = rank(step, pickedSlot, chosenOperator);
                if (best && stepRank >= bestRank)
                    continue;
                TValues rest;
                rest.at[rest.size++] = result;
                for (const TCardInPlay &c : open)
                    if (c.slot != a.slot && c.slot != b.slot)
                        rest.at[rest.size++] = c.number;
                if (reaches24(rules, rest)) {
                    best = step;
                    bestRank = stepRank;
                }
            }
        }
    if (!best)
        return {THintKind::DeadEnd};
    return *best;
}

THint24 hintFor(const THandInPlay &hand)
{
    if (!hand.cards())
        return {};
    return findHint24(hand.cardsInPlay(), hand.pickedSlot(), hand.chosenOperator(), *hand.cards());
}
