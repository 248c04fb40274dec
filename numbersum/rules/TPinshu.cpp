/*
 * Deals number-sum puzzles and holds the level table. getNorepeatArr draws distinct values into
 * the shared work area, redrawing any repeat. initCards uses it first for the card values, then
 * overwrites it with the positions whose cards make the target. dealWithinBounds repeats whole
 * deals until the target fits the level, and findAnswers lists every set of cards that reaches the
 * target.
 */
#include "TPinshu.h"

#include "TextFields.h"

#include <algorithm>
#include <optional>

TPinshu::TPinshu() = default;

TPinshu::TPinshu(TRandomSource &random) : FRandom(&random) {}

void TPinshu::getNorepeatArr(int iNum, int iRangeFrom, int iRangeTo)
{
    FRandom->reseedFromClock();
    const int lo = std::min(iRangeFrom, iRangeTo);
    const int hi = std::max(iRangeFrom, iRangeTo);
    const auto drawn = fNoRepeat.begin();
    for (int i = 0; i < iNum; ++i) {
        int value = 0;
        // Redraws until the value is not among the first i drawn, so the range must hold at least
        // iNum values or this never ends; the work area holds 7 entries.
        do
            value = lo + FRandom->uniform(hi - lo + 1);
        while (std::find(drawn, drawn + i, value) != drawn + i);
        fNoRepeat[static_cast<std::size_t>(i)] = value;
    }
}

void TPinshu::initCards()
{
    getNorepeatArr(fCardNum, fMinNum, fMaxNum);
    for (int i = 0; i < fCardNum; ++i) {
        setCard(i, fNoRepeat[static_cast<std::size_t>(i)]);
        cardselected[static_cast<std::size_t>(i)] = 0;
    }

    const TPinshuParts range = pinshuParts(fCardNum);
    // For six cards the target is built from 3 plus a draw of 0 to 2, so 3 to 5 cards. A card
    // count outside 4 to 6 gives no cards and a target of 0.
    const int parts = range.most > 0 ? range.fewest + FRandom->uniform(range.most - range.fewest + 1) : 0;

    // Draws distinct positions, reusing the work area now that the card values have been copied
    // onto the board.
    getNorepeatArr(parts, 0, fCardNum - 1);
    fSumNum = 0;
    for (int i = 0; i < parts; ++i)
        fSumNum += getCard(fNoRepeat[static_cast<std::size_t>(i)]);
}

void TPinshu::dealWithinBounds()
{
    // Each retry is a whole new deal, cards included, not just a new target.
    do
        initCards();
    while (fSumNum < fMinSum || fSumNum > fMaxSum);
}

void TPinshu::selectCard(int fvNo)
{
    cardselected[static_cast<std::size_t>(fvNo)] = getCard(fvNo);
}

int TPinshu::totalNum() const
{
    int sum = 0;
    for (int i = 0; i < fCardNum; ++i)
        sum += cardselected[static_cast<std::size_t>(i)];
    return sum;
}

void findAnswers(const TPinshu &puzzle, std::vector<std::string> &answerList)
{
    answerList.clear();
    const int count = puzzle.CardNum();
    // Masks run in increasing order and bits in increasing position, which fixes both the order of
    // the list and the board order inside each text.
    for (unsigned mask = 1; mask < (1u << count); ++mask) {
        std::string text;
        int sum = 0;
        for (int i = 0; i < count; ++i) {
            if ((mask & (1u << i)) == 0)
                continue;
            if (!text.empty())
                text += '+';
            text += std::to_string(puzzle.getCard(i));
            sum += puzzle.getCard(i);
        }
        if (sum == puzzle.SumNum())
            answerList.push_back(std::move(text));
    }
}

std::vector<int> answerNumbers(std::string_view line)
{
    std::vector<int> numbers;
    for (std::string_view part : splitFields(line, '+'))
        if (const std::optional<int> number = decimalNumber(part, 0, true))
            numbers.push_back(*number);
    return numbers;
}

TPinshuParts pinshuParts(int cardNum)
{
    switch (cardNum) {
    case 6: return {3, 5};
    case 5: return {3, 4};
    case 4: return {2, 3};
    default: return {};
    }
}

namespace {
constexpr TPinshuLevel kLevels[] = {
    {4, 1, 9, 10, 20},
    {5, 1, 9, 10, 25},
    {6, 1, 12, 15, 68},
    {6, 1, 25, 35, 99},
};
} // namespace

const TPinshuLevel *pinshuLevel(int difficulty)
{
    if (difficulty < 1 || difficulty > 4)
        return nullptr;
    return &kLevels[difficulty - 1];
}

bool applyPinshuLevel(TPinshu &puzzle, int difficulty)
{
    const TPinshuLevel *level = pinshuLevel(difficulty);
    if (!level)
        return false;
    puzzle.setCardNum(level->cardNum);
    puzzle.setMaxNum(level->maxNum);
    puzzle.setMaxSum(level->maxSum);
    puzzle.setMinSum(level->minSum);
    puzzle.setMinNum(level->minNum);
    return true;
}

int pinshuLevelOf(const TPinshu &puzzle)
{
    for (int level = 1; level <= 4; ++level) {
        const TPinshuLevel &set = *pinshuLevel(level);
        // All five parameters must match, since levels 3 and 4 share their card count and lowest
        // card.
        if (set.cardNum == puzzle.CardNum() && set.minNum == puzzle.MinNum()
            && set.maxNum == puzzle.MaxNum() && set.minSum == puzzle.MinSum()
            && set.maxSum == puzzle.MaxSum())
            return level;
    }
    return 0;
}
