/*
 * Desktop-style keyboard focus, with its state kept in dynamic properties on widgets and in one
 * application-wide TFocusKeeper created on first use. makeTabStop and TSkinFocusGroup::add mark
 * controls. tabStops collects the reachable stops under a scope, sorts them into reading order and
 * puts each group's entry in place of its first member; moveFocus and focusArrival pick from that
 * list. The keeper filters every event: Tab and group arrows turn on the mark, Space and Enter tap
 * pressable controls through TKeyTaps, a system press turns the mark off, and FocusIn records the
 * last focus on the group and on ancestors.
 */
#include "SkinFocus.h"

#include "KeyTaps.h"
#include "SkinTheme.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>

namespace {
const char *const kTabStopProperty = "skinTabStop";
const char *const kPressableProperty = "skinPressable";
const char *const kFocusAreaProperty = "skinFocusArea";
const char *const kArrivalProperty = "skinArrivalFocus";
const char *const kLastFocusProperty = "skinLastFocus";
const char *const kGroupProperty = "skinFocusGroup";

// Controls named in properties are held by QPointer: a board rebuilt on each visit takes its
// controls with it, and the properties must not point at them after.
QWidget *widgetProperty(const QObject *holder, const char *name)
{
    // Yields nullptr when the property is unset or the widget is gone.
    return holder->property(name).value<QPointer<QWidget>>();
}

void setWidgetProperty(QObject *holder, const char *name, QWidget *widget)
{
    holder->setProperty(name, QVariant::fromValue(QPointer<QWidget>(widget)));
}

bool isTabStop(const QWidget *widget)
{
    // Any QLineEdit counts as a stop even without makeTabStop.
    return widget->property(kTabStopProperty).toBool() || qobject_cast<const QLineEdit *>(widget);
}

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Mapped to global coordinates so controls under different parents can be compared.
QRect globalArea(const QWidget *widget)
{
    const QRect area = focusArea(widget);
    return QRect(widget->mapToGlobal(area.topLeft()), area.size());
}

// Rows from the top (a control joins a row when its middle lies beside the row's first control),
// each row from the left.
void sortInReadingOrder(QList<QWidget *> &widgets)
{
    // Sorted by top first. A row then runs from its first control up to the first later control
    // whose centre lies below that first control's bottom. With a first area spanning 0 to 39, a
    // control centred at 30 joins the row, and one centred at 45 starts the next.
    std::stable_sort(widgets.begin(), widgets.end(), [](QWidget *a, QWidget *b) {
        return globalArea(a).top() < globalArea(b).top();
    });
    QList<QWidget *> ordered;
    auto rowStart = widgets.begin();
    while (rowStart != widgets.end()) {
        const int rowBottom = globalArea(*rowStart).bottom();
        auto rowEnd = std::find_if(rowStart, widgets.end(), [rowBottom](QWidget *widget) {
            return globalArea(widget).center().y() > rowBottom;
        });
        QList<QWidget *> row(rowStart, rowEnd);
        std::stable_sort(row.begin(), row.end(), [](QWidget *a, QWidget *b) {
            return globalArea(a).left() < globalArea(b).left();
        });
        ordered += row;
        rowStart = rowEnd;
    }
    widgets = ordered;
}

bool canTakeFocus(QWidget *widget)
{
    // Also asks TKeyTaps::reachable about the focus area, not just the whole widget.
    return widget && widget->isVisible() && widget->isEnabled()
           && TKeyTaps::reachable(widget, focusArea(widget));
}

// Watches the whole program: keys that move or use the focus, taps that end the focus mark, and
// the focused control's painting while the mark is on it.
class TFocusKeeper : public QObject {
public:
    static TFocusKeeper *instance()
    {
        // Built on the first call; every later call returns the same keeper.
        static auto *keeper = new TFocusKeeper;
        return keeper;
    }

    bool markShown() const { return FMarked != nullptr; }

    void refreshMark()
    {
        QWidget *focused = QApplication::focusWidget();
        // The mark belongs on the focused widget only while the keyboard moved focus last and that
        // widget is a tab stop.
        QWidget *wanted = FKeyboard && focused && isTabStop(focused) ? focused : nullptr;
        if (wanted != FMarked) {
            // The filter moves from the old widget to the new one, and the old one repaints so its
            // ring goes away.
            if (FMarked) {
                FMarked->removeEventFilter(this);
                FMarked->update();
            }
            FMarked = wanted;
            if (wanted)
                wanted->installEventFilter(this);
        }
        // Repainted even when unchanged, so a new focus area redraws the ring.
        if (FMarked)
            FMarked->update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FMarked && event->type() == QEvent::Paint) {
            // Returning true afterwards keeps the paint event from being delivered a second time.
            static_cast<QObject *>(FMarked)->event(event); // the control first, the mark on top
            paintMark(FMarked);
            return true;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(watched, static_cast<QKeyEvent *>(event));
        case QEvent::KeyRelease:
            // Swallows the Space release on a pressable control, because the press already tapped
            // it and a Qt button would otherwise click again on release.
            return watched == QApplication::focusWidget() && pressable(watched)
                   && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            // Only events sent by the system hide the mark; events the program posts itself leave
            // it alone.
            if (event->spontaneous() && FKeyboard) {
                FKeyboard = false;
                refreshMark();
            }
            return false;
        case QEvent::FocusIn:
            if (watched->isWidgetType())
                remember(static_cast<QWidget *>(watched));
            return false;
        default:
            return false;
        }
    }

private:
    TFocusKeeper()
    {
        // Filtering the application lets the keeper see keys, presses and focus changes of every
        // object.
        QApplication::instance()->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { refreshMark(); });
    }

    static bool pressable(QObject *object) { return object->property(kPressableProperty).toBool(); }

    bool keyPressed(QObject *watched, QKeyEvent *key)
    {
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            showMarkFromNowOn();
            // The mark is refreshed through a queued call, so it follows the focus after Qt has
            // moved it.
            return false; // Qt moves the focus
        }
        auto *focused = QApplication::focusWidget();
        // Only keys aimed at the focused widget are handled, and any modifier other than the
        // keypad one lets the key pass untouched.
        if (watched != focused || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        if (isArrowKey(key->key())) {
            TSkinFocusGroup *group = focusGroupOf(focused);
            if (!group)
                return false;
            showMarkFromNowOn();
            // Left and Up step back one member; Right and Down step forward one.
            const bool back = key->key() == Qt::Key_Left || key->key() == Qt::Key_Up;
            group->step(focused, back ? -1 : 1);
            return true;
        }
        const bool pressKey = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return
                              || key->key() == Qt::Key_Enter;
        if (!pressKey || !pressable(focused))
            return false;
        if (!key->isAutoRepeat()) // a held key taps once, as a finger held down does
            TKeyTaps::tap(focused, focusArea(focused));
        return true;
    }

    void showMarkFromNowOn()
    {
        FKeyboard = true;
        // Queued so refreshMark runs after the current key has been handled and focus has settled.
        QMetaObject::invokeMethod(this, [this] { refreshMark(); }, Qt::QueuedConnection);
    }

    static void remember(QWidget *focused)
    {
        if (!isTabStop(focused))
            return;
        if (TSkinFocusGroup *group = focusGroupOf(focused))
            group->remember(focused);
        // Every ancestor below the window records the control, so focusArrival on any enclosing
        // scope can return to it.
        for (QWidget *holder = focused->parentWidget(); holder && !holder->isWindow();
             holder = holder->parentWidget())
            setWidgetProperty(holder, kLastFocusProperty, focused);
    }

    // A blue ring just inside the control's edge with a white line inside it, so it shows on
    // white, grey and blue controls alike.
    static void paintMark(QWidget *control)
    {
        QPainter painter(control);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal width = TSkinMetrics::FocusMarkWidth;
        // The ring is inset by half the pen width so the whole stroke lies inside the area; a
        // width of 4 insets it by 2 px.
        const QRectF ring = QRectF(focusArea(control)).adjusted(width / 2, width / 2, -width / 2,
                                                                -width / 2);
        QPainterPath outer;
        outer.addRoundedRect(ring, TSkinMetrics::CornerRadius, TSkinMetrics::CornerRadius);
        painter.strokePath(outer, QPen(TSkinPalette::FocusMark, width));
        QPainterPath inner;
        // The inner ring sits 0.75 of a width further in, with a smaller radius kept at 2 or more
        // and a pen half as wide.
        const qreal radius = TSkinMetrics::CornerRadius - width;
        inner.addRoundedRect(ring.adjusted(width * 0.75, width * 0.75, -width * 0.75, -width * 0.75),
                             qMax<qreal>(radius, 2), qMax<qreal>(radius, 2));
        painter.strokePath(inner, QPen(Qt::white, width / 2));
    }

    bool FKeyboard = false;
    QPointer<QWidget> FMarked;
};
} // namespace

void makeTabStop(QWidget *control, bool pressable)
{
    TFocusKeeper::instance();
    // TabFocus lets the keyboard focus the control while clicks and taps leave focus where it is.
    control->setFocusPolicy(Qt::TabFocus);
    control->setProperty(kTabStopProperty, true);
    control->setProperty(kPressableProperty, pressable);
}

void setFocusArea(QWidget *control, const QRect &area)
{
    control->setProperty(kFocusAreaProperty, area);
    // The keeper repaints so the ring moves to the new area.
    if (control->hasFocus())
        TFocusKeeper::instance()->refreshMark();
}

QRect focusArea(const QWidget *control)
{
    const QRect area = control->property(kFocusAreaProperty).toRect();
    // An unset or empty area means the whole control; a set one is clipped to the control's rect.
    return area.isValid() ? area.intersected(control->rect()) : control->rect();
}

QList<QWidget *> tabStops(QWidget *scope)
{
    // A group keeps the place of its first member in reading order and is entered at its entry.
    QList<QWidget *> stops;
    QHash<QWidget *, QWidget *> entries;
    if (!scope)
        return stops;
    for (QWidget *widget : scope->findChildren<QWidget *>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || !isTabStop(widget) || !canTakeFocus(widget))
            continue;
        if (const TSkinFocusGroup *group = focusGroupOf(widget)) {
            if (group->first() != widget)
                continue;
            entries.insert(widget, group->entry());
        }
        stops << widget;
    }
    sortInReadingOrder(stops);
    for (QWidget *&stop : stops)
        stop = entries.value(stop, stop);
    return stops;
}

bool moveFocus(QWidget *scope, bool forward)
{
    const QList<QWidget *> stops = tabStops(scope);
    if (stops.isEmpty())
        return false;
    QWidget *focused = QApplication::focusWidget();
    // A focused group member is replaced by the group's entry so it can be found in the list.
    if (const TSkinFocusGroup *group = focused ? focusGroupOf(focused) : nullptr)
        focused = group->entry();
    const qsizetype at = stops.indexOf(focused);
    const qsizetype count = stops.size();
    // With 5 stops, forward from index 4 wraps to 0 and back from 0 gives (0 + 4) % 5 = 4. A focus
    // outside the list starts at 0 forward or at 4 backward.
    const qsizetype next = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    stops.at(next)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void setArrivalFocus(QWidget *scope, QWidget *control)
{
    setWidgetProperty(scope, kArrivalProperty, control);
}

void focusArrival(QWidget *scope)
{
    const QList<QWidget *> stops = tabStops(scope);
    // The arrival control is tried first, then the last focused one; either is null once its
    // widget is gone.
    for (QWidget *wanted : {widgetProperty(scope, kArrivalProperty),
                            widgetProperty(scope, kLastFocusProperty)}) {
        if (const TSkinFocusGroup *group = wanted ? focusGroupOf(wanted) : nullptr)
            wanted = group->entry();
        // A candidate must lie inside the scope and be reachable now; otherwise the next one is
        // tried.
        if (wanted && scope->isAncestorOf(wanted) && canTakeFocus(wanted)) {
            wanted->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Falls back to the first stop, and leaves focus alone when the scope has none.
    if (!stops.isEmpty())
        stops.first()->setFocus(Qt::OtherFocusReason);
}

bool focusMarkShown() { return TFocusKeeper::instance()->markShown(); }

TSkinFocusGroup::TSkinFocusGroup(QObject *parent) : QObject(parent) {}

void TSkinFocusGroup::add(QWidget *member)
{
    makeTabStop(member);
    // Stored as a QPointer<QObject> so focusGroupOf finds null once the group is deleted.
    member->setProperty(kGroupProperty, QVariant::fromValue(QPointer<QObject>(this)));
    FMembers << member;
}

QList<QWidget *> TSkinFocusGroup::reachableMembers() const
{
    QList<QWidget *> members;
    for (const QPointer<QWidget> &member : FMembers) {
        if (canTakeFocus(member))
            members << member;
    }
    sortInReadingOrder(members);
    return members;
}

QWidget *TSkinFocusGroup::first() const
{
    const QList<QWidget *> members = reachableMembers();
    return members.isEmpty() ? nullptr : members.first();
}

QWidget *TSkinFocusGroup::entry() const
{
    return canTakeFocus(FLast) ? FLast.data() : first();
}

bool TSkinFocusGroup::step(QWidget *from, int steps)
{
    const QList<QWidget *> members = reachableMembers();
    if (members.isEmpty())
        return false;
    const qsizetype count = members.size();
    const qsizetype at = members.indexOf(from);
    // The double modulo keeps negative steps in range: with 3 members, from 0 by -1 gives ((-1 %
    // 3) + 3) % 3 = 2. A `from` outside the list starts at the first member.
    const qsizetype next = at < 0 ? 0 : ((at + steps) % count + count) % count;
    members.at(next)->setFocus(Qt::OtherFocusReason);
    return true;
}

TSkinFocusGroup *focusGroupOf(const QWidget *control)
{
    // Null when the control never joined a group or its group has been deleted.
    return qobject_cast<TSkinFocusGroup *>(control->property(kGroupProperty).value<QPointer<QObject>>());
}
