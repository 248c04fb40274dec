// Keyboard play on the number-sum practice screen: digits tap the cards, Enter "换 牌", and a
// key whose card is out of play or under the mask does nothing.

#include "tests/numbersum/screens/PinshuScreens.h"
#include "tests/p24/engine/ScriptedRandom.h"
#include "tests/support/TAppFixture.h"

#include <memory>

using namespace PinshuScreens;

class TestPinshuKeys : public QObject {
    Q_OBJECT

private slots:
    void init() { FApp = std::make_unique<TAppFixture>(); }
    void cleanup();

    void aPuzzleIsSolvedWithKeys();
    void keysDoNothingUnderTheMask();
    void keysOfCardsOutOfPlayDoNothing();

private:
    TFramePinshu *enterWithDeals(const std::vector<int> &draws)
    {
        FRandom = std::make_unique<TScriptedRandom>(draws);
        setPinshuRandomSource(FRandom.get());
        return showPractice()->board();
    }
    void pressDigit(int digit) { QTest::keyClick(&FApp->window(), Qt::Key(Qt::Key_0 + digit)); }

    std::unique_ptr<TAppFixture> FApp;
    std::unique_ptr<TRandomSource> FRandom;
};

void TestPinshuKeys::cleanup()
{
    FApp.reset();
    setPinshuRandomSource(nullptr);
    FRandom.reset();
}

void TestPinshuKeys::aPuzzleIsSolvedWithKeys()
{
    // Cards 5 12 7 3 9 8, target 20.
    TFramePinshu *board = enterWithDeals(repeated(level3Deal(), 2));
    pressDigit(2);
    QVERIFY(board->card2->isPushed());
    pressDigit(2); // a second press releases the card, as a second tap does
    QVERIFY(!board->card2->isPushed());

    for (int digit : {1, 3, 6})
        pressDigit(digit);
    QCOMPARE(selectedSum(), 20);
    QCOMPARE(board->imgResult->imageIndex(), 0); // the tick
    endVerdictDisplay(board);
    QCOMPARE(historyPs->right, 1);

    const int dealt = historyPs->count;
    QTest::keyClick(&FApp->window(), Qt::Key_Return);
    QCOMPARE(historyPs->count, dealt + 1);
    QVERIFY(pinshu->canplay);
    QCOMPARE(selectedSum(), 0);
}

void TestPinshuKeys::keysDoNothingUnderTheMask()
{
    TFramePinshu *board = enterWithDeals(repeated(level3Deal(), 2));

    // Overshoot: 12 + 9 passes 20 and the mask closes the board over the cards.
    pressDigit(2);
    pressDigit(5);
    QCOMPARE(board->imgResult->imageIndex(), 1); // the cross
    pressDigit(1);
    QVERIFY(!board->card1->isPushed());
    QCOMPARE(selectedSum(), 21);

    // Once the display ends the board is open and the keys reach the cards again.
    endVerdictDisplay(board);
    pressDigit(1);
    QVERIFY(board->card1->isPushed());
}

void TestPinshuKeys::keysOfCardsOutOfPlayDoNothing()
{
    // Level 1 deals four cards; the keys 5 and 6 have no card to tap.
    writeSetupPs(history24->hisFile, TSetupPs{1, true, false});
    FRandom = std::make_unique<TSeededRandom>(7u);
    setPinshuRandomSource(FRandom.get());
    TFramePinshu *board = showPractice()->board();
    QCOMPARE(pinshu->CardNum(), 4);
    pressDigit(5);
    pressDigit(6);
    QVERIFY(!board->card5->isPushed());
    QVERIFY(!board->card6->isPushed());
    QCOMPARE(selectedSum(), 0);
    pressDigit(1);
    QVERIFY(board->card1->isPushed());
}

QTEST_MAIN(TestPinshuKeys)
#include "tst_pinshu_keys.moc"
