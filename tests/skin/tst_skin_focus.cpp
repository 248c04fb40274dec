// Keyboard focus on the kit's controls: Tab order, the focus mark (drawn for the keyboard only),
// Space and Enter pressing, arrows within a group.

#include "SkinButton.h"
#include "SkinFocus.h"
#include "SkinPanel.h"
#include "SkinTheme.h"

#include <QApplication>
#include <QTest>

namespace {
// A screen of controls in a window that keeps Tab inside it, as the main window does.
class TWindow : public QWidget {
public:
    TWindow() { resize(300, 200); }

protected:
    bool focusNextPrevChild(bool next) override
    {
        moveFocus(this, next);
        return true;
    }
};

bool markAt(QWidget *control)
{
    // The ring runs along the control's edge, in the middle of its left side.
    const QImage shot = control->grab().toImage();
    const QColor seen = shot.pixelColor(1, shot.height() / 2);
    return qAbs(seen.red() - TSkinPalette::FocusMark.red()) < 24
           && qAbs(seen.green() - TSkinPalette::FocusMark.green()) < 24
           && qAbs(seen.blue() - TSkinPalette::FocusMark.blue()) < 24;
}
} // namespace

class tst_SkinFocus : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabGoesRoundInReadingOrder();
    void theMarkIsDrawnForTheKeyboardOnly();
    void spaceAndEnterPressTheFocusedControl_data();
    void spaceAndEnterPressTheFocusedControl();
    void arrowsMoveWithinAGroupThatIsOneTabStop();
    void coveredControlsAreNoTabStops();
    void arrivalPassesOverControlsThatAreGone();

private:
    TSkinButton *button(const QString &caption, const QRect &place)
    {
        auto *made = new TSkinButton(caption, FWindow.get());
        made->setObjectName(caption);
        made->setLook(TSkinButtonLook::card());
        made->setGeometry(place);
        made->show();
        return made;
    }
    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    void tab(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : FWindow.get(),
                        Qt::Key_Tab, modifiers);
        QCoreApplication::sendPostedEvents();
    }

    std::unique_ptr<TWindow> FWindow;
};

void tst_SkinFocus::init()
{
    FWindow = std::make_unique<TWindow>();
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
}

void tst_SkinFocus::cleanup() { FWindow.reset(); }

void tst_SkinFocus::tabGoesRoundInReadingOrder()
{
    // Made in another order than they are read: right before left, bottom before top.
    button("d", QRect(150, 100, 100, 40));
    button("b", QRect(150, 10, 100, 40));
    button("c", QRect(10, 104, 100, 40)); // a little lower, still on the second row
    button("a", QRect(10, 10, 100, 40));
    QStringList forward;
    for (int press = 0; press < 5; ++press) {
        tab();
        forward << focused();
    }
    QCOMPARE(forward, QStringList({"a", "b", "c", "d", "a"}));
    tab(Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("d"));
}

void tst_SkinFocus::theMarkIsDrawnForTheKeyboardOnly()
{
    TSkinButton *first = button("a", QRect(10, 10, 100, 40));
    TSkinButton *second = button("b", QRect(150, 10, 100, 40));
    QVERIFY(!markAt(first));
    tab();
    QCOMPARE(focused(), QStringLiteral("a"));
    QVERIFY(focusMarkShown());
    QVERIFY(markAt(first));
    QVERIFY(!markAt(second));

    // A tap takes the mark away and leaves the look as it was before any key.
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(!focusMarkShown());
    QVERIFY(!markAt(first));
    QVERIFY(!markAt(second));

    // Focus put into a control by code (a screen arriving after a tap) shows no mark either.
    focusArrival(FWindow.get());
    QVERIFY(QApplication::focusWidget());
    QVERIFY(!markAt(first));
}

void tst_SkinFocus::spaceAndEnterPressTheFocusedControl_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void tst_SkinFocus::spaceAndEnterPressTheFocusedControl()
{
    QFETCH(int, key);
    TSkinButton *pushed = button("a", QRect(10, 10, 100, 40));
    auto *panel = new TSkinPanel(FWindow.get());
    panel->setObjectName("panel");
    panel->setGeometry(10, 100, 100, 40);
    panel->show();
    int buttonTaps = 0, panelTaps = 0;
    connect(pushed, &TSkinButton::clicked, this, [&] { ++buttonTaps; });
    connect(panel, &TSkinPanel::clicked, this, [&] { ++panelTaps; });

    tab();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(buttonTaps, 1);
    tab();
    QCOMPARE(focused(), QStringLiteral("panel")); // a panel a handler listens to is a tab stop
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(panelTaps, 1);
    QCOMPARE(buttonTaps, 1);

    // A disabled control is passed by.
    pushed->setEnabled(false);
    tab();
    QCOMPARE(focused(), QStringLiteral("panel"));
}

void tst_SkinFocus::arrowsMoveWithinAGroupThatIsOneTabStop()
{
    // Two cards on the top row, one on a lower row, a button between the rows and one below.
    TSkinFocusGroup cards;
    cards.add(button("card0", QRect(10, 10, 80, 40)));
    cards.add(button("card1", QRect(100, 10, 80, 40)));
    cards.add(button("card2", QRect(10, 100, 80, 40)));
    button("middle", QRect(10, 55, 100, 40));
    button("last", QRect(10, 150, 100, 40));

    tab();
    QCOMPARE(focused(), QStringLiteral("card0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focused(), QStringLiteral("card1"));
    QVERIFY(focusMarkShown());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left); // round to the last
    QCOMPARE(focused(), QStringLiteral("card2"));
    // The group keeps its first member's place in the order, wherever the focus was left in it.
    tab();
    QCOMPARE(focused(), QStringLiteral("middle"));
    tab();
    QCOMPARE(focused(), QStringLiteral("last"));
    tab(); // back into the group where it was left
    QCOMPARE(focused(), QStringLiteral("card2"));
}

void tst_SkinFocus::coveredControlsAreNoTabStops()
{
    button("under", QRect(10, 10, 100, 40));
    auto *cover = new TSkinPanel(FWindow.get());
    cover->setGeometry(0, 0, 300, 60);
    cover->show();
    button("free", QRect(10, 100, 100, 40));
    QCOMPARE(tabStops(FWindow.get()).size(), 1);
    QCOMPARE(tabStops(FWindow.get()).first()->objectName(), QStringLiteral("free"));
}

// A screen whose board is rebuilt on each visit: the control focused on the last visit, and the
// one named to take the focus on arrival, are gone by the next.
void tst_SkinFocus::arrivalPassesOverControlsThatAreGone()
{
    auto *board = new QWidget(FWindow.get());
    board->setGeometry(FWindow->rect());
    board->show();
    auto *card = new TSkinButton(QStringLiteral("card"), board);
    card->setGeometry(10, 10, 80, 40);
    card->show();
    button("exit", QRect(10, 100, 100, 40));
    setArrivalFocus(FWindow.get(), card);
    tab();
    QCOMPARE(QApplication::focusWidget(), card);

    delete board;
    focusArrival(FWindow.get());
    QCOMPARE(focused(), QStringLiteral("exit"));
}

QTEST_MAIN(tst_SkinFocus)
#include "tst_skin_focus.moc"
