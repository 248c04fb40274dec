#pragma once
// Shared ground of the kit's accessible interfaces (see SkinAccessible.h); internal to the kit.

#include <QAccessibleWidget>

class TKitAccessible : public QAccessibleWidget {
public:
    TKitAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QRect rect() const override;

protected:
    // The state, with a control a finger cannot reach reported off screen.
    QAccessible::State tapState() const;
};

// `global` (device-independent screen coordinates of `widget`'s screen) in the screen's own
// pixels, where assistive technology looks for it. The two differ while the screen is zoomed
// (full screen), and Qt's bridge to the screen reader passes the rectangle on as it is.
QRect screenPixels(const QWidget *widget, const QRect &global);

// True when `widget` carries nothing to read or tap, so the tree leaves it out.
bool isDecorative(QWidget *widget);

// Interfaces of the kit's tappable controls (buttons, check boxes, track bars, the tab bar);
// null for anything else.
QAccessibleInterface *controlAccessible(const QString &className, QObject *object);
