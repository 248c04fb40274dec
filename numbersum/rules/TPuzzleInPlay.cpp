#include "TPuzzleInPlay.h"

#include "ProblemCounting.h"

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
        return TSumVerdict::None;
    }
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

std::string TPuzzleInPlay::spokenPuzzle() const
{
    if (cardCount() <= 0)
        return {};
    std::string text = "目标" + std::to_string(target()) + "：";
    for (int position = 0; position < cardCount(); ++position)
        text += (position ? "、" : "") + std::to_string(card(position));
    return text;
}
