#pragma once
// A hint for a stuck player, worked out from the cards still open: the next single step that
// can still end in 24, or word that the steps made so far cannot. Every tap it asks for is one
// the board accepts: it keeps the hand's step rule, and it keeps what the child picked when a
// way to 24 goes through it (the picked card as the step's first number, with the chosen
// operator when one is chosen). When none does, it first asks to release the operator, then
// the card, since the board takes no other card or operator meanwhile. A search over at most
// four cards: well under a millisecond.

#include "THandInPlay.h"
#include "UntPcards.h"

#include <vector>

enum class THintKind {
    None,            // nothing to hint: no hand in play
    Step,            // a step that still leads to 24
    DeadEnd,         // the cards in play cannot make 24 any more: undo
    ReleaseOperator, // no way on goes through the chosen operator `code`: tap it again first
    ReleaseCard,     // no way on starts from the picked card `firstSlot` (`first`): tap it again
};

// What a hint asks; the screens word it.

struct THint24 {
    THintKind kind = THintKind::None;
    int firstSlot = -1;
    int code = 0; // operator code: the step's, or the one to release
    int secondSlot = -1;
    int first = 0;
    int second = 0;
    int result = 0;

    bool operator==(const THint24 &) const = default;
};

// The hint for `open` (the cards face up and not used yet, picked one included), `pickedSlot`
// (-1 when none is picked) and `chosenOperator` (0 when none is chosen), under the step rule of
// `rules`.
THint24 findHint24(const std::vector<TCardInPlay> &open, int pickedSlot, int chosenOperator,
                   const TCards &rules);

// The hint for the hand as it stands; None without a card set.
THint24 hintFor(const THandInPlay &hand);
