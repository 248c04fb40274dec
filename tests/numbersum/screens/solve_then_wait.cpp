// Helper of tst_pinshu_ended: the program's window with its store in <folder>, on the
// number-sum practice screen with a scripted deal. Three seconds pass, the child taps 12 and 8
// for the tick, the helper says "ticked" and goes on running until it is ended.

#include "tests/numbersum/screens/PinshuScreens.h"
#include "tests/p24/engine/ScriptedRandom.h"

#include "LoginFrame.h"
#include "TApplication.h"

#include <cstdio>

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: solve_then_wait <folder>\n");
        return 2;
    }
    setProgramFolder(argv[1]);
    TfrmMain::setSwitchDuration(0);
    TfrmMain window;
    window.show();
    FrameLogin->Timer1->setEnabled(false);
    FrameLogin->btnLoginClick();

    TScriptedRandom deal(PinshuScreens::level3Deal());
    setPinshuRandomSource(&deal);
    TPlayPinshuFrame *screen = PinshuScreens::showPractice();
    pinshu->isPlayVoice = false;
    for (int second = 0; second < 3; ++second)
        QMetaObject::invokeMethod(screen, "TimerTimeTimer");
    PinshuScreens::tap(screen->board()->card2);
    PinshuScreens::tap(screen->board()->card6);
    if (screen->board()->imgResult->imageIndex() != 0)
        return 1;
    std::puts("ticked");
    std::fflush(stdout);
    return TApplication::exec();
}
