#pragma once
// A number-sum puzzle as the review list keeps it: one line of text that gives back the very
// puzzle the child saw, at its level. "L3:20:5,12,7,3,9,8" is level 3, target 20, then the
// cards in dealt order. A key is valid only as the deal could have made it, written one way
// only (no leading zeros, no spaces), so the same puzzle always has the same key. Standard
// library only: the screens word a puzzle read from its key.

#include "TPuzzleInPlay.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TReviewPuzzle {
    int level = 0;
    int target = 0;
    std::vector<int> cards; // in dealt order
};

// The key of the puzzle in play; empty before a deal.
std::string reviewKeySum(const TPuzzleInPlay &play);
// The puzzle of `key` when the deal of its level could have made it: level 1 to 4, that
// level's number of distinct cards within its range, a target within its bounds that as many
// cards as the deal adds up reach. Anything else, however malformed, is nullopt.
std::optional<TReviewPuzzle> readReviewKeySum(std::string_view key);
bool validReviewKeySum(std::string_view key);
