/*
 * Tests the message box frame and the hint. A fake navigator stands in for the real one so that
 * the order of showing, going back and answering can be logged. The hint tests write into the
 * shared skinDurations to keep a hint on screen or let it fade, and cleanup restores them so one
 * test's timings do not carry into the next.
 */
#include "FrameNavigator.h"
#include "Hint.h"
#include "MessageBoxFrame.h"
#include "SkinButton.h"
#include "SkinPanel.h"
#include "SkinTheme.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Records what the box asks of the navigation, and whether the box was
// still visible when it asked to go back.
class TFakeNavigator : public TFrameNavigator {
public:
    // The log is held by reference, so the test can read what the navigator wrote after its calls
    // return.
    explicit TFakeNavigator(QWidget *window, QStringList &log) : FWindow(window), FLog(log) {}

    void showFrame(QWidget *frame) override
    {
        // FBox is a QPointer, so returnFrame sees null rather than a freed widget if the box is
        // gone by then.
        FBox = frame;
        frame->setParent(FWindow);
        frame->show();
        FLog << "show";
    }
    void returnFrame() override
    {
        // Records whether the box was still visible when it asked to go back; the expected log
        // shows it already hidden.
        FLog << (FBox && FBox->isVisible() ? "back (box visible)" : "back");
    }

private:
    QWidget *FWindow;
    QStringList &FLog;
    QPointer<QWidget> FBox;
};

class TestSkinScreens : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void messageBoxRecordsHidesReturnsThenAnswers_data();
    void messageBoxRecordsHidesReturnsThenAnswers();
    void hintSitsCentredAboveTheBottomMargin_data();
    void hintSitsCentredAboveTheBottomMargin();
    void hintStaysOpaqueThenFadesAwayAndFreesItself();
};

void TestSkinScreens::cleanup()
{
    // Assigns a default-constructed TSkinDurations, undoing the timings that the hint tests set.
    skinDurations() = TSkinDurations{};
}

void TestSkinScreens::messageBoxRecordsHidesReturnsThenAnswers_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::newRow("yes") << 0 << QString("是");
    QTest::newRow("keep") << 1 << QString("不要清除");
}

void TestSkinScreens::messageBoxRecordsHidesReturnsThenAnswers()
{
    QFETCH(int, button);
    QFETCH(QString, caption);
    QWidget window;
    window.resize(359, 733);
    QWidget screen(&window);
    screen.setGeometry(window.rect());
    window.show();

    QStringList log;
    TFakeNavigator navigator(&window, log);
    QPointer<TMessageBoxFrame> box = new TMessageBoxFrame(&screen);
    box->setTitle("请确认");
    box->setMessage("确定要清除练习信息吗?");
    box->setDetail("已做总数和解答正确数都将清0");
    box->setButtons({"是", "不要清除"});
    box->showBox(navigator, [&](TMessageBoxFrame *answered) {
        log << QStringLiteral("answer %1%2").arg(answered->modalResult(),
                                                 answered->isVisible() ? " (box visible)" : "");
    });
    QCOMPARE(log, QStringList{"show"});
    QVERIFY(box->isVisible());
    // The screen fills the window, so a box covering its screen has the window's rectangle.
    QCOMPARE(box->geometry(), window.rect());  // it covers the screen it was put into

    // The box names its buttons btnBox followed by their index, so row 0 finds the first caption
    // and row 1 the second.
    auto *pressed = box->findChild<TSkinButton *>(QStringLiteral("btnBox%1").arg(button));
    QVERIFY(pressed);
    QCOMPARE(pressed->text(), caption);
    QTest::mouseClick(pressed, Qt::LeftButton);

    // The order matters: the box hides, the navigator goes back, and then the answer callback runs
    // with the box invisible and its result set to the pressed caption.
    QCOMPARE(log, (QStringList{"show", "back", "answer " + caption}));
    QVERIFY(box);  // still readable right after the answer...
    QCOMPARE(box->modalResult(), caption);
    // The box is freed through a deferred delete, so running those events lets the QPointer go
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!box);  // ...and freed afterwards
}

void TestSkinScreens::hintSitsCentredAboveTheBottomMargin_data()
{
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fillsWidth");
    QTest::newRow("short text") << QSize(367, 584) << QString("本题已结束，请换牌!") << false;
    QTest::newRow("text wider than the parent")
        << QSize(120, 300) << QString("本题已结束，请换牌!本题已结束，请换牌!") << true;
}

void TestSkinScreens::hintSitsCentredAboveTheBottomMargin()
{
    QFETCH(QSize, parentSize);
    QFETCH(QString, text);
    QFETCH(bool, fillsWidth);
    skinDurations().hintOpaqueMs = 60000;  // keep it on screen while we measure
    TSkinPanel board;
    board.resize(parentSize);
    board.show();

    THint *hint = THint::showHint(&board, text, 80, 100);
    const int textWidth = QFontMetrics(skinFont(14)).horizontalAdvance(text);
    // A hint is as wide as its text plus 20, but never wider than its parent: in the narrow row it
    // takes the full 120.
    const int expectedWidth = fillsWidth ? parentSize.width() : textWidth + 20;
    QCOMPARE(hint->width(), expectedWidth);
    // The hint is centred: with a 367 wide parent and a hint w wide, x is (367 − w) / 2, rounded
    // down.
    QCOMPARE(hint->x(), (parentSize.width() - expectedWidth) / 2);
    // The third argument, 80, is the gap between the hint's bottom edge and the parent's bottom
    // edge.
    QCOMPARE(hint->geometry().bottom() + 1, parentSize.height() - 80);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->opacity(), 1.0);

    // Taps pass through the hint to the screen under it.
    QSignalSpy taps(&board, &TSkinPanel::clicked);
    QTest::mouseClick(&board, Qt::LeftButton, {}, hint->geometry().center());
    QCOMPARE(taps.count(), 1);
}

void TestSkinScreens::hintStaysOpaqueThenFadesAwayAndFreesItself()
{
    skinDurations().hintOpaqueMs = 0;
    QWidget board;
    board.resize(367, 584);
    board.show();

    // A second hint replaces the first one at once.
    QPointer<THint> first = THint::showHint(&board, "先点数字！", 80, 0);
    QPointer<THint> second = THint::showHint(&board, "本题已结束，请换牌!", 80, 0);
    // The first hint may already be freed or only hidden; either way, only the second one is on
    // show.
    QVERIFY(!first || !first->isVisible());
    QCOMPARE(second->opacity(), 1.0);
    // With no opaque time the fade starts at once; the hint then frees itself, leaving no THint
    // under the board.
    QTRY_VERIFY(second && second->opacity() < 1.0);
    QTRY_VERIFY(!second);
    QVERIFY(board.findChildren<THint *>().isEmpty());

    // With the caller's fade step overridden, the opaque time still holds the hint: well past
    // the step the caller asked for, it is whole.
    skinDurations().hintOpaqueMs = 60000;
    skinDurations().hintStepMs = 0;
    // hintStepMs set to 0 overrides the 20 passed here, yet the 60000 opaque time still keeps the
    // hint whole after 100 ms.
    QPointer<THint> third = THint::showHint(&board, "先点数字！", 80, 20);
    QTest::qWait(100);
    QVERIFY(third);
    QVERIFY(third->isVisible());
    QCOMPARE(third->opacity(), 1.0);
}

QTEST_MAIN(TestSkinScreens)
#include "tst_skin_screens.moc"
