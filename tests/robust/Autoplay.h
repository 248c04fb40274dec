#pragma once
// Right moves for the robustness tests: the next step of a 24-point answer from the cards
// still open on the board, and a card of the number-sum board that leads to the target.

#include "framePlayPinshu.h"
#include "uFramePinshu.h"
#include "UntPcards.h"
#include "uFrame24.h"
#include "SkinButton.h"

#include <optional>
#include <vector>

namespace autoplay {

// A step: the slot of the first card, the operator code, the slot of the second card.
struct TStep {
    int first;
    int op;
    int second;
};

// Whether `values` can still make 24 with the rules of `cards`; `step` receives the first
// step of a way there, in slots (a result has slot -1).
inline bool solvable(const TCards &cards, const std::vector<int> &values,
                     const std::vector<int> &slotsOf, std::optional<TStep> *step)
{
    if (values.size() == 1)
        return values[0] == 24;
    for (size_t i = 0; i < values.size(); ++i) {
        for (size_t j = 0; j < values.size(); ++j) {
            for (int op = OpAdd; op <= OpDivide && i != j; ++op) {
                const int result = cards.tryit(values[i], op, values[j]);
                if (result == InvalidStep)
                    continue;
                std::vector<int> rest{result};
                std::vector<int> restSlots{-1};
                for (size_t k = 0; k < values.size(); ++k) {
                    if (k != i && k != j) {
                        rest.push_back(values[k]);
                        restSlots.push_back(slotsOf[k]);
                    }
                }
                if (solvable(cards, rest, restSlots, nullptr)) {
                    if (step)
                        *step = TStep{slotsOf[i], op, slotsOf[j]};
                    return true;
                }
            }
        }
    }
    return false;
}

// The next step towards 24 from the open cards, if there is one.
inline std::optional<TStep> nextStep24(const TCards &cards)
{
    std::vector<int> values;
    std::vector<int> slotsOf;
    for (int slot = 0; slot < 6; ++slot) {
        if (cards.getCard(slot).CardState() == CardStateOpen) {
            values.push_back(cards.getCard(slot).CardNumber());
            slotsOf.push_back(slot);
        }
    }
    std::optional<TStep> step;
    solvable(cards, values, slotsOf, &step);
    return step;
}

// The controls a finger taps for `step`: first card, operator, second card.
inline std::vector<QWidget *> stepTaps(const TFrame24 &board, const TStep &step)
{
    QWidget *overlays[] = {board.pnlGrayAdd, board.pnlGraySubs, board.pnlGrayMult,
                           board.pnlGrayDivi};
    return {board.pnlCard[size_t(step.first)]->pnlSub, overlays[step.op - OpAdd],
            board.pnlCard[size_t(step.second)]->pnlSub};
}

// Whether some of the dealt cards of `puzzle` add up to its target.
inline bool targetReachable(const TPinshu &puzzle)
{
    for (int mask = 1; mask < (1 << puzzle.CardNum()); ++mask) {
        int sum = 0;
        for (int i = 0; i < puzzle.CardNum(); ++i)
            sum += (mask & (1 << i)) ? puzzle.getCard(i) : 0;
        if (sum == puzzle.SumNum())
            return true;
    }
    return false;
}

// A card not yet selected that, with others not selected, completes the target.
inline QWidget *nextCardOfSum(const TFramePinshu &board)
{
    TSkinButton *cards[] = {board.card1, board.card2, board.card3,
                            board.card4, board.card5, board.card6};
    const int missing = pinshu->SumNum() - pinshu->totalNum();
    for (int mask = 1; mask < (1 << pinshu->CardNum()); ++mask) {
        int sum = 0;
        int first = -1;
        for (int i = 0; i < pinshu->CardNum() && sum >= 0; ++i) {
            if (!(mask & (1 << i)))
                continue;
            if (pinshu->cardselected[size_t(i)] != 0)
                sum = -1;
            else
                sum += pinshu->getCard(i);
            if (first < 0)
                first = i;
        }
        if (sum == missing)
            return cards[first];
    }
    return nullptr;
}

} // namespace autoplay
