#pragma once
// Taps where a finger lands: at a point of the window, on whatever is on top there, and a
// count of the presses that reach a part of the screen.

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace fingertest {

// The middle of `control`, in the coordinates of its window.
inline QPoint middleOf(const QWidget *control)
{
    return control->mapTo(control->window(), control->rect().center());
}

inline void tapAt(QWidget *window, QPoint spot)
{
    QWidget *top = window->childAt(spot);
    QVERIFY(top);
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(window, spot));
}

// The second tap of a double tap, as the system sends it: a press, a double click, a release.
inline void secondTapAt(QWidget *window, QPoint spot)
{
    QPointer<QWidget> top = window->childAt(spot);
    QVERIFY(top);
    const QPoint at = top->mapFrom(window, spot);
    QTest::mousePress(top, Qt::LeftButton, {}, at);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, top->mapToGlobal(at), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(top, &doubleClick);
    if (top)
        QTest::mouseRelease(top, Qt::LeftButton, {}, at);
}

// Counts the presses that reach `area` or anything inside it (as they stand when counting
// starts), after the program's own filters had their say.
class TPressCount : public QObject {
public:
    explicit TPressCount(QWidget *area)
    {
        area->installEventFilter(this);
        for (QWidget *inside : area->findChildren<QWidget *>())
            inside->installEventFilter(this);
    }

    int count() const { return FCount; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++FCount;
        return false;
    }

private:
    int FCount = 0;
};

} // namespace fingertest
