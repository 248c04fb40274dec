#pragma once

class QWidget;

// The seam between kit screens (the message box) and the program's screen
// navigation: showing a frame as the current screen with a history entry,
// and going back one step. The main window implements it; tests fake it.
class TFrameNavigator {
public:
    virtual ~TFrameNavigator() = default;
    virtual void showFrame(QWidget *frame) = 0;
    virtual void returnFrame() = 0;
};
