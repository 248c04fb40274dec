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

void registerGames()
{
    setMatchMenuFactory([](QWidget *owner) { return new TFrameP24setup(owner); });
    setPracticeOpener(TGame::Points24, [] {
        frmMain->ShowFrame(Play24Frame);
        Play24Frame->Load();
    });
    setPracticeOpener(TGame::NumberSum, [] {
        frmMain->ShowFrame(PlayPinshuFrame);
        PlayPinshuFrame->Load();
    });
    const auto words = [](std::string (*text)(std::string_view)) {
        return [text](std::string_view key) { return QString::fromStdString(text(key)); };
    };
    setReviewWords(TPracticeGame::Points24, {validReviewKey24, shownReviewHand24, spokenReviewHand24});
    setReviewWords(TPracticeGame::NumberSum, {validReviewKeySum, words(shownReviewPuzzleSum),
                                              words(spokenReviewPuzzleSum)});
}
