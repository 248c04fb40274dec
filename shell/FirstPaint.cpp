/*
 * Queues work until the window's first paint, which a filter on the whole application finds and
 * then removes itself. The queue runs on a zero timer, after that paint has been handled.
 */
#include "FirstPaint.h"

#include "WindowEvents.h"

#include "EntryGuard.h"

#include <QApplication>
#include <QTimer>

#include <utility>

TFirstPaint::TFirstPaint(QWidget *window) : QObject(window), FWindow(window)
{
    qApp->installEventFilter(this);
}

void TFirstPaint::afterFirstPaint(std::function<void()> work)
{
    if (FPainted)
        QTimer::singleShot(0, this, guarded(std::move(work)));
    else
        FWork.push_back(std::move(work));
}

bool TFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !goesToWindow(watched, FWindow))
        return false;
    FPainted = true;
    qApp->removeEventFilter(this);
    // After this paint, once the frame has gone to the screen.
    QTimer::singleShot(0, this, guarded([work = std::exchange(FWork, {})] {
        for (const auto &task : work)
            task();
    }));
    // False, so the paint goes on as usual.
    return false;
}
