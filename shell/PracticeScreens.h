#pragma once
// Where the practice screens stand among the program's screens, reached through the window's
// and the home screen's globals: which practice screens exist (so the progress view finds a
// game's screen, and the end of the program books every day), whether one is in front of the
// child, and the way back to the home screen.

#include <functional>
#include <vector>

class QWidget;
class TPracticeFrame;

// The practice screens that exist, oldest first; a screen adds itself as it is made and takes
// itself away as it goes.
std::vector<TPracticeFrame *> &practiceScreens();

// Whether the child sees `screen`: the window's current screen, not minimised.
bool isInFront(const QWidget *screen);

// Leaves the screen in front for the home screen; `leaving` runs once the home screen is in
// front, before it loads its tab.
void backToHome(const std::function<void()> &leaving);
