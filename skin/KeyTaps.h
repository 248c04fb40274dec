#pragma once
// Keys that tap controls. A screen binds a key to the control it stands for; pressing the key
// taps that control the way a finger does (a press and a release of the left button on it), but
// only while a finger could: the control is shown, enabled and not covered by another control.
// Otherwise the key does nothing. Keys act while the owner is shown; keys bound to nothing
// (the back key among them) are left to the rest of the program.
// Each instance watches key presses application-wide, so a key works wherever the focus lies.

#include "KeyRepeat.h"

#include <QList>
#include <QPoint>
#include <QObject>
#include <QPair>
#include <QPointer>

#include <optional>

class QRect;
class QWidget;

class TKeyTaps : public QObject {
    Q_OBJECT

public:
    explicit TKeyTaps(QWidget *owner);

    // `key` (a Qt::Key; Shift and the keypad do not matter) taps `control`.
    void bind(int key, QWidget *control);

    // Taps `control` as a finger on it would; false (and nothing done) when no finger could
    // reach it. `area` (in the control's coordinates) narrows where the finger may land.
    static bool tap(QWidget *control);
    static bool tap(QWidget *control, const QRect &area);
    // Whether the mouse events on their way now are a tap made by tap(), not by a finger.
    static bool tapping();
    // Whether a finger could tap `control` (within `area`) now: shown, enabled, not covered.
    static bool reachable(QWidget *control);
    static bool reachable(QWidget *control, const QRect &area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where a finger lands on `control` within `area`; none when it cannot reach it.
    static std::optional<QPoint> landingPoint(QWidget *control, const QRect &area);

    QWidget *FOwner;
    QList<QPair<int, QPointer<QWidget>>> FBindings;
    TKeyRepeat FRepeat;
};
