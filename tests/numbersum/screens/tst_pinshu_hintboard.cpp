// The hint on the number-sum board: the H key and 提示 ring a card to push, or the card to
// release, with the words in the guide line under the cards; the next tap plays on and takes
// both away; nothing during a verdict; a finished puzzle says what comes next.

#include "tests/numbersum/screens/PinshuScreens.h"
#include "tests/p24/engine/ScriptedRandom.h"
#include "tests/support/TAppFixture.h"

#include "PracticeModes.h"
#include "SkinButton.h"
#include "SkinPanel.h"

#include <memory>

using namespace PinshuScreens;

class TestPinshuHintBoard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hintRingsACardAndTheNextTapEndsIt();
    void badPushIsToldToRelease();
    void noHintDuringAVerdict();
    void finishedPuzzleSaysWhatComesNext();

private:
    TSkinPanel *ring() const
    {
        auto *found = FBoard->findChild<TSkinPanel *>(QStringLiteral("hintMark"));
        return found && found->isVisible() ? found : nullptr;
    }
    std::unique_ptr<TAppFixture> FApp;
    TPlayPinshuFrame *FScreen = nullptr;
    std::unique_ptr<TRandomSource> FRandom;
    TFramePinshu *FBoard = nullptr;
};

void TestPinshuHintBoard::init()
{
    FApp = std::make_unique<TAppFixture>();
    // Cards 5 12 7 3 9 8, target 20, on every deal.
    FRandom = std::make_unique<TScriptedRandom>(repeated(level3Deal(), 3));
    setPinshuRandomSource(FRandom.get());
    FScreen = showPractice();
    FBoard = FScreen->board();
}

void TestPinshuHintBoard::cleanup()
{
    FApp.reset();
    setPinshuRandomSource(nullptr);
    FRandom.reset();
}

void TestPinshuHintBoard::hintRingsACardAndTheNextTapEndsIt()
{
    tap(FBoard->card6); // 8 goes with 12
    QTest::keyClick(&FApp->window(), Qt::Key_H);

    QVERIFY(ring());
    QVERIFY(ring()->geometry().contains(FBoard->card2->geometry()));
    QCOMPARE(FBoard->guideText(), QStringLiteral("提示：点 12"));
    QVERIFY(!FBoard->card2->isPushed());

    tap(FBoard->card3);
    QVERIFY(!ring());
    QCOMPARE(FBoard->guideText(), QString());
    QVERIFY(FBoard->card3->isPushed());

    // The line lies under the cards, over none of them.
    tap(FScreen->btnHint);
    QVERIFY(FBoard->pnlGuide->isVisible());
    for (TSkinButton *card : {FBoard->card4, FBoard->card5, FBoard->card6})
        QVERIFY(FBoard->pnlGuide->geometry().top() > card->geometry().bottom());
}

void TestPinshuHintBoard::badPushIsToldToRelease()
{
    tap(FBoard->card1);
    tap(FBoard->card5); // 5 and 9 are in no set that makes 20
    tap(FScreen->btnHint);

    QCOMPARE(FBoard->guideText(), QStringLiteral("提示：松开 9 再试试"));
    QVERIFY(ring()->geometry().contains(FBoard->card5->geometry()));
    tap(FBoard->card5); // released as asked
    QVERIFY(!ring());
    QCOMPARE(FBoard->guideText(), QString());
}

void TestPinshuHintBoard::noHintDuringAVerdict()
{
    tap(FBoard->card2);
    tap(FBoard->card6); // 12 + 8: right
    tap(FScreen->btnHint);

    QVERIFY(!ring());
    QCOMPARE(FBoard->guideText(), QString());
}

// Solved (its verdict shown) or given up by 看答案, the puzzle says "点「换 牌」再来一题" in the
// guide line, and 提示 says it again without counting a hint; the next deal clears it.
void TestPinshuHintBoard::finishedPuzzleSaysWhatComesNext()
{
    tap(FBoard->card2);
    tap(FBoard->card6); // 12 + 8: right
    FBoard->TimerShowResult->timeout();
    QCOMPARE(FBoard->guideText(), nextProblemWords());
    tap(FScreen->btnHint);
    QCOMPARE(FBoard->guideText(), nextProblemWords());
    QCOMPARE(historyPs->hints, 0);

    tap(FScreen->btnPlayNew);
    QCOMPARE(FBoard->guideText(), QString());
    tap(FScreen->btnShowAnswer);
    tap(FScreen->btnShowAnswer);
    QCOMPARE(FBoard->guideText(), nextProblemWords());
}

QTEST_MAIN(TestPinshuHintBoard)
#include "tst_pinshu_hintboard.moc"
