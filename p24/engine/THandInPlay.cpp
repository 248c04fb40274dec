/*
 * Plays one 24-point hand on a TCards table, tap by tap: a number card, an operator and a second
 * number card make a step whose result goes onto a result card, until the last step is checked
 * against 24. AbcCount on the shared TCards carries the step's progress (0 nothing picked, 1 first
 * number, 2 operator chosen), and ExpCount counts the steps done. Each deal goes through
 * startHand, which counts it and lays the hand out with initPlay. Methods that reach the table
 * throw logic_error with no card set; cardsInPlay and pickedSlot give an empty list and -1
 * instead.
 */
#include "THandInPlay.h"

#include "ProblemCounting.h"
#include "ReviewHand24.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {
constexpr int kSlots = 6;

// Whether `values` can be combined two at a time into the single number 24.
bool reaches24(const TCards& rules, const std::vector<int>& values)
{
    // With one value left, the hand reaches 24 only if that value is 24.
    if (values.size() == 1)
        return TCards::chkright(values.front());
    // Both orders of each pair are tried, since tryit refuses x-y when x<y and any division that
    // is not whole. Each valid step replaces the pair by its result before recursing; for example,
    // 3 and 8 reach 24 through 3*8.
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); ++j) {
            if (i == j)
                continue;
            for (int code = OpAdd; code <= OpDivide; ++code) {
                const int result = rules.tryit(values[i], code, values[j]);
                if (result == InvalidStep)
                    continue;
                std::vector<int> rest{result};
                for (std::size_t k = 0; k < values.size(); ++k)
                    if (k != i && k != j)
                        rest.push_back(values[k]);
                if (reaches24(rules, rest))
                    return true;
            }
        }
    }
    return false;
}
} // namespace

THandInPlay::THandInPlay(THistory24& history, TCards* cards)
    : FHistory(history)
{
    setCards(cards);
}

void THandInPlay::setCards(TCards* cards)
{
    FCards = cards;
    FStepText = {};
    FStepLines = {};
    FChosenOperator = 0;
    FUndoAvailable = false;
}

TCards& THandInPlay::table() const
{
    if (!FCards)
        throw std::logic_error("THandInPlay: no card set to play on");
    return *FCards;
}

void THandInPlay::dealNewHand(TRandomSource& random)
{
    TCards& cards = table();
    cards.deal(random);
    startHand();
}

bool THandInPlay::dealGivenHand(std::string_view key)
{
    // A key that readReviewKey24 rejects leaves the table as it was and returns false.
    const std::optional<TReviewHand24> given = readReviewKey24(key);
    if (!given)
        return false;
    table().dealHand(given->rule.cardcount, given->rule.maxCardNumber, given->cards);
    startHand();
    return true;
}

// A hand just dealt: counted, open, untouched, on the table.
void THandInPlay::startHand()
{
    // Each deal, new or from a review key, is counted here.
    countDealt(FHistory, FDay);
    FHandOpen = true;
    FWorkedOn = false;
    FSolved = false;
    initPlay();
}

void THandInPlay::tick(bool onScreen)
{
    // Seconds count as time on the hand only while the board is shown and the hand is open;
    // solving or showing the answers stops them.
    countSecond(FHistory, FDay, onScreen && FHandOpen);
}

void THandInPlay::clearCounters()
{
    clearTotals(FHistory);
}

// The dealt hand on the table: dealt cards open, result slots face down, nothing built yet.
void THandInPlay::initPlay()
{
    TCards& cards = table();
    FStepText = {};
    FStepLines = {};
    // Resetting both counters puts the next tap back at the first number and the next result on
    // the first result card.
    cards.AbcCount = 0;
    cards.ExpCount = 0;
    cards.showall();
    FChosenOperator = 0;
    FUndoAvailable = true;
}

// The step is over: both operands open again, or used up (face down) when `used`.
void THandInPlay::endStep(bool used)
{
    TCards& cards = table();
    FStepText = {};
    cards.AbcCount = 0;
    // abc2position is the second operand's slot; on a refused step that card is shown again too.
    for (int slot : {cards.abc1position, cards.abc2position}) {
        TAcard& card = cards.getCard(slot);
        card.showCard();
        if (used)
            card.HindCard();
    }
    FChosenOperator = 0;
}

TTapAnswer THandInPlay::tapCard(int slot)
{
    TCards& cards = table();
    TAcard& card = cards.getCard(slot);

    // This is the same test as cardsInPlay: a card past BlankFaceIndex, or a closed card, cannot
    // be picked. Once the hand can no longer be played, such a tap reports HandOver.
    if (card.CardSuit() > BlankFaceIndex || card.CardState() == CardStateClosed) {
        if (!cards.canplay)
            return {TBoardMessage::HandOver};
        return {};
    }
    if (card.CardState() == CardStatePicked) {
        // A picked card is released only while no operator is chosen.
        if (cards.AbcCount < 2) {
            cards.AbcCount = 0;
            card.showCard();
        }
        return {};
    }

    // AbcCount 0 takes the first number, 1 means an operator is still due, and 2 falls through to
    // take the second number.
    switch (cards.AbcCount) {
    case 0:
        FWorkedOn = true;
        cards.abc1 = card.CardNumber();
        FStepText = {TStep24::TStage::First, card.CardNumber()};
        cards.AbcCount = 1;
        cards.abc1position = slot;
        card.GrayCard();
        return {};
    case 1:
        return {TBoardMessage::TwoCards};
    default:
        break;
    }

    cards.abc3 = card.CardNumber();
    cards.abc2position = slot;
    // abc2 holds the operator code chosen in tapOperator.
    const int r = cards.tryit(cards.abc1, cards.abc2, cards.abc3);
    if (r == InvalidStep) {
        endStep(false);
        return {TBoardMessage::NotWhole};
    }
    FStepText.second = card.CardNumber();
    FStepText.result = r;
    FStepText.stage = TStep24::TStage::Done;
    FLastStep = FStepText;
    ++cards.ExpCount;
    // The first step always fills the first result card, and the second does so only with four
    // cards. The last step is therefore the second of three cards or the third of four, and it
    // goes to chkResult.
    if (cards.ExpCount == 1) {
        putResult(0, cards.tmp1position, r);
        return {TBoardMessage::None, TTapVerdict::StepDone};
    }
    if (cards.ExpCount == 2 && cards.cardcount == 4) {
        putResult(1, cards.tmp2position, r);
        return {TBoardMessage::None, TTapVerdict::StepDone};
    }
    return chkResult(r);
}

// A finished step goes to its line and its result onto the next result card; the two
// operands are used up.
void THandInPlay::putResult(int line, int slot, int result)
{
    TCards& cards = table();
    // line is 0-based here; stepLine reads it back 1-based.
    FStepLines[static_cast<std::size_t>(line)] = FStepText;
    TAcard& card = cards.getCard(slot);
    card.setCardNumber(result);
    // A result card shows the blank face with its number, open for picking like a dealt card.
    card.setCardSuit(BlankFaceIndex);
    card.setCardState(CardStateOpen);
    card.showCard();
    cards.getCard(cards.abc1position).HindCard();
    cards.getCard(cards.abc2position).HindCard();
    endStep(true);
}

// The last step: 24 counts the hand as solved with its seconds and ends it; anything else
// puts the dealt hand back. The last step's text stays until the next hand.
TTapAnswer THandInPlay::chkResult(int ical)
{
    TCards& cards = table();
    const bool solved = TCards::chkright(ical);
    if (solved) {
        countSolved(FHistory, FDay);
        FSolved = true;
        FHandOpen = false;
        cards.canplay = false;
    }
    // Solved or not, the whole hand is closed and greyed and undo is switched off. A wrong result
    // then lays the dealt hand out again through initPlay, which allows undo again.
    cards.setcardstate(CardStateClosed);
    cards.showall();
    cards.showGrayAll();
    FChosenOperator = 0;
    FUndoAvailable = false;
    if (!solved) {
        initPlay();
        return {TBoardMessage::TryAgain, TTapVerdict::WrongResult};
    }
    return {TBoardMessage::None, TTapVerdict::Solved};
}

TTapAnswer THandInPlay::tapOperator(int code)
{
    if (code < OpAdd || code > OpDivide)
        throw std::out_of_range("THandInPlay::tapOperator: no operator has the code "
                                + std::to_string(code));
    TCards& cards = table();
    // With only a first number picked, the operator is chosen; with one already chosen, only that
    // same code takes it back; with no number picked, the child is told to pick one first.
    switch (cards.AbcCount) {
    case 1:
        FWorkedOn = true;
        cards.AbcCount = 2;
        cards.abc2 = code;
        FStepText.code = code;
        FStepText.stage = TStep24::TStage::Operator;
        FChosenOperator = code;
        return {};
    case 2:
        // Only the chosen operator can be released; the others do nothing meanwhile.
        if (code == FChosenOperator) {
            cards.AbcCount = 1;
            FStepText.code = 0;
            FStepText.stage = TStep24::TStage::First;
            FChosenOperator = 0;
        }
        return {};
    default:
        return {TBoardMessage::NumberFirst};
    }
}

void THandInPlay::undo()
{
    // Undo is off once the hand is solved or its answers are shown.
    if (FUndoAvailable)
        initPlay();
}

void THandInPlay::lockForAnswers()
{
    // Showing the answers counts as working on the hand and closes it, so tick counts no more
    // seconds for it.
    FWorkedOn = true;
    table().showGrayAll();
    FUndoAvailable = false;
    FHandOpen = false;
}

const TStep24& THandInPlay::stepLine(int line) const
{
    if (line < 1 || line > static_cast<int>(FStepLines.size()))
        throw std::out_of_range("THandInPlay::stepLine: there is no step line " + std::to_string(line));
    return FStepLines[static_cast<std::size_t>(line - 1)];
}

std::vector<TCardInPlay> THandInPlay::cardsInPlay() const
{
    std::vector<TCardInPlay> open;
    if (!FCards)
        return open;
    for (int slot = 0; slot < kSlots; ++slot) {
        const TAcard& card = FCards->getCard(slot);
        // A picked card stays in the list.
        if (card.CardSuit() <= BlankFaceIndex && card.CardState() != CardStateClosed)
            open.push_back({slot, card.CardNumber()});
    }
    return open;
}

int THandInPlay::pickedSlot() const
{
    for (const TCardInPlay& card : cardsInPlay())
        if (FCards->getCard(card.slot).CardState() == CardStatePicked)
            return card.slot;
    return -1;
}

// Grade-two deals go up to 9; the other rules go to 10 or 13.
bool THandInPlay::gradeTwo() const { return table().maxCardNumber <= 9; }

int THandInPlay::cardCount() const { return table().cardcount; }

bool THandInPlay::stepRefused(int firstSlot, int code, int secondSlot) const
{
    // Lets the screens test a step under the table's rules without changing the play state.
    const TCards& cards = table();
    return cards.tryit(cards.getCard(firstSlot).CardNumber(), code,
                       cards.getCard(secondSlot).CardNumber())
        == InvalidStep;
}

bool THandInPlay::canStillReach24() const
{
    const std::vector<TCardInPlay> open = cardsInPlay();
    // With no open card there is nothing to combine, so the answer is false.
    if (open.empty())
        return false;
    std::vector<int> values;
    for (const TCardInPlay& card : open)
        values.push_back(card.number);
    return reaches24(table(), values);
}
