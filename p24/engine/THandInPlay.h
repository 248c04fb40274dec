#pragma once

#include "TDayTally.h"
#include "THistory24.h"
#include "TRandomSource.h"
#include "UntPcards.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What the board's message strip says after a tap.
enum class TBoardMessage {
    None,
    TwoCards,    // an open card tapped while a first number is picked and no operator chosen
    NumberFirst, // an operator tapped while no number is picked
    NotWhole,    // the step rule refuses the step
    TryAgain,    // the last step's result is not 24
    HandOver,    // a closed or empty card tapped after the hand was solved
};

// A step as far as it is built: its first number, then its operator, then its second number
// with the result. The screens write and say it.
struct TStep24 {
    enum class TStage { Empty, First, Operator, Done };

    TStage stage = TStage::Empty;
    int first = 0;
    int code = 0; // operator code, from TStage::Operator on
    int second = 0;
    int result = 0;

    bool empty() const { return stage == TStage::Empty; }
    bool operator==(const TStep24&) const = default;
};

// What a tap did to the hand, besides what the cards show themselves.
enum class TTapVerdict {
    None,
    StepDone,    // a step put its result on a new card; its line is filled
    Solved,      // the last step made 24: counted, the hand is over
    WrongResult, // the last step missed 24: the dealt hand is back
};

struct TTapAnswer {
    TBoardMessage message = TBoardMessage::None;
    TTapVerdict verdict = TTapVerdict::None;

    bool operator==(const TTapAnswer&) const = default;
};

// A card the player can still use: its slot and number.
struct TCardInPlay {
    int slot = 0;
    int number = 0;

    bool operator==(const TCardInPlay&) const = default;
};

// The 24-point hand in play, between the board's taps and the card set. It builds a step from
// card, operator, card, applies the step rule, puts results on the result slots, judges the
// last step, puts the dealt hand back after a miss or an undo, and keeps the visit's counters
// (dealt, solved, seconds) in the counters record, and the day's tally for the practice days. The cards show themselves through their
// panels; the board draws the rest from what this model answers: the step text and lines, the
// chosen operator, whether undo is offered, and the message of each tap.
//
// The card set belongs to the practice screen, a new one on every visit; the model works on
// whichever is set and lives as long as the screen, so its clock can tick between visits.
class THandInPlay {
public:
    explicit THandInPlay(THistory24& history, TCards* cards = nullptr);
    THandInPlay(const THandInPlay&) = delete;
    THandInPlay& operator=(const THandInPlay&) = delete;

    // The card set to play on, bound to a board; null when there is none. Nothing of the
    // previous hand stays in play.
    void setCards(TCards* cards);
    TCards* cards() const { return FCards; }
    const THistory24& counters() const { return FHistory; }
    // Dealt, solved and clock seconds since the practice day was last booked.
    TDayTally& unbookedDay() { return FDay; }

    // A new hand: counted as dealt, dealt from `random`, put on the table, its seconds from 0.
    void dealNewHand(TRandomSource& random);
    // The hand of a review key (see ReviewHand24.h), exactly as it was dealt: counted as dealt,
    // put on the table, its seconds from 0, as a new hand. The table switches to the key's mode
    // (card count, highest rank, result slots) and stays in it: before the next dealNewHand the
    // caller puts its own deal rule back (applyDealRule, then cardinit), as when the options
    // change. False, and nothing changed, for a key that is not a valid hand.
    bool dealGivenHand(std::string_view key);
    // One more second on the current problem; the day's tally counts it while the hand is open
    // (dealt, not solved, answers not shown) and the child sees it (`onScreen`).
    void tick(bool onScreen);
    // Problems dealt, solved and their seconds back to 0, hints shown with them; the current
    // problem's seconds and the day's tally stay.
    void clearCounters();
    // One more hint shown, in the totals and in the day's tally.
    void countHint()
    {
        growCounter(FHistory.hints);
        growCounter(FDay.hints);
        FWorkedOn = true;
    }

    // A tap on the card in `slot` (0 to 5) and on the operator `code` (1 to 4).
    TTapAnswer tapCard(int slot);
    TTapAnswer tapOperator(int code);
    // Back to the dealt hand with no step done, while undo is offered.
    void undo();
    // The answers are shown: every dealt card greyed and closed, result slots face down, no
    // undo. Only a new hand plays on.
    void lockForAnswers();

    // The step being built (3, then 3 plus, then 3 plus 5 is 8); after a solve, the last step.
    const TStep24& stepText() const { return FStepText; }
    // The finished step shown in line 1 or 2; empty when there is none.
    const TStep24& stepLine(int line) const;
    // The latest step finished, kept after a miss puts the dealt hand back (10 plus 2 is 12).
    const TStep24& lastStep() const { return FLastStep; }
    // Dealt and neither solved nor given up by showing the answers.
    bool isOpen() const { return FHandOpen; }
    // Worked on (a pick, an operator, a step, a hint, a wrong last step, the answers looked at)
    // and not solved: a hand to come back in review once it is left.
    bool missed() const { return FWorkedOn && !FSolved; }
    // The operator shown as chosen, 0 when none is.
    int chosenOperator() const { return FChosenOperator; }
    bool undoAvailable() const { return FUndoAvailable; }

    // What a hint can ask. The cards face up and not used yet, picked one included, in slot
    // order; the picked card's slot or -1; the rules in force.
    std::vector<TCardInPlay> cardsInPlay() const;
    int pickedSlot() const;
    bool gradeTwo() const;
    int cardCount() const;
    // Whether the step rule refuses the cards of the two slots with operator `code`.
    bool stepRefused(int firstSlot, int code, int secondSlot) const;
    // Whether the cards in play can still be combined into 24.
    bool canStillReach24() const;

private:
    TCards& table() const;
    void startHand();
    void initPlay();
    void endStep(bool used);
    void putResult(int line, int slot, int result);
    TTapAnswer chkResult(int ical);

    THistory24& FHistory;
    TDayTally FDay;
    TCards* FCards = nullptr;
    TStep24 FStepText;
    TStep24 FLastStep;
    std::array<TStep24, 2> FStepLines;
    int FChosenOperator = 0;
    bool FUndoAvailable = false;
    bool FHandOpen = false;
    bool FWorkedOn = false;
    bool FSolved = false;
};
