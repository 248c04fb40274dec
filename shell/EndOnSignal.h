#pragma once
// Ends the program on SIGTERM (a logout, a shutdown), SIGHUP (a closed terminal) and SIGINT
// (Ctrl+C) the way closing the window ends it, so nothing the child did is lost. The signal
// handler only writes a byte to a pipe; the event loop reads it and closes the window, then
// quits.

#include <QObject>

class QSocketNotifier;
class QWidget;

class TEndOnSignal : public QObject {
    Q_OBJECT

public:
    // One at a time: the handlers write to the latest one's pipe.
    explicit TEndOnSignal(QWidget *window);
    ~TEndOnSignal() override;

private:
    void end();

    QWidget *FWindow;
    int FPipe[2] = {-1, -1};
    QSocketNotifier *FNotifier = nullptr;
};
