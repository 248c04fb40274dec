#pragma once
// Keyboard focus as on a desktop.
//  - The kit's controls are tab stops: Tab and Shift+Tab reach them, a tap never moves focus.
//  - Tab goes round the controls of one scope (the screen in front) that a finger could tap now,
//    in reading order (rows from the top, each row from the left); covered controls are left out.
//  - A focus group (the cards, the operators, the tabs of a tab bar) is one tab stop; arrows move
//    within it.
//  - Space taps the focused control as a finger does, and so does Enter unless the screen's key map
//    has taken Enter for itself.
//  - The focus mark, a ring just inside the focused control, is drawn once the keyboard has moved
//    focus and disappears with the next tap, so the screens look the same for mouse and touch.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

// Makes `control` a tab stop; Space and Enter tap it when it is `pressable`.
void makeTabStop(QWidget *control, bool pressable = true);

// The part of `control` the focus stands on (a tab of a tab bar); the whole control by default.
void setFocusArea(QWidget *control, const QRect &area);
QRect focusArea(const QWidget *control);

// The tab stops of `scope` in reading order.
QList<QWidget *> tabStops(QWidget *scope);
// Moves focus to the next (or previous) tab stop of `scope`, round the end; false when it has none.
bool moveFocus(QWidget *scope, bool forward);

// The control that takes focus when `scope` arrives (a box's safe answer); a member of a focus
// group stands for the group.
void setArrivalFocus(QWidget *scope, QWidget *control);
// Moves focus into `scope` as it arrives: its arrival control, else the control that last had
// focus in it, else its first tab stop.
void focusArrival(QWidget *scope);

// Whether the focus mark is drawn now.
bool focusMarkShown();

// Controls that form one tab stop; arrows move between them in reading order.
class TSkinFocusGroup : public QObject {
    Q_OBJECT
public:
    explicit TSkinFocusGroup(QObject *parent = nullptr);

    void add(QWidget *member);
    // The first member a finger could tap now, in reading order.
    QWidget *first() const;
    // The member Tab lands on: the last focused one while a finger could tap it, else the first.
    QWidget *entry() const;
    // Moves focus `steps` members on from the focused one (arrows); false when none is reachable.
    bool step(QWidget *from, int steps);
    void remember(QWidget *member) { FLast = member; }

private:
    QList<QWidget *> reachableMembers() const;

    QList<QPointer<QWidget>> FMembers;
    QPointer<QWidget> FLast;
};

// The focus group `control` belongs to, if any.
TSkinFocusGroup *focusGroupOf(const QWidget *control);
