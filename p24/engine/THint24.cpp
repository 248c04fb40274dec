#include "THint24.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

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

} // namespace

THint24 findHint24(const std::vector<TCardInPlay> &open, int pickedSlot, int chosenOperator,
                   const TCards &rules)
{
    if (open.size() < 2 || open.size() > TValues().at.size())
        return {};
    // The best step that starts from `from` (any card when -1) with `code` (any when 0): a
    // real step before one that leaves a number as it was.
    const auto bestStep = [&](int from, int code) -> std::optional<THint24> {
        std::optional<THint24> idleStep;
        for (const TCardInPlay &a : open) {
            if (from >= 0 && a.slot != from)
                continue;
            for (const TCardInPlay &b : open) {
                if (a.slot == b.slot)
                    continue;
                for (int op = OpAdd; op <= OpDivide; ++op) {
                    if (code != 0 && op != code)
                        continue;
                    const int result = rules.tryit(a.number, op, b.number);
                    if (result == InvalidStep)
                        continue;
                    const bool isIdle = idle(a.number, op, b.number);
                    if (isIdle && idleStep)
                        continue;
                    TValues rest;
                    rest.at[rest.size++] = result;
                    for (const TCardInPlay &c : open)
                        if (c.slot != a.slot && c.slot != b.slot)
                            rest.at[rest.size++] = c.number;
                    if (!reaches24(rules, rest))
                        continue;
                    const THint24 step{THintKind::Step, a.slot, op, b.slot, a.number, b.number, result};
                    if (!isIdle)
                        return step;
                    idleStep = step;
                }
            }
        }
        return idleStep;
    };

    const auto picked = std::find_if(open.begin(), open.end(),
                                     [&](const TCardInPlay &card) { return card.slot == pickedSlot; });
    if (picked == open.end()) {
        if (auto step = bestStep(-1, 0))
            return *step;
        return {THintKind::DeadEnd};
    }
    if (chosenOperator != 0) {
        if (auto step = bestStep(pickedSlot, chosenOperator))
            return *step;
    }
    if (!bestStep(-1, 0))
        return {THintKind::DeadEnd};
    if (chosenOperator != 0)
        return {THintKind::ReleaseOperator, -1, chosenOperator};
    if (auto step = bestStep(pickedSlot, 0))
        return *step;
    return {THintKind::ReleaseCard, pickedSlot, 0, -1, picked->number};
}

THint24 hintFor(const THandInPlay &hand)
{
    if (!hand.cards())
        return {};
    return findHint24(hand.cardsInPlay(), hand.pickedSlot(), hand.chosenOperator(), *hand.cards());
}
