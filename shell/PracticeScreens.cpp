/*
 * Keeps the list of practice screens, tells whether one is in front, and returns to the home
 * screen.
 */
#include "PracticeScreens.h"

#include "MainFrame.h"
#include "ufrmMain.h"

std::vector<TPracticeFrame *> &practiceScreens()
{
    static std::vector<TPracticeFrame *> screens;
    return screens;
}

bool isInFront(const QWidget *screen)
{
    return frmMain && frmMain->currentFrame() == screen && !screen->window()->isMinimized();
}

void backToHome(const std::function<void()> &leaving)
{
    frmMain->HideFrame();
    frmMain->ShowFrame(FrameMain);
    // Runs after the home screen is shown but before its tab loads.
    leaving();
    FrameMain->Load();
}
