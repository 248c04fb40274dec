#pragma once

#include <QObject>
#include <QTimer>

// A repeating user-interface timer switched by `setEnabled`. Enabling a
// timer that already runs leaves its period alone (QTimer::start would
// restart it); disabling stops it. Handlers often disable it to fire once.
// A tick is an entry of our code: whatever a handler of `timeout` throws is caught and
// reported there (EntryGuard.h).
class TSkinTimer : public QObject {
    Q_OBJECT
public:
    explicit TSkinTimer(QObject *parent = nullptr);
    TSkinTimer(int intervalMs, QObject *parent = nullptr);

    void setEnabled(bool enabled);
    bool isEnabled() const { return FTimer.isActive(); }
    // Changing the interval of a running timer starts its period anew.
    void setInterval(int intervalMs);
    int interval() const { return FTimer.interval(); }
    // Milliseconds until the next tick, -1 when disabled.
    int remainingTime() const { return FTimer.remainingTime(); }

signals:
    void timeout();

private:
    QTimer FTimer;
};
