#pragma once
// Turns a press and a release of the left button inside a widget into one tap, the way a
// finger taps: sliding off before letting go is no tap.

#include <QMouseEvent>
#include <QRect>

class TTapTracker {
public:
    void press(QMouseEvent *event)
    {
        FPressed = event->button() == Qt::LeftButton;
        event->accept();
    }

    // True when this release completes a tap inside `area`.
    bool release(QMouseEvent *event, const QRect &area)
    {
        const bool tap = FPressed && event->button() == Qt::LeftButton
                         && area.contains(event->position().toPoint());
        FPressed = false;
        event->accept();
        return tap;
    }

private:
    bool FPressed = false;
};
