/*
 * Applies the play rules to the shared puzzle and the counters record. deal and dealGiven both
 * finish in dealt, which counts the puzzle and opens it. push decides the verdict and closes the
 * puzzle when there is one. endVerdict, showAnswers and openSettings end a verdict on show, and
 * tickSecond counts time while the seconds run.
 */
#include "TPuzzleInPlay.h"

#include "ProblemCounting.h"
#include "ReviewPuzzle.h"

#include <optional>

TPuzzleInPlay::TPuzzleInPlay(TPinshu &puzzle, THistory24 &history)
    : FPuzzle(puzzle), FHistory(history)
{
}

bool TPuzzleInPlay::isPushed(int position) const
{
    return inPlay(position) && FPuzzle.cardselected[static_cast<std::size_t>(position)] != 0;
}

std::vector<std::string> TPuzzleInPlay::answers() const
{
    std::vector<std::string> list;
    findAnswers(FPuzzle, list);
    return list;
}

void TPuzzleInPlay::deal()
{
    FVerdict = TSumVerdict::None;
    applyPinshuLevel(FPuzzle, FPuzzle.difficulty);
    FPuzzle.dealWithinBounds();
    // For a chosen level outside the table the parameters in force stay, and the level recorded is
    // whichever level they match, or 0.
    FLevel = pinshuLevelOf(FPuzzle);
    dealt();
}

bool TPuzzleInPlay::dealGiven(std::string_view key)
{
    const std::optional<TReviewPuzzle> given = readReviewKeySum(key);
    if (!given)
        return false;
    FVerdict = TSumVerdict::None;
    applyPinshuLevel(FPuzzle, given->level);
    // The key was checked against its level, so it holds exactly that level's number of cards. The
    // target is set directly, with no deal.
    for (std::size_t position = 0; position < given->cards.size(); ++position)
        FPuzzle.setCard(static_cast<int>(position), given->cards[position]);
    FPuzzle.setSumNum(given->target);
    FLevel = given->level;
    dealt();
    return true;
}

// A puzzle is on the board: counted, open with nothing pushed, its seconds from 0.
void TPuzzleInPlay::dealt()
{
    countDealt(FHistory, FDay);
    setCanPlay(true);
    FSecondsRunning = true;
    FUnsolved = true;
    FWorkedOn = false;
    FSolved = false;
}

void TPuzzleInPlay::setCanPlay(bool open)
{
    if (open) {
        for (int position = 0; position < cardCount(); ++position)
            FPuzzle.cardselected[static_cast<std::size_t>(position)] = 0;
    }
    FPuzzle.canplay = open;
}

TSumVerdict TPuzzleInPlay::push(int position)
{
    if (!isOpen() || !inPlay(position))
        return TSumVerdict::None;
    FPuzzle.selectCard(position);
    FWorkedOn = true;
    if (sum() == target()) {
        FSolved = true;
        FVerdict = TSumVerdict::Right;
        FSecondsRunning = false;
        FUnsolved = false;
        countSolved(FHistory, FDay);
    } else if (sum() > target()) {
        FVerdict = TSumVerdict::Wrong;
    } else {
        // A sum still below the target leaves the puzzle open with no verdict shown.
        return TSumVerdict::None;
    }
    // Closing keeps the pushed cards, so the board can show what reached or passed the target.
    setCanPlay(false);
    return FVerdict;
}

void TPuzzleInPlay::release(int position)
{
    if (isOpen() && inPlay(position))
        FPuzzle.cardselected[static_cast<std::size_t>(position)] = 0;
}

bool TPuzzleInPlay::endVerdict()
{
    const TSumVerdict ended = FVerdict;
    FVerdict = TSumVerdict::None;
    if (ended == TSumVerdict::Wrong)
        setCanPlay(true);
    return ended == TSumVerdict::Right && FPuzzle.AutoNext;
}

std::vector<std::string> TPuzzleInPlay::showAnswers()
{
    endVerdict();
    FSecondsRunning = false;
    // From here on, a tick no longer counts as time spent on an unsolved puzzle.
    FUnsolved = false;
    FWorkedOn = true;
    setCanPlay(false);
    return answers();
}

void TPuzzleInPlay::openSettings()
{
    endVerdict();
    FSecondsRunning = false;
}

void TPuzzleInPlay::tickSecond(bool onScreen)
{
    if (!FSecondsRunning)
        return;
    countSecond(FHistory, FDay, onScreen && FUnsolved);
}

void TPuzzleInPlay::clearHistory()
{
    clearTotals(FHistory);
}
