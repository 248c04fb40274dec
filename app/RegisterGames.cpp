/*
 * Registers the match menu factory, each game's practice opener and each game's review-word
 * functions, so shared screens reach the two games only through these hooks. It runs before the
 * main window is made.
 */
#include "RegisterGames.h"

#include "MatchMenu.h"
#include "ReviewWords.h"
#include "ufrmMain.h"

#include "framePlay24.h"
#include "framePlayPinshu.h"
#include "p24setupFrame.h"
#include "Words24.h"

#include "ReviewHand24.h"
#include "ReviewPuzzle.h"
#include "WordsSum.h"

void registerGames()
{
    setMatchMenuFactory([](QWidget *owner) { return new TFrameP24setup(owner); });
    // Each opener shows its game's frame in the main window first, then loads it.
    setPracticeOpener(TGame::Points24, [] {
        frmMain->ShowFrame(Play24Frame);
        Play24Frame->Load();
    });
    setPracticeOpener(TGame::NumberSum, [] {
        frmMain->ShowFrame(PlayPinshuFrame);
        PlayPinshuFrame->Load();
    });
    setReviewWords(TPracticeGame::Points24, {validReviewKey24, shownReviewHand24, spokenReviewHand24});
    setReviewWords(TPracticeGame::NumberSum,
                   {validReviewKeySum, shownReviewPuzzleWords, spokenReviewPuzzleWords});
}
