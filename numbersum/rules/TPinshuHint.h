#pragma once
// A hint for the number-sum puzzle: one card to push that, with the cards already pushed,
// belongs to a set that hits the target; or, when the pushed cards belong to no such set, one
// card to release. The release leaves as many pushed cards as any set that hits the target
// can keep. At most 2^6 sets: instant. The screens word it.

#include "TPuzzleInPlay.h"

#include <vector>

struct TSumHint {
    enum class TKind { None, Push, Release };
    TKind kind = TKind::None;
    int position = -1; // the card to push or release
    int value = 0;     // its value

    bool operator==(const TSumHint &) const = default;
};

// The hint for the card values `cards`, which of them are pushed, and the target.
TSumHint findSumHint(const std::vector<int> &cards, const std::vector<bool> &pushed, int target);

// The hint for the puzzle as it stands; None unless it is open with no verdict on show.
TSumHint hintFor(const TPuzzleInPlay &puzzle);
