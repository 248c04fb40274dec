#include "KeyTaps.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace {
// Where a finger may land on a control: its centre first, then the middles of its quarters,
// so a control partly covered (say, by the message strip) can still be reached.
QList<QPoint> landingPoints(const QRect &area)
{
    const int x1 = area.left() + area.width() / 4, x2 = area.left() + area.width() * 3 / 4;
    const int y1 = area.top() + area.height() / 4, y2 = area.top() + area.height() * 3 / 4;
    return {area.center(), {x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
}

bool gTapping = false;

void sendButton(QWidget *target, QEvent::Type type, const QPoint &at, Qt::MouseButtons held)
{
    const QScopedValueRollback<bool> tapping(gTapping, true);
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}
} // namespace

TKeyTaps::TKeyTaps(QWidget *owner) : QObject(owner), FOwner(owner)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void TKeyTaps::bind(int key, QWidget *control) { FBindings.append({key, control}); }

bool TKeyTaps::tapping() { return gTapping; }

bool TKeyTaps::tap(QWidget *control) { return control && tap(control, control->rect()); }

std::optional<QPoint> TKeyTaps::landingPoint(QWidget *control, const QRect &area)
{
    if (!control || !control->isVisible() || !control->isEnabled() || area.isEmpty())
        return std::nullopt;
    QWidget *window = control->window();
    for (const QPoint &at : landingPoints(area)) {
        QWidget *hit = window->childAt(control->mapTo(window, at));
        if (hit == control || control->isAncestorOf(hit))
            return at;
    }
    return std::nullopt;
}

bool TKeyTaps::reachable(QWidget *control) { return control && reachable(control, control->rect()); }

bool TKeyTaps::reachable(QWidget *control, const QRect &area)
{
    return landingPoint(control, area).has_value();
}

bool TKeyTaps::tap(QWidget *control, const QRect &area)
{
    const std::optional<QPoint> at = landingPoint(control, area);
    if (!at)
        return false;
    // The press may hide or disable the control; the release still goes where the press went.
    QPointer<QWidget> target(control);
    sendButton(target, QEvent::MouseButtonPress, *at, Qt::LeftButton);
    if (target)
        sendButton(target, QEvent::MouseButtonRelease, *at, Qt::NoButton);
    return true;
}

bool TKeyTaps::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        FRepeat.released(*static_cast<QKeyEvent *>(event));
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !FOwner->isVisible())
        return false;
    if (static_cast<QWidget *>(watched)->window() != FOwner->window())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    for (const auto &[boundKey, control] : FBindings) {
        if (boundKey != key->key())
            continue;
        // A held key taps once, as a finger held down does.
        if (!FRepeat.isRepeat(*key))
            tap(control);
        return true;
    }
    return false;
}
