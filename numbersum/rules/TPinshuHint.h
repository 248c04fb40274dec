#pragma once
// A hint for the number-sum puzzle: one card to push that, with the cards already pushed,
// belongs to a set that hits the target; or, when the pushed cards belong to no such set, one
// card to release. The release leaves as many pushed cards as any set that hits the target
// can keep. At most 2^6 sets: instant.

#include "TPuzzleInPlay.h"

#include <string>
#include <vector>

struct TSumHint {
    enum class TKind { None, Push, Release };
    TKind kind = TKind::None;
    int position = -1; // the card to push or release
    int value = 0;     // its value

    // "提示：松开 12 再试试" for a release, "提示：点 7" for a push, empty for None.
    std::string text() const;

    bool operator==(const TSumHint &) const = default;
};

// The hint for the card values `cards`, which of them are pushed, and the target.
TSumHint findSumHint(const std::vector<int> &cards, const std::vector<bool> &pushed, int target);

// The hint for the puzzle as it stands; None unless it is open with no verdict on show.
TSumHint hintFor(const TPuzzleInPlay &puzzle);
