/*
 * Owns a QTimer whose timeout is re-emitted as this object's timeout through guarded.
 */
#include "SkinTimer.h"

#include "EntryGuard.h"

TSkinTimer::TSkinTimer(QObject *parent) : TSkinTimer(1000, parent) {}

TSkinTimer::TSkinTimer(int intervalMs, QObject *parent) : QObject(parent)
{
    FTimer.setInterval(intervalMs);
    connect(&FTimer, &QTimer::timeout, this, guarded(this, &TSkinTimer::timeout));
}

void TSkinTimer::setEnabled(bool enabled)
{
    // start is called only when idle, so enabling a running timer keeps its phase.
    if (!enabled)
        FTimer.stop();
    else if (!FTimer.isActive())
        FTimer.start();
}

void TSkinTimer::setInterval(int intervalMs)
{
    FTimer.setInterval(intervalMs);
}
