#pragma once
// A hint for a stuck player, worked out from the cards still open: the next single step that
// can still end in 24, or word that the steps made so far cannot. It keeps the hand's step
// rule, so it never offers a step the board would refuse. A picked card is preferred as the
// step's first number, with the chosen operator when one is chosen. A search over at most four
// cards: well under a millisecond.

#include "THandInPlay.h"
#include "UntPcards.h"

#include <string>
#include <vector>

enum class THintKind {
    None,    // nothing to hint: no hand in play
    Step,    // a step that still leads to 24
    DeadEnd, // the cards in play cannot make 24 any more: undo
};

struct THint24 {
    THintKind kind = THintKind::None;
    int firstSlot = -1;
    int code = 0; // operator code, 0 unless a step
    int secondSlot = -1;
    int first = 0;
    int second = 0;
    int result = 0;

    // "提示：13－5＝8", the dead-end text, or empty.
    std::string text() const;
    // The same words read aloud: the signs as 加, 减, 乘, 除 and 等于.
    std::string spokenText() const;

    bool operator==(const THint24 &) const = default;
};

// The hint for `open` (the cards face up and not used yet, picked one included), `pickedSlot`
// (-1 when none is picked) and `chosenOperator` (0 when none is chosen), under the step rule of
// `rules`.
THint24 findHint24(const std::vector<TCardInPlay> &open, int pickedSlot, int chosenOperator,
                   const TCards &rules);

// The hint for the hand as it stands; None without a card set.
THint24 hintFor(const THandInPlay &hand);
