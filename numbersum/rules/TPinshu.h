#pragma once
// The number-sum puzzle: four to six distinct number cards and a target that some of them add
// up to. It deals one puzzle for the level parameters set on it, keeps which cards are
// selected and their running sum, and carries the practice screen's three settings and the
// open flag; the puzzle in play (TPuzzleInPlay) applies the rules to it. Standard library only.

#include "TRandomSource.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TPinshu {
public:
    // Draws from a clock-seeded generator of its own.
    TPinshu();
    // Draws from `random`, which must outlive the puzzle (tests script it).
    explicit TPinshu(TRandomSource &random);
    TPinshu(const TPinshu &) = delete;
    TPinshu &operator=(const TPinshu &) = delete;

    // Draws from `random` from now on; null goes back to the puzzle's own generator.
    void setRandomSource(TRandomSource *random) { FRandom = random ? random : &FClock; }

    int CardNum() const { return fCardNum; }
    void setCardNum(int value) { fCardNum = value; }
    int MinNum() const { return fMinNum; }
    void setMinNum(int value) { fMinNum = value; }
    int MaxNum() const { return fMaxNum; }
    void setMaxNum(int value) { fMaxNum = value; }
    int MinSum() const { return fMinSum; }
    void setMinSum(int value) { fMinSum = value; }
    int MaxSum() const { return fMaxSum; }
    void setMaxSum(int value) { fMaxSum = value; }
    int SumNum() const { return fSumNum; }
    void setSumNum(int value) { fSumNum = value; }

    // Deals one puzzle: CardNum distinct values, a target made of some of them, nothing
    // selected. The target is not checked against MinSum..MaxSum.
    void initCards();
    // Deals whole puzzles until the target lies within MinSum..MaxSum (inclusive).
    void dealWithinBounds();
    // Draws iNum distinct integers from the closed range between the bounds (either order)
    // into the first iNum entries of the work area, in draw order. Reseeds first.
    void getNorepeatArr(int iNum, int iRangeFrom, int iRangeTo);
    const std::array<std::int32_t, 7> &noRepeat() const { return fNoRepeat; }

    int getCard(int mindex) const { return fcards[static_cast<std::size_t>(mindex)]; }
    void setCard(int mindex, int Value) { fcards[static_cast<std::size_t>(mindex)] = Value; }

    // Marks the card at position fvNo selected (its entry holds the card's value); the puzzle
    // in play deselects by writing 0 to the entry.
    void selectCard(int fvNo);
    // Sum of the selected cards among positions 0..CardNum-1.
    int totalNum() const;

    // Per position: the card's value while selected, 0 while not (no card is below 1).
    std::array<std::int32_t, 7> cardselected{};
    bool canplay = true;      // the board accepts card taps
    bool isPlayVoice = false; // sound cues on
    int difficulty = 3;       // level 1 to 4
    bool AutoNext = false;    // deal the next puzzle by itself after a solved one

private:
    std::int32_t fCardNum = 6;
    std::int32_t fMinNum = 1;
    std::int32_t fMaxNum = 12;
    std::int32_t fMinSum = 15;
    std::int32_t fMaxSum = 68;
    std::int32_t fSumNum = 0;
    std::array<std::int32_t, 7> fcards{};
    std::array<std::int32_t, 7> fNoRepeat{};

    TClockRandom FClock;
    TRandomSource *FRandom = &FClock;
};

// Every set of cards whose values add up to the target, one text per set ("12+8": values in
// board order joined by "+"), in increasing order of the set's bit mask (bit 0 is card 1).
void findAnswers(const TPinshu &puzzle, std::vector<std::string> &answerList);
// The card values of an answer line as findAnswers writes it, in its order: "12+8" gives 12, 8.
// A part that is not a number is left out.
std::vector<int> answerNumbers(std::string_view line);

// How many cards a deal of `cardNum` cards adds up to its target: `fewest` to `most`; none
// (both 0) for a count the deal does not make.
struct TPinshuParts {
    int fewest = 0;
    int most = 0;
};
TPinshuParts pinshuParts(int cardNum);

// The parameters of one level.
struct TPinshuLevel {
    int cardNum;
    int minNum;
    int maxNum;
    int minSum;
    int maxSum;
};

// The level table for levels 1 to 4; null for any other level.
const TPinshuLevel *pinshuLevel(int difficulty);
// Writes the parameters of `difficulty` into the puzzle; any other level changes nothing.
// Returns whether the level exists.
bool applyPinshuLevel(TPinshu &puzzle, int difficulty);
// The level whose parameters are set on the puzzle; 0 when they are no level's.
int pinshuLevelOf(const TPinshu &puzzle);
