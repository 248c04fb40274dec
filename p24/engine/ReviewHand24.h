#pragma once
// A 24-point hand as the review list keeps it: one line of text that gives back the very hand
// the child saw, in the mode it was dealt in. "4/13:S5,H3,C2,D2" is four cards up to 13 (J, Q
// and K in), then the cards in dealt order, each a suit letter (S spade, H heart, C club,
// D diamond) and a rank. Up to 9 is the grade-two deal with its multiplication-table steps.
// A key is valid only as the deal could have made it, written one way only (no leading zeros,
// no spaces), so the same hand always has the same key. Standard library only: the screens
// show and say the hand.

#include "TDealOptions.h"
#include "UntPcards.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TReviewHand24 {
    TDealRule rule;               // card count and highest rank of the deal
    std::vector<TDeckCard> cards; // in dealt order
};

// The key of the hand on the table, in the table's mode; empty when no hand is dealt.
std::string reviewKey24(const TCards &cards);
// The hand of `key` when it is one a deal of some setting could have made: count 3 or 4 and a
// highest rank of that setting, ranks within it, no card twice, and a way to 24 under that
// mode's steps. Anything else, however malformed, is nullopt.
std::optional<TReviewHand24> readReviewKey24(std::string_view key);
bool validReviewKey24(std::string_view key);

