// Keyboard play on the 24-point practice screen: digits, operator signs, Backspace and Enter tap
// their controls, and do nothing where a finger could not tap them.

#include "P24ScreenDriver.h"
#include "tests/support/HeldKey.h"
#include "tests/support/TAppFixture.h"

using namespace p24test;

class tst_P24Keys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aWholeHandIsPlayedWithKeys();
    void operatorKeysChooseTheirOperator_data();
    void operatorKeysChooseTheirOperator();
    void keysDoNothingWhereTheirControlCannotBeTapped();
    void escapeStillLeavesTheScreen();
    void aHeldKeyTapsOnce_data();
    void aHeldKeyTapsOnce();

private:
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&FApp->window(), Qt::Key(key), modifiers);
    }
    void pressDigit(int digit) { press(Qt::Key_0 + digit); }
    // Deals 1 2 3 4 into slots 0, 1, 3, 4 (keys 1, 2, 4, 5); steps land in slots 2 and 5.
    void dealOneToFour()
    {
        setMode(FScreen, 4, 10);
        dealWithNewHand(FScreen, *FDeals, {1, 2, 3, 4}, {2});
    }

    std::unique_ptr<TAppFixture> FApp;
    TPlay24Frame *FScreen = nullptr;
    TFrame24 *FBoard = nullptr;
    std::unique_ptr<TScriptedDeals> FDeals;
};

void tst_P24Keys::init()
{
    FApp = std::make_unique<TAppFixture>();
    FScreen = enterPractice();
    QVERIFY(FScreen);
    FBoard = FScreen->board();
    FDeals = std::make_unique<TScriptedDeals>(FBoard);
}

void tst_P24Keys::cleanup()
{
    FDeals.reset();
    FApp.reset();
}

void tst_P24Keys::aWholeHandIsPlayedWithKeys()
{
    dealOneToFour();
    pressDigit(1);
    press(Qt::Key_Asterisk, Qt::ShiftModifier); // '*' as typed on the main keyboard
    pressDigit(2);
    QCOMPARE(stepLine(FBoard->lbExp1), QStringLiteral("1×2＝2"));

    // Backspace undoes back to the dealt hand.
    press(Qt::Key_Backspace);
    QCOMPARE(stepLine(FBoard->lbExp1), QString());
    QCOMPARE(caption(FBoard, 0), QStringLiteral("1"));
    QCOMPARE(caption(FBoard, 2), QString());

    // 1×2 = 2 (key 3), 2×3 = 6 (key 6), 6×4 = 24.
    for (int key : {Qt::Key_1, Qt::Key_Asterisk, Qt::Key_2, Qt::Key_3, Qt::Key_Asterisk, Qt::Key_4,
                    Qt::Key_6, Qt::Key_Asterisk, Qt::Key_5})
        press(key);
    QCOMPARE(stepLine(FBoard->lbExp2), QStringLiteral("2×3＝6"));
    QCOMPARE(history24->right, 1);
    QVERIFY(FScreen->pnlOK->isVisible());

    // Enter deals the next hand once the success picture no longer covers "换 牌".
    const int dealt = history24->count;
    std::vector<int> twoDeals = handDraws({1, 2, 3, 4});
    twoDeals.insert(twoDeals.end(), twoDeals.begin(), twoDeals.end());
    FDeals->script(twoDeals);
    press(Qt::Key_Return);
    QCOMPARE(history24->count, dealt);
    emit FScreen->TmrOK->timeout();
    press(Qt::Key_Return);
    QCOMPARE(history24->count, dealt + 1);
    QVERIFY(FScreen->cards()->canplay);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(history24->count, dealt + 2);
}

void tst_P24Keys::operatorKeysChooseTheirOperator_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("step");
    QTest::newRow("+") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << QStringLiteral("3＋");
    QTest::newRow("-") << int(Qt::Key_Minus) << int(Qt::NoModifier) << QStringLiteral("3－");
    QTest::newRow("* on the keypad") << int(Qt::Key_Asterisk) << int(Qt::KeypadModifier)
                                     << QStringLiteral("3×");
    QTest::newRow("/") << int(Qt::Key_Slash) << int(Qt::NoModifier) << QStringLiteral("3÷");
}

void tst_P24Keys::operatorKeysChooseTheirOperator()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, step);
    dealOneToFour();
    pressDigit(4);
    press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(FBoard->stepText(), step);
    // The same key again releases the operator, as a second tap does.
    press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(FBoard->stepText(), QStringLiteral("3"));
    // With a modifier such as Ctrl the key is no tap.
    press(key, Qt::ControlModifier);
    QCOMPARE(FBoard->stepText(), QStringLiteral("3"));
}

void tst_P24Keys::keysDoNothingWhereTheirControlCannotBeTapped()
{
    dealOneToFour();

    // A face-down result slot answers its key as it answers a tap: nothing.
    pressDigit(3);
    QCOMPARE(FBoard->stepText(), QString());
    QVERIFY(shownMessage(FBoard).isEmpty());

    // Solved: the success picture covers the board and the undo is hidden, so neither a card
    // key nor Backspace reaches anything, and the solved hand stays solved.
    for (int key : {Qt::Key_1, Qt::Key_Asterisk, Qt::Key_2, Qt::Key_3, Qt::Key_Asterisk, Qt::Key_4,
                    Qt::Key_6, Qt::Key_Asterisk, Qt::Key_5})
        press(key);
    QVERIFY(FScreen->pnlOK->isVisible());
    pressDigit(1);
    QVERIFY(shownMessage(FBoard).isEmpty());
    press(Qt::Key_Backspace);
    QVERIFY(!FScreen->cards()->canplay);
    QCOMPARE(FScreen->cards()->getCard(0).CardState(), CardStateClosed);

    // The answer list hides the board and disables "换 牌".
    tap(FScreen->pnlOK);
    tap(FScreen->btnShowAnswer);
    QVERIFY(!FScreen->pnlPlayNew->isEnabled());
    const int dealt = history24->count;
    const QString step = FBoard->stepText();
    press(Qt::Key_Return);
    pressDigit(1);
    press(Qt::Key_Plus);
    QCOMPARE(history24->count, dealt);
    QCOMPARE(FBoard->stepText(), step);
}

void tst_P24Keys::escapeStillLeavesTheScreen()
{
    pressDigit(1);
    QVERIFY(!FBoard->stepText().isEmpty());
    press(Qt::Key_Escape);
    QCOMPARE(FApp->window().currentFrame(), static_cast<QWidget *>(FrameMain));

    // The screen left behind takes no keys.
    const int dealt = history24->count;
    press(Qt::Key_Return);
    QCOMPARE(history24->count, dealt);
}

void tst_P24Keys::aHeldKeyTapsOnce_data()
{
    heldkey::addRows();
}

// Enter held for a second deals one hand, whether or not the platform marked every repeat.
void tst_P24Keys::aHeldKeyTapsOnce()
{
    QFETCH(bool, firstRepeatUnmarked);
    const int dealt = history24->count;
    heldkey::hold(&FApp->window(), Qt::Key_Return, firstRepeatUnmarked);
    QCOMPARE(history24->count, dealt + 1);

    heldkey::tapAfterHold(&FApp->window(), Qt::Key_Return); // a new press deals again
    QCOMPARE(history24->count, dealt + 2);
}

QTEST_MAIN(tst_P24Keys)
#include "tst_p24keys.moc"
