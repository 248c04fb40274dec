#pragma once
// Screens coming and going, told to assistive technology the way a reader needs it.
//  - While a screen is shown or hidden (TScreenChange), the show and hide events of everything
//    inside it are held back: the screen's own event stands for them, instead of a flood of one
//    event per control that buries what matters.
//  - Qt 6.4 tells a screen reader only that a screen is showing or not, never that it is visible,
//    so a client that stays connected would keep the visible state of the first time it asked.
//    The screen's visible state is sent along with its showing state.
//  - Once a screen has arrived (the slide is over) the navigation calls screenArrived: the screen's
//    arrival text is announced and the focus moves into it (SkinFocus.h).

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// Held while `screen` is shown or hidden.
class TScreenChange {
public:
    explicit TScreenChange(QWidget *screen);
    ~TScreenChange();
    TScreenChange(const TScreenChange &) = delete;
    TScreenChange &operator=(const TScreenChange &) = delete;

private:
    QPointer<QWidget> FScreen;
    bool FWasVisible;
};

// Whether `widget` lies inside a screen being shown or hidden now.
bool insideChangingScreen(const QWidget *widget);

// `screen` is on its way in (sliding) until screenArrived; what changes inside it meanwhile is
// said with its arrival. A screen shown after it takes its place.
void screenArriving(QWidget *screen);
// Whether `widget` lies inside a screen on its way in.
bool insideArrivingScreen(const QWidget *widget);

// What is said when `screen` arrives, after its name: say, the cards on the table.
void setArrivalText(QWidget *screen, std::function<QString()> text);
// What is announced when `screen` arrives: its name, its arrival text, then what its widgets that
// announce their changes read (announceChanges), as they appeared with it.
QString arrivalText(QWidget *screen);

// `screen` has arrived and settled in front: announces it and moves the focus into it.
void screenArrived(QWidget *screen);
