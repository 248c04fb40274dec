#pragma once
// The second tap of a child's quick double tap goes nowhere: its press, double click, moves and
// release are swallowed together, so the tap never half reaches a control. Keys and a screen
// reader's press (TKeyTaps) act every time. Two places use it:
//
// - A command tapped twice in quick succession acts once: a press within the desktop's
//   double-click interval of the press that acted is a second tap. A quick double tap on 换 牌
//   then deals one hand, and on 看答案 leaves the answers open. Timed by the events' own time
//   stamps, as the system sent them.
// - TTapShield: for a moment after a button closes a panel, a press on the widget that took the
//   panel's place, where the button was, is a second tap; it would otherwise act on that widget.

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

void actOnceOnDoubleTap(QWidget *command);

// Shields `covered` (a widget and its children) from the second tap on a button that just
// closed a panel over it. The moment is the system's double-click interval; a press elsewhere
// acts at once. Watches the mouse application-wide while it exists.
class TTapShield : public QObject {
public:
    TTapShield(QWidget *covered, QObject *parent);

    // `closer` was just tapped and closed its panel.
    void arm(const QWidget *closer);
    void disarm();

private:
    bool covers(QObject *watched, const QPoint &globalPress) const;

    QPointer<QWidget> FCovered;
    QRect FArea;
    QDeadlineTimer FMoment; // expired when disarmed
};
