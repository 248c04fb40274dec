#pragma once

#include "TCardPanel.h"
#include "TRandomSource.h"

#include <array>
#include <string>
#include <vector>

// Card states.
inline constexpr int CardStateOpen = 0;   // can be picked as a number of a step
inline constexpr int CardStatePicked = 1; // first number of the step being built
inline constexpr int CardStateClosed = 2; // used in a step, empty, or end of hand

// Picture indexes of the card image list besides the suit faces 0 to 3.
inline constexpr int BlankFaceIndex = 4;    // face of a result card
inline constexpr int FirstCardBackIndex = 5; // backs are 5 to 9
inline constexpr int LastCardBackIndex = 9;

// Operator codes, as carried by the board's operator buttons and `abc2`.
inline constexpr int OpAdd = 1;
inline constexpr int OpSubtract = 2;
inline constexpr int OpMultiply = 3;
inline constexpr int OpDivide = 4;

// What `tryit` returns for a step the rules do not allow.
inline constexpr int InvalidStep = 999;

// A card of the deck: its suit 0 to 3 in card-picture order (spade, heart, club, diamond) and
// its rank 1 to 13.
struct TDeckCard {
    int suit = 0;
    int rank = 0;

    bool operator==(const TDeckCard&) const = default;
};

// One card slot of the board. The card keeps its number, face and state and
// shows them on the panel it is bound to; the panel belongs to the board.
class TAcard {
public:
    explicit TAcard(TCardPanel& aPnlCard);

    int CardNumber() const { return FNumber; }
    void setCardNumber(int value) { FNumber = value; }
    // Picture shown face up: 0-3 suit of a dealt card, 4 a result, >4 no card.
    int CardSuit() const { return FSuit; }
    void setCardSuit(int value) { FSuit = value; }
    int CardState() const { return FState; }
    void setCardState(int value) { FState = value; }
    int BackIndex() const { return FBackIndex; }
    void setBackIndex(int value) { FBackIndex = value; }

    void showCard();   // face up, number shown, no overlay; state open
    void reShowCard(); // as showCard, state unchanged
    void GrayCard();   // overlay drawn; state picked
    void HindCard();   // face down, no caption, no overlay; state closed
    void LockCard();   // overlay drawn, not to be picked; state closed

private:
    int FNumber = 0;
    int FSuit = 0;
    int FState = 0;
    TCardPanel* FCardPnl;
    int FBackIndex = 0;
};

// The model of one 24-point hand: six card slots bound to the board's panels
// pnlCard1..pnlCard6, the options of a deal, the progress of the step the
// player is building, and the solver that works on the dealt numbers.
//
// Four cards are dealt into slots 0, 1, 3, 4 (results in 2 and 5); three
// cards into 0, 1, 2 (results in 3, 4, 5). The solver's search runs over
// 24 orders x 64 operator triples x 3 shapes, but works out each step of a
// pair of cards once per hand and ends every shape by comparing with the
// operands that make 24: about two microseconds for a four-card hand with
// no answer.
class TCards {
public:
    TCards() = default;
    TCards(const TCards&) = delete;
    TCards& operator=(const TCards&) = delete;

    // Sets the result slots from `cardcount`; on the first call also binds the
    // six slots to the board's panels pnlCard1..pnlCard6 (closed, number 0).
    // Throws std::invalid_argument, binding nothing, when a panel is missing.
    void cardinit(TCardBoard& aparentFrame);

    int CardBackIndex() const { return FCardBackIndex; }
    // Sets the back of every card; nothing is redrawn. A number that is not a back (a
    // hand-edited Config.ini, say) sets the first back, so a hidden card never shows a suit.
    void setCardBackIndex(int iCardBackIndex);

    // The card of slot `index`, 0 to 5; std::out_of_range outside the list.
    TAcard& getCard(int index);
    const TAcard& getCard(int index) const;

    void cardclear();                // numbers 0, every card closed, step reset
    void stateClear();               // every card open, step reset
    void setcardstate(int istate);   // every card gets `istate`
    void showall();                  // every card face up and open, result slots face down
    void showGrayAll();              // dealt cards greyed and closed, result slots face down
    void hideTmpCards();             // result slots face down

    // Slot of the card dealt for position p (1 to cardcount) of CardTempNum.
    int dealtSlot(int p) const;

    // Deals a new hand that the solver can make 24 from: reseeds `random` from
    // the clock, then draws distinct cards of rank 1..maxCardNumber until the
    // hand is solvable. Requires cardcount 3 or 4 and maxCardNumber 9 to 13
    // (std::invalid_argument otherwise), and a bound board.
    void deal(TRandomSource& random);
    // Puts `hand` on the table in the mode `icardcount` cards up to `imaxCardNumber`, as `deal`
    // would have dealt it: the cards in dealt order, result slots set for the count. Throws,
    // changing nothing, when the mode is not one `deal` takes, the hand does not fit it (size,
    // suits, ranks) or the set is not bound. Whether the hand can make 24 is not checked.
    void dealHand(int icardcount, int imaxCardNumber, const std::vector<TDeckCard>& hand);
    // The hand on the table in dealt order; empty when no hand is dealt (or it was cleared).
    std::vector<TDeckCard> dealtHand() const;

    // Solver. Values are non-negative; a refused step yields InvalidStep.
    int tryit(int x, int m, int y) const;
    static bool chkright(int q);
    // Sign of operator code s in an answer line (+ - * /), empty outside 1..4; the screens show
    // their own signs.
    static std::string ch(int s);
    // Answer line of a four-card solution, "[(8+3)-5]*4": positions i..l of CardTempNum in
    // text order, operators o, p, q, shape t (1, 2, other = 3).
    std::string answer(int i, int j, int k, int l, int o, int p, int q, int t) const;
    // Answer line of a three-card solution: positions i..k, shape t (1, other = 2).
    std::string answer3(int i, int j, int k, int o, int p, int t) const;
    // True when the hand can make 24; 4 selects the four-card search, any other
    // value the three-card one.
    bool chkCanP24(int icardcount) const;
    // Appends every answer line of the hand in search order, skipping lines
    // the list already holds. Never clears the list.
    void showresult(int icardcount, std::vector<std::string>& answerlist) const;

    // Dealt numbers at positions 1 to 4 (index 0 unused); 4 only with four cards.
    std::array<int, 5> CardTempNum{};
    bool canplay = false;
    int cardcount = 0;
    bool playVoice = false;
    int maxCardNumber = 0; // 9 or less also selects multiplication-table steps
    int AbcCount = 0;      // 0 nothing picked, 1 first number, 2 and operator
    int ExpCount = 0;      // steps completed in this attempt
    int abc1 = 0;          // first number of the step
    int abc2 = 0;          // operator code of the step
    int abc3 = 0;          // second number of the step
    int abc1position = 0;
    int abc2position = 0;
    int tmp1position = 0;
    int tmp2position = 0;
    int tmp3position = 0; // -1 when there is no third result slot

private:
    bool multiplicationTableMode() const { return maxCardNumber <= 9; }
    void setResultSlots();
    void checkDealMode(const char* caller, int icardcount, int imaxCardNumber) const;
    void putDealt(const std::array<TDeckCard, 5>& dealt);

    std::vector<TAcard> FCards;
    int FCardBackIndex = FirstCardBackIndex;
};
