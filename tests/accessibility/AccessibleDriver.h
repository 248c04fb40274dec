#pragma once
// Plays the program the way assistive technology does: through Qt's accessibility interfaces
// only. Controls are found by role and name among what is shown, texts are read from the
// tree, default actions are performed, and every event sent to assistive technology is
// recorded (announcements among them).

#include <QAccessible>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace a11y {

// Ends a turn of the event loop: what it posted is delivered, and what that posted in turn (a
// screen arrives a turn after it is shown, and is announced at the end of that turn). Timers are
// left alone, so the screens' display timers never run under a test's feet.
inline void endTurn()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

struct TSentEvent {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};

// Records what assistive technology is told while it lives.
class TEventLog {
public:
    // As Qt's own tests do: the offscreen platform has no bridge to switch accessibility on.
    TEventLog()
    {
        setActive(true);
        FPrevious = QAccessible::installUpdateHandler(&TEventLog::record);
        events().clear();
    }
    ~TEventLog()
    {
        QAccessible::installUpdateHandler(FPrevious);
        setActive(false);
    }

    static QList<TSentEvent> &events()
    {
        static QList<TSentEvent> sent;
        return sent;
    }

    // The announcements spoken since the last call: notifications appearing.
    QStringList takeAnnouncements()
    {
        endTurn();
        QStringList spoken;
        for (const TSentEvent &event : std::as_const(events())) {
            if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
                spoken << event.name;
        }
        events().clear();
        return spoken;
    }

    // Whether a name change of a control with `name` was sent since the last take.
    static bool nameChangeSent(const QString &name)
    {
        for (const TSentEvent &event : std::as_const(events())) {
            if (event.type == QAccessible::NameChanged && event.name == name)
                return true;
        }
        return false;
    }

private:
    static void setActive(bool active)
    {
        if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(active);
        QVERIFY(QAccessible::isActive() == active);
    }

    static void record(QAccessibleEvent *event)
    {
        QAccessibleInterface *face = event->accessibleInterface();
        events().append({event->type(), face ? face->role() : QAccessible::NoRole,
                         face ? face->text(QAccessible::Name) : QString()});
    }

    QAccessible::UpdateHandler FPrevious = nullptr;
};

inline QAccessibleInterface *of(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

inline bool shown(QAccessibleInterface *face) { return face && !face->state().invisible; }

// The shown interfaces under `from` (itself included) with `role`, in tree order.
inline QList<QAccessibleInterface *> findAll(QAccessibleInterface *from, QAccessible::Role role)
{
    QList<QAccessibleInterface *> found;
    if (!shown(from))
        return found;
    if (from->role() == role)
        found << from;
    for (int index = 0; index < from->childCount(); ++index)
        found << findAll(from->child(index), role);
    return found;
}

// The shown interface under `from` with `role` and `name`; null when there is none.
inline QAccessibleInterface *find(QAccessibleInterface *from, QAccessible::Role role,
                                  const QString &name)
{
    for (QAccessibleInterface *face : findAll(from, role)) {
        if (face->text(QAccessible::Name) == name)
            return face;
    }
    return nullptr;
}

// The shown label under `from` whose text starts with `start`.
inline QString readLabel(QAccessibleInterface *from, const QString &start)
{
    for (QAccessibleInterface *face : findAll(from, QAccessible::StaticText)) {
        const QString text = face->text(QAccessible::Name);
        if (text.startsWith(start))
            return text;
    }
    return QString();
}

// Every line of the shown list under `from`, scrolled into view or not.
inline QStringList listLines(QAccessibleInterface *from)
{
    QStringList lines;
    const QList<QAccessibleInterface *> lists = findAll(from, QAccessible::List);
    for (int row = 0; !lists.isEmpty() && row < lists.first()->childCount(); ++row)
        lines << lists.first()->child(row)->text(QAccessible::Name);
    return lines;
}

// Performs the first (default) action of the shown control with `role` and `name`.
#define A11Y_DO(from, role, name)                                                                  \
    do {                                                                                           \
        QAccessibleInterface *control_ = a11y::find((from), (role), (name));                       \
        QVERIFY2(control_, qPrintable(QStringLiteral("nothing shown is called ") + (name)));      \
        QVERIFY(control_->actionInterface());                                                      \
        const QStringList actions_ = control_->actionInterface()->actionNames();                  \
        QVERIFY(!actions_.isEmpty());                                                              \
        control_->actionInterface()->doAction(actions_.first());                                   \
        a11y::endTurn(); /* each request of the bridge is a turn of its own */                    \
    } while (false)

#define A11Y_PRESS(from, name) A11Y_DO((from), QAccessible::Button, (name))

} // namespace a11y
