#pragma once
// Work that waits for a window's first frame: what the first frame need not wait for, such as
// the window icon. The window's paints are watched only until the first one.

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

class TFirstPaint : public QObject {
    Q_OBJECT

public:
    explicit TFirstPaint(QWidget *window);

    // Runs `work` once the first frame has gone to the screen (soon, if it has already).
    void afterFirstPaint(std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *FWindow;
    bool FPainted = false;
    std::vector<std::function<void()>> FWork;
};
