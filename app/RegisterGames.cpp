#include "RegisterGames.h"

#include "MatchMenu.h"
#include "ufrmMain.h"

#include "framePlay24.h"
#include "framePlayPinshu.h"
#include "p24setupFrame.h"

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
}
