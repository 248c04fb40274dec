#pragma once
// A key as the platform delivers it when a child holds it down: the press at 1000 ms, then a
// repeated release and press sharing a time stamp every 40 ms until 2500 ms, then the final
// release at 2600 ms. X11 leaves the first repeated release unmarked (its twin press is not
// queued yet); `firstRepeatUnmarked` plays that. `afterEachRepeat` runs after every repeat.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <functional>

namespace heldkey {

inline void send(QWidget *receiver, Qt::Key key, QEvent::Type type, quint64 time, bool repeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
    event.setTimestamp(time);
    QApplication::sendEvent(receiver, &event);
}

inline void hold(QWidget *receiver, Qt::Key key, bool firstRepeatUnmarked,
                 const std::function<void()> &afterEachRepeat = {})
{
    send(receiver, key, QEvent::KeyPress, 1000, false);
    for (quint64 time = 1500; time < 2500; time += 40) {
        const bool marked = !(firstRepeatUnmarked && time == 1500);
        send(receiver, key, QEvent::KeyRelease, time, marked);
        send(receiver, key, QEvent::KeyPress, time, marked);
        if (afterEachRepeat)
            afterEachRepeat();
    }
    send(receiver, key, QEvent::KeyRelease, 2600, false);
}

// The two ways a platform delivers the hold, as data rows of a `firstRepeatUnmarked` column.
inline void addRows()
{
    QTest::addColumn<bool>("firstRepeatUnmarked");
    QTest::newRow("every repeat marked") << false;
    QTest::newRow("first repeated release unmarked") << true;
}

// A short press and release after the hold.
inline void tapAfterHold(QWidget *receiver, Qt::Key key)
{
    send(receiver, key, QEvent::KeyPress, 3000, false);
    send(receiver, key, QEvent::KeyRelease, 3100, false);
}

} // namespace heldkey
