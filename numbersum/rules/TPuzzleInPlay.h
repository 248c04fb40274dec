#pragma once
// One number-sum puzzle in play, with the rules of a visit to the practice screen and none of
// the drawing: pushing and releasing cards, the verdict at the tap that reaches or passes the
// target, what the end of the verdict's display does, the puzzle closed once its answers were
// shown, the level the next deal uses, and the visit's counters and seconds.
// It works on the shared puzzle (cards, target, selection, the open flag `canplay` and the
// settings) and on the game's counters record. A solve is counted, with its seconds, at the
// tap that gives the tick: a program ended during the display then loses nothing, and nothing
// is counted twice because a solved puzzle stays closed until the next deal.
// The board and the practice screen pass taps on and draw what it says. Standard library only.

#include "TDayTally.h"
#include "THistory24.h"
#include "TPinshu.h"

#include <string>
#include <string_view>
#include <vector>

// The verdict whose display runs; None while no verdict is on show.
enum class TSumVerdict { None, Right, Wrong };

class TPuzzleInPlay {
public:
    // Both must outlive the puzzle in play.
    TPuzzleInPlay(TPinshu &puzzle, THistory24 &history);
    TPuzzleInPlay(const TPuzzleInPlay &) = delete;
    TPuzzleInPlay &operator=(const TPuzzleInPlay &) = delete;

    int cardCount() const { return FPuzzle.CardNum(); }
    // The value of the card at `position` (0 to cardCount - 1).
    int card(int position) const { return FPuzzle.getCard(position); }
    // Whether the card at `position` is pushed; false for a position out of play.
    bool isPushed(int position) const;
    int target() const { return FPuzzle.SumNum(); }
    // The sum of the pushed cards.
    int sum() const { return FPuzzle.totalNum(); }
    // The level the puzzle in play was dealt at; 0 before a deal.
    int level() const { return FLevel; }
    // Whether the puzzle takes taps on its cards.
    bool isOpen() const { return FPuzzle.canplay; }
    // Worked on (a push, a hint, a wrong verdict, the answers looked at) and not solved: a
    // puzzle to come back in review once it is left.
    bool missed() const { return FWorkedOn && !FSolved; }
    TSumVerdict verdict() const { return FVerdict; }
    // Whether the verdicts sound.
    bool soundOn() const { return FPuzzle.isPlayVoice; }
    // Whether the current puzzle's seconds are counting.
    bool secondsRunning() const { return FSecondsRunning; }
    // Every set of cards that reaches the target, as findAnswers writes them.
    std::vector<std::string> answers() const;

    // Makes `level` the one the next deal uses, at once and whatever closes the settings;
    // the puzzle in play keeps the cards it was dealt.
    void chooseLevel(int level) { FPuzzle.difficulty = level; }

    // A new puzzle: any verdict on show ends, one more puzzle is dealt (counted), with the
    // parameters of the chosen level (a level outside the table keeps those in force), opened
    // with nothing pushed, and its seconds start from 0.
    void deal();
    // The puzzle of a review key (see ReviewPuzzle.h), exactly as it was dealt, at its level:
    // counted and opened as deal() does. The next deal() is at the chosen level again. False,
    // and nothing changed, for a key that is not a valid puzzle.
    bool dealGiven(std::string_view key);

    // A tap pushes the card at `position` of an open puzzle; the verdict this tap decides:
    // Right when the sum reaches the target (the puzzle closes, its seconds stop and the solve
    // is counted with them), Wrong when it passes it (the puzzle closes, the seconds run on),
    // None otherwise, also when the puzzle is closed or the position out of play (then
    // nothing changes).
    TSumVerdict push(int position);
    // A tap releases the card at `position` of an open puzzle; a lower sum gives no verdict.
    void release(int position);

    // The verdict's display ends: a wrong puzzle opens again with every card released, a
    // right one stays closed. True when the next puzzle is due now: a right verdict with the
    // automatic next puzzle on.
    bool endVerdict();

    // The answers are shown: a verdict on show ends without a next puzzle, the seconds stop,
    // and the puzzle stays closed until the next deal. Returns the answers.
    std::vector<std::string> showAnswers();
    // The settings open: a verdict on show ends without a next puzzle and the seconds stop.
    void openSettings();
    // The settings close, however: the seconds run again.
    void closeSettings() { FSecondsRunning = true; }

    // One second of the current puzzle, while its seconds run; the day's tally counts it while
    // the puzzle is unsolved with its answers unseen and the child sees it (`onScreen`).
    void tickSecond(bool onScreen);
    // Dealt, solved and their seconds go back to 0; the current puzzle's seconds and the
    // day's tally stay.
    void clearHistory();
    // Dealt, solved and running seconds since the practice day was last booked.
    TDayTally &unbookedDay() { return FDay; }
    // One more hint shown, in the day's tally.
    void countHint()
    {
        growCounter(FDay.hints);
        FWorkedOn = true;
    }

private:
    void dealt();
    // Opens the puzzle with every card released, or closes it keeping what is pushed.
    void setCanPlay(bool open);
    bool inPlay(int position) const { return position >= 0 && position < cardCount(); }

    TPinshu &FPuzzle;
    THistory24 &FHistory;
    TDayTally FDay;
    TSumVerdict FVerdict = TSumVerdict::None;
    bool FSecondsRunning = false;
    bool FUnsolved = false; // dealt, not solved, answers not shown
    bool FWorkedOn = false;
    bool FSolved = false;
    int FLevel = 0;
};
