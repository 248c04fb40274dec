/*
 * Finds a hint by trying every set of cards. Among the sets that hit the target, it keeps the
 * first that holds the most pushed cards. It then releases a pushed card outside that set, or else
 * pushes one of its unpushed cards.
 */
#include "TPinshuHint.h"

#include <bit>

TSumHint findSumHint(const std::vector<int> &cards, const std::vector<bool> &pushed, int target)
{
    const unsigned n = static_cast<unsigned>(cards.size());
    unsigned pushedMask = 0;
    for (unsigned i = 0; i < n && i < pushed.size(); ++i)
        if (pushed[i])
            pushedMask |= 1u << i;

    // The set that hits the target and keeps most of the pushed cards, first in mask order.
    unsigned best = 0;
    int bestKept = -1;
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        int sum = 0;
        for (unsigned i = 0; i < n; ++i)
            if (mask & (1u << i))
                sum += cards[i];
        const int kept = std::popcount(mask & pushedMask);
        // The pushed set itself is skipped because it needs no move, and strict > keeps the first
        // of equal sets. Example: cards 5,12,7,3 with 12 pushed and target 15; 12+3 keeps one
        // pushed card, so the 3 at position 3 is pushed.
        if (sum == target && kept > bestKept && mask != pushedMask) {
            best = mask;
            bestKept = kept;
        }
    }
    if (bestKept < 0)
        return {};
    const unsigned toRelease = pushedMask & ~best;
    const bool release = toRelease != 0;
    const unsigned chosen = release ? toRelease : best & ~pushedMask;
    const int position = std::countr_zero(chosen);
    return {release ? TSumHint::TKind::Release : TSumHint::TKind::Push, position,
            cards[static_cast<std::size_t>(position)]};
}

TSumHint hintFor(const TPuzzleInPlay &puzzle)
{
    if (!puzzle.isOpen() || puzzle.verdict() != TSumVerdict::None)
        return {};
    std::vector<int> cards;
    std::vector<bool> pushed;
    for (int position = 0; position < puzzle.cardCount(); ++position) {
        cards.push_back(puzzle.card(position));
        pushed.push_back(puzzle.isPushed(position));
    }
    return findSumHint(cards, pushed, puzzle.target());
}
