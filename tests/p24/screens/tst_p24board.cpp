// The play board: building steps card - operator - card, the step rule and its messages,
// releasing a pick, finishing a hand right or wrong, undo and the message strip.

#include "P24ScreenDriver.h"
#include "tests/support/TAppFixture.h"

#include "CuePlayer.h"
#include "SkinTheme.h"

#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>

using namespace p24test;

namespace {
// Each text is compared exactly with the caption of the message strip, so these strings must match
// the board's wording.
const QString kTwoCards = QStringLiteral("不能连续点二张牌！");
const QString kNumberFirst = QStringLiteral("先点数字！");
const QString kNotWhole = QStringLiteral("计算结果只能是正整数！");
const QString kTryAgain = QStringLiteral("再想想哦！");
const QString kHandOver = QStringLiteral("本局已结束，请换牌再玩！");
} // namespace

// Each test plays the practice board the way a child does, with hands dealt from a scripted source
// so every card and every step result is known in advance.
class tst_P24Board : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before each test function and cleanup() after it, so every test starts
    // with a fresh program, a freshly entered practice screen and no scripted deals.
    void init();
    void cleanup();

    void stepIsAcceptedOrRefusedByTheStepRule_data();
    void stepIsAcceptedOrRefusedByTheStepRule();
    void multiplicationTableModeRefusesALaterBigProduct();
    void pickedCardAndChosenOperatorAreReleasedByTappingThemAgain();
    void wrongTapsAreAnsweredInTheMessageStrip();
    void fourFoursAreSolvedStepByStep();
    void threeCardsFinishInTwoSteps();
    void wrongLastResultPutsTheHandBackAndASolveCountsOnce();
    void undoReturnsToTheDealtHand();
    void aMessageReplacesAnotherWithoutRestartingItsPeriod();
    void afterASolvedHandCardsReportTheEndAndOperatorsDoNothing();
    void numberGrowsWithItsCard();
    void stepLinesShareTheLargestSizeAtWhichBothFit_data();
    void stepLinesShareTheLargestSizeAtWhichBothFit();

private:
    // Declared before FDeals, so at destruction FDeals still goes first, while the board it points
    // at still exists.
    std::unique_ptr<TAppFixture> FApp;
    TPlay24Frame *FScreen = nullptr;
    // Taken once from the screen in init(); every helper and check below works on this board.
    TFrame24 *FBoard = nullptr;
    std::unique_ptr<TScriptedDeals> FDeals;

    // Sets the mode and reinitialises the card set before the deal. The default extra draw {0} is
    // consumed after the hand. For example, ranks {3,5,7,2} script the draws 2, 17, 32, 40 and
    // then 0, using suit*13+rank-1 with suits 0 to 3.
    void deal(int cardcount, int maxCardNumber, const std::vector<int> &ranks,
              const std::vector<int> &extra = {0})
    {
        setMode(FScreen, cardcount, maxCardNumber);
        dealWithNewHand(FScreen, *FDeals, ranks, extra);
    }
    // The operands are tapped in the order given, and the step line writes them in that order:
    // tapping slot 4 (2) and then slot 0 (3) gives 2＋3.
    void step(int a, int op, int b)
    {
        tapCard(FBoard, a);
        tapOperator(FBoard, op);
        tapCard(FBoard, b);
    }
    // Gives access to the screen's card set, where the tests read AbcCount, ExpCount, canplay and
    // each slot's state.
    TCards &cards() { return *FScreen->cards(); }
};

void tst_P24Board::init()
{
    FApp = std::make_unique<TAppFixture>();
    FScreen = enterPractice();
    QVERIFY(FScreen);
    FBoard = FScreen->board();
    FDeals = std::make_unique<TScriptedDeals>(FBoard);
}

void tst_P24Board::cleanup()
{
    // Dropping the deals first detaches the scripted source from the board while the board is
    // still alive. Only then does the program go.
    FDeals.reset();
    FApp.reset();
}

// In four-card mode the hand sits in slots 0, 1, 3 and 4 and the first result goes to slot 2. In
// three-card mode the hand is in slots 0 to 2 and the first result goes to slot 3.
void tst_P24Board::stepIsAcceptedOrRefusedByTheStepRule_data()
{
    QTest::addColumn<int>("cardcount");
    QTest::addColumn<int>("maxCardNumber");
    QTest::addColumn<QList<int>>("ranks");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line"); // step line 1, empty when refused
    QTest::addColumn<int>("resultSlot");

    // 3－5 would give −2, which is not a positive whole number, so it is refused with kNotWhole.
    // 7÷2 is made from slots 3 and 4 because slot 2 is the result slot.
    QTest::newRow("3－5 is negative") << 4 << 10 << QList<int>{3, 5, 7, 2} << 0 << OpSubtract << 1
                                      << kNotWhole << "" << 2;
    QTest::newRow("7÷2 is not whole") << 4 << 10 << QList<int>{3, 5, 7, 2} << 3 << OpDivide << 4
                                      << kNotWhole << "" << 2;
    // This row shows that a result of 0 is accepted.
    QTest::newRow("5－5 gives 0") << 4 << 10 << QList<int>{5, 5, 6, 6} << 0 << OpSubtract << 1 << ""
                                  << "5－5＝0" << 2;
    QTest::newRow("numbers in tap order") << 4 << 10 << QList<int>{3, 5, 7, 2} << 4 << OpAdd << 0
                                          << "" << "2＋3＝5" << 2;
    // maxCardNumber 13 lets 12 be dealt. Compare multiplicationTableModeRefusesALaterBigProduct,
    // where the same 12×2 is refused.
    QTest::newRow("12×2 with JQK") << 4 << 13 << QList<int>{12, 2, 1, 1} << 0 << OpMultiply << 1
                                   << "" << "12×2＝24" << 2;
    QTest::newRow("grade two 3×4") << 3 << 9 << QList<int>{3, 4, 2} << 0 << OpMultiply << 1 << ""
                                   << "3×4＝12" << 3;
    QTest::newRow("grade two 8÷2") << 3 << 9 << QList<int>{8, 2, 6} << 0 << OpDivide << 1 << ""
                                   << "8÷2＝4" << 3;
}

void tst_P24Board::stepIsAcceptedOrRefusedByTheStepRule()
{
    QFETCH(int, cardcount);
    QFETCH(int, maxCardNumber);
    QFETCH(QList<int>, ranks);
    QFETCH(int, first);
    QFETCH(int, op);
    QFETCH(int, second);
    QFETCH(QString, message);
    QFETCH(QString, line);
    QFETCH(int, resultSlot);

    // QFETCH gives a QList, and deal() takes a std::vector.
    deal(cardcount, maxCardNumber, std::vector<int>(ranks.begin(), ranks.end()));
    step(first, op, second);

    QCOMPARE(shownMessage(FBoard), message);
    QCOMPARE(stepLine(FBoard->lbExp1), line);
    // After a refusal and after an acceptance alike, nothing stays picked and the operator's
    // overlay is cleared.
    QCOMPARE(cards().AbcCount, 0);
    QVERIFY(!operatorOverlay(FBoard, op)->isFillDrawn());
    TAcard &result = cards().getCard(resultSlot);
    if (line.isEmpty()) {
        // Refused: both cards are open again and the step starts over.
        for (int slot : {first, second}) {
            QCOMPARE(cards().getCard(slot).CardState(), CardStateOpen);
            QVERIFY(!FBoard->pnlCard[size_t(slot)]->pnlSub->isFillDrawn());
        }
        QCOMPARE(result.CardState(), CardStateClosed);
        QCOMPARE(caption(FBoard, resultSlot), QString());
    } else {
        // Accepted: the operands are used up, the result is an open blank-faced card.
        for (int slot : {first, second}) {
            QCOMPARE(cards().getCard(slot).CardState(), CardStateClosed);
            QCOMPARE(FBoard->pnlCard[size_t(slot)]->imgCard->imageIndex(), cards().CardBackIndex());
        }
        QCOMPARE(result.CardState(), CardStateOpen);
        QCOMPARE(FBoard->pnlCard[size_t(resultSlot)]->imgCard->imageIndex(), BlankFaceIndex);
        // The result card shows the text after ＝ in the step line. For "12×2＝24" that is "24".
        QCOMPARE(caption(FBoard, resultSlot), line.section(QStringLiteral("＝"), 1));
    }
}

// In three-card mode with cards up to 9, 3×4＝12 is accepted. The later 12×2＝24 is refused with
// kNotWhole, and both of its cards stay open.
void tst_P24Board::multiplicationTableModeRefusesALaterBigProduct()
{
    deal(3, 9, {3, 4, 2});
    step(0, OpMultiply, 1);
    QCOMPARE(caption(FBoard, 3), QStringLiteral("12"));
    step(3, OpMultiply, 2);
    QCOMPARE(shownMessage(FBoard), kNotWhole);
    QCOMPARE(cards().getCard(3).CardState(), CardStateOpen);
    QCOMPARE(cards().getCard(2).CardState(), CardStateOpen);

    // 0 is a number like any other: 5－5＝0, then 0×6＝0.
    deal(4, 10, {5, 5, 6, 6});
    step(0, OpSubtract, 1);
    // Slot 2 now holds the 0 from the first step and slot 3 holds 6, so the second step is 0×6 and
    // its result lands in slot 5.
    step(2, OpMultiply, 3);
    QCOMPARE(stepLine(FBoard->lbExp2), QStringLiteral("0×6＝0"));
    QCOMPARE(caption(FBoard, 5), QStringLiteral("0"));
}

// A pick counts in AbcCount: 1 for a card, 2 once an operator is added. While an operator is
// chosen, tapping the picked card again leaves the count at 2.
void tst_P24Board::pickedCardAndChosenOperatorAreReleasedByTappingThemAgain()
{
    deal(4, 10, {3, 5, 7, 2});
    TSkinPanel *layer = FBoard->pnlCard[0]->pnlSub;

    tapCard(FBoard, 0);
    QVERIFY(layer->isFillDrawn());
    QCOMPARE(FBoard->stepText(), QStringLiteral("3"));
    tapCard(FBoard, 0);
    QVERIFY(!layer->isFillDrawn());
    QCOMPARE(cards().AbcCount, 0);
    QCOMPARE(cards().getCard(0).CardState(), CardStateOpen);

    // With an operator chosen the picked card stays; other operators are ignored, and the
    // chosen one is released together with its sign.
    tapCard(FBoard, 0);
    tapOperator(FBoard, OpMultiply);
    QCOMPARE(FBoard->stepText(), QStringLiteral("3×"));
    tapCard(FBoard, 0);
    QVERIFY(layer->isFillDrawn());
    QCOMPARE(cards().AbcCount, 2);
    tapOperator(FBoard, OpAdd);
    QVERIFY(!operatorOverlay(FBoard, OpAdd)->isFillDrawn());
    QVERIFY(operatorOverlay(FBoard, OpMultiply)->isFillDrawn());
    QCOMPARE(FBoard->stepText(), QStringLiteral("3×"));
    // Only the chosen operator releases itself. The count drops from 2 to 1 and the sign leaves
    // the step text.
    tapOperator(FBoard, OpMultiply);
    QVERIFY(!operatorOverlay(FBoard, OpMultiply)->isFillDrawn());
    QCOMPARE(FBoard->stepText(), QStringLiteral("3"));
    QCOMPARE(cards().AbcCount, 1);

    // Now another operator can be chosen and the step finished.
    tapOperator(FBoard, OpAdd);
    tapCard(FBoard, 1);
    QCOMPARE(stepLine(FBoard->lbExp1), QStringLiteral("3＋5＝8"));
    QCOMPARE(shownMessage(FBoard), QString());
}

// An operator tapped before any card shows kNumberFirst and picks nothing. A second card tapped
// straight after the first shows kTwoCards and is not picked.
void tst_P24Board::wrongTapsAreAnsweredInTheMessageStrip()
{
    deal(4, 10, {3, 5, 7, 2});
    tapOperator(FBoard, OpAdd);
    QCOMPARE(shownMessage(FBoard), kNumberFirst);
    QVERIFY(!operatorOverlay(FBoard, OpAdd)->isFillDrawn());
    QCOMPARE(cards().AbcCount, 0);

    tapCard(FBoard, 0);
    tapCard(FBoard, 1);
    QCOMPARE(shownMessage(FBoard), kTwoCards);
    QCOMPARE(cards().getCard(0).CardState(), CardStatePicked);
    QCOMPARE(cards().getCard(1).CardState(), CardStateOpen);
    QCOMPARE(FBoard->stepText(), QStringLiteral("3"));

    // A face-down result slot takes no part while the hand is on.
    tapCard(FBoard, 2);
    QCOMPARE(cards().getCard(0).CardState(), CardStatePicked);
    QCOMPARE(cards().AbcCount, 1);

    // Emitting the timeout stands in for the strip's period running out, so the test does not have
    // to wait for it.
    emit FBoard->TmrMsg->timeout();
    QVERIFY(FBoard->pnlMsg->isHidden());
    QVERIFY(!FBoard->TmrMsg->isEnabled());
}

void tst_P24Board::fourFoursAreSolvedStepByStep()
{
    // An empty 3.mp3 is created in the program folder so that the cue player has this file as its
    // source once the hand is solved.
    QFile sound(FApp->programFile(QStringLiteral("3.mp3")));
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.close();
    const int dealt = history24->count;
    // The extra draw 3 is used when the hand is solved. It shows up below as picture index 3 and
    // the sound 3.mp3.
    deal(4, 10, {4, 4, 4, 4}, {3});
    QCOMPARE(history24->count, dealt + 1);
    for (int slot : {0, 1, 3, 4})
        QCOMPARE(caption(FBoard, slot), QStringLiteral("4"));
    for (int slot : {2, 5})
        QCOMPARE(FBoard->pnlCard[size_t(slot)]->imgCard->imageIndex(), cards().CardBackIndex());
    // Two ticks of the clock stand for two seconds played, so history24->seconds reads 2 after the
    // solve.
    emit FScreen->TimerTime->timeout();
    emit FScreen->TimerTime->timeout();

    step(0, OpMultiply, 1);
    QCOMPARE(FBoard->lbExp1->text(), QStringLiteral("第一步：4×4＝16"));
    QCOMPARE(caption(FBoard, 2), QStringLiteral("16"));
    step(2, OpAdd, 3);
    QCOMPARE(FBoard->lbExp2->text(), QStringLiteral("第二步：16＋4＝20"));
    QCOMPARE(caption(FBoard, 5), QStringLiteral("20"));
    QVERIFY(!FScreen->pnlOK->isVisible());
    // Slot 5 holds 20 and slot 4 holds 4, so 20＋4＝24 finishes the hand.
    step(5, OpAdd, 4);

    // Solved: counted, stored, clock stopped, the drawn picture and its sound.
    QCOMPARE(history24->right, 1);
    QCOMPARE(history24->seconds, 2);
    QCOMPARE(FScreen->lbHistory->item(3).text(), QStringLiteral("1"));
    const QByteArray config = FApp->configBytes();
    QCOMPARE(iniValue(config, "24Count"), QString::number(history24->count));
    QCOMPARE(iniValue(config, "24Right"), QStringLiteral("1"));
    QCOMPARE(iniValue(config, "24Seconds"), QStringLiteral("2"));
    QVERIFY(!FScreen->TimerTime->isEnabled());
    QVERIFY(FScreen->pnlOK->isVisible());
    QCOMPARE(FScreen->imgOK->imageIndex(), 3);
    QCOMPARE(FApp->window().cuePlayer()->source(), FApp->programFile("3.mp3"));
    QVERIFY(!cards().canplay);
    QVERIFY(FBoard->pnlRegain->isHidden());
    QCOMPARE(stepLine(FBoard->lbExp2), QStringLiteral("16＋4＝20")); // the last step is not shown
    for (int slot : {0, 1, 3, 4}) {
        QCOMPARE(cards().getCard(slot).CardState(), CardStateClosed);
        QVERIFY(FBoard->pnlCard[size_t(slot)]->pnlSub->isFillDrawn()); // face up, greyed
    }
    // This confirms that the success picture used up the extra draw after the four cards.
    QVERIFY(FDeals->source().allUsed());

    // The picture's own timer hides it and then stops itself.
    emit FScreen->TmrOK->timeout();
    QVERIFY(FScreen->pnlOK->isHidden());
    QVERIFY(!FScreen->TmrOK->isEnabled());
}

void tst_P24Board::threeCardsFinishInTwoSteps()
{
    // The three cards fill slots 0 to 2, and slots 3 to 5 start face down. The extra draw 1
    // becomes picture index 1.
    deal(3, 10, {2, 3, 4}, {1});
    for (int slot : {3, 4, 5})
        QCOMPARE(cards().getCard(slot).CardState(), CardStateClosed);
    step(0, OpMultiply, 1);
    QCOMPARE(caption(FBoard, 3), QStringLiteral("6"));
    QCOMPARE(cards().getCard(3).CardState(), CardStateOpen);
    // 6×4＝24 solves the hand in the second step. Because the finishing step is not written out,
    // lbExp2 stays empty.
    step(3, OpMultiply, 2);
    QCOMPARE(history24->right, 1);
    QVERIFY(!cards().canplay);
    QCOMPARE(stepLine(FBoard->lbExp1), QStringLiteral("2×3＝6"));
    QCOMPARE(stepLine(FBoard->lbExp2), QString());
    QCOMPARE(FScreen->imgOK->imageIndex(), 1);
}

void tst_P24Board::wrongLastResultPutsTheHandBackAndASolveCountsOnce()
{
    deal(4, 10, {4, 4, 4, 4});
    emit FScreen->TimerTime->timeout();
    step(0, OpAdd, 1);
    step(2, OpAdd, 3);
    // 4＋4＝8 goes into slot 2, 8＋4＝12 into slot 5, and 12＋4＝16 misses 24.
    step(5, OpAdd, 4); // 16

    QCOMPARE(shownMessage(FBoard), kTryAgain);
    QCOMPARE(history24->right, 0);
    QCOMPARE(history24->seconds, 0);
    // Nothing was solved, so nothing was saved and Config.ini has no content yet.
    QVERIFY(FApp->configBytes().isEmpty());
    QVERIFY(FScreen->TimerTime->isEnabled());
    QVERIFY(cards().canplay);
    QVERIFY(FBoard->pnlRegain->isVisible());
    QCOMPARE(stepLine(FBoard->lbExp1), QString());
    QCOMPARE(stepLine(FBoard->lbExp2), QString());
    for (int slot : {0, 1, 3, 4}) {
        QCOMPARE(cards().getCard(slot).CardState(), CardStateOpen);
        QCOMPARE(caption(FBoard, slot), QStringLiteral("4"));
        QVERIFY(!FBoard->pnlCard[size_t(slot)]->pnlSub->isFillDrawn());
    }
    for (int slot : {2, 5})
        QCOMPARE(cards().getCard(slot).CardState(), CardStateClosed);

    // One tick before the wrong answer plus this one makes 2, so the wrong answer does not reset
    // the clock.
    emit FScreen->TimerTime->timeout();
    step(0, OpMultiply, 1);
    step(2, OpAdd, 3);
    step(5, OpAdd, 4);
    QCOMPARE(history24->right, 1);
    QCOMPARE(history24->seconds, 2); // the seconds since the deal
    QCOMPARE(iniValue(FApp->configBytes(), "24Right"), QStringLiteral("1"));
}

void tst_P24Board::undoReturnsToTheDealtHand()
{
    deal(4, 10, {3, 5, 7, 2});
    // Slot 3 holds 7 because slot 2 is kept for the first result.
    step(0, OpMultiply, 3); // 3×7＝21
    step(2, OpAdd, 1);      // 21＋5＝26
    // Slot 5 holds 26, and it is left picked so the check shows that undo also drops a pick.
    tapCard(FBoard, 5);     // picked, then undone
    tap(FBoard->btnRegain);

    QCOMPARE(stepLine(FBoard->lbExp1), QString());
    QCOMPARE(stepLine(FBoard->lbExp2), QString());
    QCOMPARE(cards().AbcCount, 0);
    QCOMPARE(cards().ExpCount, 0);
    // An empty entry marks the result slots 2 and 5, which go face down with the card back.
    const QStringList dealt{"3", "5", "", "7", "2", ""};
    for (int slot = 0; slot < 6; ++slot) {
        const bool result = dealt[slot].isEmpty();
        QCOMPARE(caption(FBoard, slot), dealt[slot]);
        QCOMPARE(cards().getCard(slot).CardState(), result ? CardStateClosed : CardStateOpen);
        QVERIFY(!FBoard->pnlCard[size_t(slot)]->pnlSub->isFillDrawn());
        if (result)
            QCOMPARE(FBoard->pnlCard[size_t(slot)]->imgCard->imageIndex(), cards().CardBackIndex());
    }
    // The hand plays again from the start.
    step(0, OpMultiply, 3);
    QCOMPARE(caption(FBoard, 2), QStringLiteral("21"));
}

void tst_P24Board::aMessageReplacesAnotherWithoutRestartingItsPeriod()
{
    deal(4, 10, {3, 5, 7, 2});
    // remainingTime() is only meaningful while the timer runs. The long period keeps it from
    // running out during the 60 ms wait below.
    FBoard->TmrMsg->setInterval(60000); // a period no slow machine can run out during the wait
    tapOperator(FBoard, OpAdd);
    const int firstRemaining = FBoard->TmrMsg->remainingTime();
    QVERIFY(firstRemaining > 0);
    QTest::qWait(60); // the wait is the point: the second message must not restart the period
    tapCard(FBoard, 0);
    tapCard(FBoard, 1);
    QCOMPARE(shownMessage(FBoard), kTwoCards);
    // If the second message had restarted the timer, the remaining time would be back near the
    // full period instead of below the first reading.
    QVERIFY(FBoard->TmrMsg->remainingTime() < firstRemaining);

    emit FBoard->TmrMsg->timeout();
    QVERIFY(FBoard->pnlMsg->isHidden());
}

// Four 4s solved as 4×4, 16＋4, 20＋4.
void tst_P24Board::afterASolvedHandCardsReportTheEndAndOperatorsDoNothing()
{
    deal(4, 10, {4, 4, 4, 4});
    step(0, OpMultiply, 1);
    step(2, OpAdd, 3);
    step(5, OpAdd, 4);
    QVERIFY(!cards().canplay);
    // This clears the strip after the solve, so the empty message checked after the operator taps
    // can only come from those taps.
    emit FBoard->TmrMsg->timeout();

    for (int code = OpAdd; code <= OpDivide; ++code) {
        tapOperator(FBoard, code);
        QVERIFY(!operatorOverlay(FBoard, code)->isFillDrawn());
    }
    QCOMPARE(shownMessage(FBoard), QString());
    // The operator taps leave the count of 2 that the solve left behind.
    QCOMPARE(cards().AbcCount, 2);

    for (int slot : {0, 2}) { // a greyed dealt card and an empty result slot
        // Hiding the strip before each tap ensures that kHandOver was shown by that tap and not by
        // the previous one.
        emit FBoard->TmrMsg->timeout();
        tapCard(FBoard, slot);
        QCOMPARE(shownMessage(FBoard), kHandOver);
    }
    QCOMPARE(history24->right, 1);

    // The next hand plays again.
    dealWithNewHand(FScreen, *FDeals, {3, 5, 7, 2});
    tapCard(FBoard, 0);
    QCOMPARE(cards().getCard(0).CardState(), CardStatePicked);
}

// A 400×540 board gives a card layer 113 wide. 0.6×113 is 67.8, which rounds to the font size 68.
void tst_P24Board::numberGrowsWithItsCard()
{
    TSkinPanel *layer = FBoard->pnlCard[0]->pnlSub;
    FBoard->resize(400, 540);
    QCOMPARE(layer->width(), 113);
    QCOMPARE(layer->captionFont().pixelSize(), 68); // 0.6 of the card's width
    FBoard->resize(200, 270);
    QCOMPARE(layer->captionFont().pixelSize(), qRound(0.6 * layer->width()));

    // A long result shrinks to fit across its card instead of spilling over.
    FBoard->resize(400, 540);
    deal(4, 13, {13, 13, 13, 12}, {0});
    // 13×13＝169 goes into slot 2. Then 169×13 using slot 3 gives 2197 in slot 5, a four-digit
    // caption.
    step(0, OpMultiply, 1); // 169
    step(2, OpMultiply, 3); // 2197
    TSkinPanel *wide = FBoard->pnlCard[5]->pnlSub;
    QCOMPARE(wide->caption(), QStringLiteral("2197"));
    QVERIFY(QFontMetrics(wide->captionFont()).horizontalAdvance(wide->caption()) <= wide->width());
    QVERIFY(wide->captionFont().pixelSize() < 68);
}

// The short row gives 13＋12＝25 and then 25＋13＝38, which fit at the full size of 24. The long rows
// add a three- or four-digit number.
void tst_P24Board::stepLinesShareTheLargestSizeAtWhichBothFit_data()
{
    QTest::addColumn<int>("boardWidth");
    QTest::addColumn<QList<int>>("steps"); // first slot, operator, second slot, twice
    QTest::addColumn<bool>("shrunk");

    const QList<int> longSecond{0, OpMultiply, 1, 2, OpMultiply, 3}; // 13×13＝169, 169×13＝2197
    const QList<int> longFirst{0, OpMultiply, 1, 4, OpAdd, 3};       // 13×13＝169, 12＋13＝25
    QTest::newRow("short steps, design width") << 400 << QList<int>{3, OpAdd, 4, 2, OpAdd, 0}
                                               << false;
    QTest::newRow("long second step, narrow") << 300 << longSecond << true;
    QTest::newRow("long first step, narrow") << 300 << longFirst << true;
    QTest::newRow("long second step, window width") << 359 << longSecond << true;
}

void tst_P24Board::stepLinesShareTheLargestSizeAtWhichBothFit()
{
    QFETCH(int, boardWidth);
    QFETCH(QList<int>, steps);
    QFETCH(bool, shrunk);

    deal(4, 13, {13, 13, 13, 12});
    // The height keeps the 400:540 shape. For example 300 gives 405, and 359 gives 484 after
    // integer division.
    FBoard->resize(boardWidth, boardWidth * 540 / 400);
    step(steps[0], steps[1], steps[2]);
    step(steps[3], steps[4], steps[5]);
    QVERIFY(!stepLine(FBoard->lbExp2).isEmpty());

    // One pixel size is used for both lines and for both parts of each line, which shownFont(0)
    // and shownFont(1) report.
    const int size = FBoard->lbExp1->shownFont(0).pixelSize();
    QCOMPARE(FBoard->lbExp2->shownFont(0).pixelSize(), size);
    QCOMPARE(FBoard->lbExp1->shownFont(1).pixelSize(), size);
    QCOMPARE(FBoard->lbExp2->shownFont(1).pixelSize(), size);
    QCOMPARE(size < 24, shrunk);
    // The size must be the largest that fits. When shrunk, at least one line measured at size+1
    // with skinFont is wider than its label. When not shrunk, both lines still fit at 25.
    bool oneLargerWouldSpill = false;
    for (TMultiColorLabel *line : {FBoard->lbExp1, FBoard->lbExp2}) {
        QVERIFY(line->shownWidth() <= line->width());
        const QFont larger = skinFont(size + 1);
        oneLargerWouldSpill |= QFontMetricsF(larger).horizontalAdvance(line->text()) > line->width();
    }
    QCOMPARE(oneLargerWouldSpill, shrunk);

    // Undo empties both lines, and they go back to the full size.
    tap(FBoard->btnRegain);
    QCOMPARE(FBoard->lbExp1->shownFont(0).pixelSize(), 24);
    QCOMPARE(FBoard->lbExp2->shownFont(0).pixelSize(), 24);
}

// QTEST_MAIN creates the application object and runs every private slot as a test function, with
// init() and cleanup() around each one.
QTEST_MAIN(tst_P24Board)
#include "tst_p24board.moc"
