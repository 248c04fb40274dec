#pragma once
// Full screen for the main window: F11 switches it, "--fullscreen" starts in it.
//
// The surface (see PhoneSurface.h) is always 359 x 733 logical pixels. In full screen the
// screen's pixel ratio is raised until the surface fills the screen's height (or width), so
// every text and picture is drawn afresh at the new size; the surface sits centred and the
// margins around it continue the current screen's edges, taken afresh whenever something on the
// surface appears or goes (a screen, a veil laid over one).
//
// F11 is watched on its way to the focused control, so it works whatever has the focus; that
// costs one key test per event of the program.

#include <QObject>
#include <QRect>

#include "OnePressAction.h"
#include "ScreenZoom.h"

class QWidget;
class TSurfaceMargins;

class TFullScreen : public QObject {
    Q_OBJECT

public:
    // Lays out `surface` (a child of `window`) and the margins around it.
    TFullScreen(QWidget *window, QWidget *surface);

    // Leaving full screen puts the window back at its size and place.
    void setOn(bool on);
    bool isOn() const { return FOn; }

    // Places the surface in the window as it is now (after every resize).
    void placeSurface();
    // The margins take the colours of the current screen's edges, once it is in place.
    void sampleMargins();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sampleMarginsSoonIfShownOn(QObject *watched);

    QWidget *FWindow;
    QWidget *FSurface;
    TSurfaceMargins *FMargins;
    bool FOn = false;
    bool FSamplePending = false;
    TScreenZoom FZoom;
    QRect FWindowGeometry; // where the window was before full screen
    TOnePressAction FKeyPress;
};
