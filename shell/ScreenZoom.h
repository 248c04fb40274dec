#pragma once
// Grows everything drawn on one screen by a factor, through Qt's own high-DPI scaling: the
// program keeps its logical sizes while the screen's device pixel ratio rises, so text is laid
// out and pictures are drawn at the new resolution rather than blown up. The factor is the
// screen's, so it lasts only while the program's one window is zoomed; restore() puts the
// screen's own ratio back.

#include <QPointer>
#include <QScreen>
#include <QSize>

class TScreenZoom {
public:
    ~TScreenZoom() { restore(); }

    // The device pixel ratio at which `surface` (logical pixels) fills as much of `screen` as
    // its shape allows.
    static qreal fittingRatio(const QScreen &screen, QSize surface);

    // Sets the device pixel ratio of `screen` to `ratio`.
    void zoom(QScreen *screen, qreal ratio);
    void restore();
    bool active() const { return FScreen; }

private:
    QPointer<QScreen> FScreen;
    qreal FOwnFactor = 1.0;
};
