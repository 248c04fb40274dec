/*
 * Tracks which screens are being shown or hidden and which one is sliding in, and shapes what
 * assistive technology hears about them. The first TScreenChange installs passOn as Qt's
 * accessibility update handler. From then on, show and hide events of widgets inside a registered
 * screen are dropped, and every other event goes on to the previous handler or to the platform
 * bridge. TScreenChange registers its screen for its own lifetime, and on destruction sends an
 * AT-SPI visible-state signal if the screen's visibility flipped meanwhile. screenArriving and
 * screenArrived bracket the slide; screenArrived moves focus into the screen and queues the text
 * that arrivalText builds.
 */
#include "SkinScreens.h"

#include "SkinAnnounce.h"
#include "SkinFocus.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {
// Dynamic property under which setArrivalText stores the callback, wrapped in a QVariant, on the
// screen widget itself.
const char *const kArrivalTextProperty = "skinArrivalText";

using TArrivalText = std::function<QString()>;

// QPointer entries turn null when a screen is deleted mid-change; the TScreenChange destructor
// prunes them.
QList<QPointer<QWidget>> &changingScreens()
{
    static QList<QPointer<QWidget>> screens;
    return screens;
}

// One screen arrives at a time: the latest one shown.
QPointer<QWidget> &arrivingScreen()
{
    static QPointer<QWidget> screen;
    return screen;
}

// The handler that was current before passOn, for example a test's event log. Events that are not
// held back are chained to it so it still sees them.
QAccessible::UpdateHandler gNextHandler = nullptr;

bool heldBack(const QAccessibleEvent &event)
{
    // Only show and hide events are held back; name, state and focus changes always pass.
    if (event.type() != QAccessible::ObjectShow && event.type() != QAccessible::ObjectHide)
        return false;
    auto *widget = qobject_cast<QWidget *>(event.object());
    // insideChangingScreen skips the screen itself, so the screen's own show or hide event still
    // goes out and stands for its children.
    return widget && insideChangingScreen(widget);
}

void passOn(QAccessibleEvent *event)
{
    if (heldBack(*event))
        return;
    if (gNextHandler) {
        gNextHandler(event);
        return;
    }
    // With no earlier handler, the event goes straight to the platform's accessibility bridge, if
    // the platform has one.
    QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration();
    if (QPlatformAccessibility *bridge = platform ? platform->accessibility() : nullptr)
        bridge->notifyAccessibilityUpdate(event);
}

void holdBackInsideChangingScreens()
{
    // The static initialiser runs once per process, so many TScreenChange objects never chain
    // passOn to itself.
    static const bool installed = [] {
        gNextHandler = QAccessible::installUpdateHandler(&passOn);
        return true;
    }();
    Q_UNUSED(installed);
}

// Sends the AT-SPI event "object:state-changed:visible" for `widget` on the accessibility bus,
// from the connection and under the object path Qt's bridge uses for it.
void sendVisibleState(QWidget *widget, bool visible)
{
    // Nothing is sent while no assistive technology has switched accessibility on.
    if (!QAccessible::isActive())
        return;
    // Looks up the connection already registered under this name; if it is not connected, nothing
    // is sent.
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (!bus.isConnected() || !face)
        return;
    // The object path is this prefix plus the interface's unique id; the application's root sits
    // under the same prefix.
    const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
    QDBusMessage signal = QDBusMessage::createSignal(
        prefix + QString::number(QAccessible::uniqueId(face)), QStringLiteral("org.a11y.atspi.Event.Object"),
        QStringLiteral("StateChanged"));
    // The AT-SPI event ends with the sending application as a (bus name, object path) structure.
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(prefix + QStringLiteral("root"));
    application.endStructure();
    // Arguments in AT-SPI order: detail "visible", detail1 as 1 or 0, detail2 0, a variant holding
    // 0, then the application.
    signal << QStringLiteral("visible") << int(visible) << 0
           << QVariant::fromValue(QDBusVariant(QVariant(0))) << QVariant::fromValue(application);
    bus.send(signal);
}
} // namespace

bool insideChangingScreen(const QWidget *widget)
{
    if (!widget)
        return false;
    for (const QPointer<QWidget> &screen : std::as_const(changingScreens())) {
        // Any registered ancestor suffices, so a widget inside nested changing screens is held
        // back once.
        if (screen && screen != widget && screen->isAncestorOf(widget))
            return true;
    }
    return false;
}

// Overwrites the mark, so the screen shown last is the only one treated as arriving.
void screenArriving(QWidget *screen) { arrivingScreen() = screen; }

bool insideArrivingScreen(const QWidget *widget)
{
    const QWidget *screen = arrivingScreen();
    return screen && widget && screen != widget && screen->isAncestorOf(widget);
}

// FWasVisible is taken before the caller shows or hides the screen, and the destructor compares
// against it.
TScreenChange::TScreenChange(QWidget *screen) : FScreen(screen), FWasVisible(screen->isVisible())
{
    // The handler is installed before the screen is listed, so the screen's children are held back
    // from the first event.
    holdBackInsideChangingScreens();
    changingScreens().append(FScreen);
}

TScreenChange::~TScreenChange()
{
    changingScreens().removeAll(FScreen);
    // Drops entries whose screens were deleted, so the list does not grow with dead pointers.
    changingScreens().removeAll(nullptr);
    // A deleted screen (null QPointer) or an unchanged visibility sends nothing.
    if (FScreen && FScreen->isVisible() != FWasVisible)
        sendVisibleState(FScreen, FScreen->isVisible());
}

void setArrivalText(QWidget *screen, std::function<QString()> text)
{
    screen->setProperty(kArrivalTextProperty, QVariant::fromValue(std::move(text)));
}

QString arrivalText(QWidget *screen)
{
    // Order is the name, the arrival text, then the announced texts. Empty pieces are dropped, so
    // separators are never doubled: {"Table", "", "Score 5"} joins to "Table", the separator, then
    // "Score 5".
    QStringList pieces{screen->accessibleName()};
    const auto extra = screen->property(kArrivalTextProperty).value<TArrivalText>();
    if (extra)
        pieces << extra();
    pieces << announcedTexts(screen);
    pieces.removeAll(QString());
    //: Between the pieces said as a screen arrives.
    return pieces.join(QCoreApplication::translate("SkinScreens", "，"));
}

void screenArrived(QWidget *screen)
{
    // Clears the mark only if it still names this screen, so a screen shown later keeps its own
    // mark.
    if (arrivingScreen() == screen)
        arrivingScreen() = nullptr;
    // A screen that was hidden again before it settled is neither focused nor announced.
    if (!screen || !screen->isVisible())
        return;
    focusArrival(screen);
    // The announcement runs later; the QPointer makes it say nothing if the screen has been
    // deleted by then.
    QPointer<QWidget> arrived(screen);
    announceLater(screen, [arrived] { return arrived ? arrivalText(arrived) : QString(); });
}
