// The hand in play without a window: steps built from taps, the step rule and the board's
// messages, the verdict of the last step and the counters, undo, the hand locked for the
// answers, and what a hint can ask.

#include "DealtHand.h"
#include "StepNotation.h"

#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// Turns a step into notation such as "3*4=12", so the compared lines read as steps.
QString text(const TStep24& step) { return notation(step); }

// On 4 4 4 4, tapping 0 * 1 puts 16 on slot 2, 2 + 3 puts 20 on slot 5, and 5 + 4 makes 24. Digits
// are slot numbers.
const QString kSolveFours = QStringLiteral("0 * 1 2 + 3 5 + 4");

} // namespace

// Both enums are data columns, so QFETCH needs them as metatypes.
Q_DECLARE_METATYPE(TTapVerdict)
Q_DECLARE_METATYPE(TBoardMessage)

class TestP24Hand : public QObject {
    Q_OBJECT

private slots:
    void tapsBuildStepsUnderTheStepRule_data();
    void tapsBuildStepsUnderTheStepRule();
    void stepTakesItsOperandsAndShowsItsResult();
    void solveCountsTheHandOnceWithItsSeconds();
    void wrongLastResultPutsTheHandBackAndCountsNothing();
    void dealCountsAndRestartsTheSeconds();
    void aDealThatThrowsCountsNothing();
    void theDayCountsSecondsOnlyOfAnOpenHandInFront();
    void undoPutsTheDealtHandBackWhileItIsInPlay();
    void handLockedForTheAnswersCannotBePlayed();
    void hintCanAskWhatIsOnTheTable();
    void noCardSetMeansNoPlay();
};

void TestP24Hand::tapsBuildStepsUnderTheStepRule_data()
{
    QTest::addColumn<int>("cardcount");
    QTest::addColumn<int>("maxCardNumber");
    QTest::addColumn<QList<int>>("ranks");
    QTest::addColumn<QString>("taps");
    // The table column lists the open slots as slot:number, with * after the picked one. The "u"
    // and "L" taps in the rows are undo and the lock for the answers.
    QTest::addColumn<TBoardMessage>("message"); // of the last tap
    QTest::addColumn<TTapVerdict>("verdict");
    QTest::addColumn<QString>("stepText");
    QTest::addColumn<int>("chosenOperator");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("table");

    // The four cards are dealt to slots 0, 1, 3 and 4, as the dealt string shows.
    const QList<int> mixed{3, 5, 7, 2};
    const QString dealt = QStringLiteral("0:3 1:5 3:7 4:2");
    const auto noMessage = TBoardMessage::None;
    const auto twoCards = TBoardMessage::TwoCards;
    const auto numberFirst = TBoardMessage::NumberFirst;
    const auto notWhole = TBoardMessage::NotWhole;
    const auto tryAgain = TBoardMessage::TryAgain;
    const auto handOver = TBoardMessage::HandOver;
    const auto none = TTapVerdict::None;
    const auto stepDone = TTapVerdict::StepDone;

    // Picking and releasing, and the messages of taps out of order.
    QTest::newRow("operator before a number") << 4 << 10 << mixed << "+" << numberFirst << none
                                              << "" << 0 << "" << "" << dealt;
    QTest::newRow("second card before an operator")
        << 4 << 10 << mixed << "0 1" << twoCards << none << "3" << 0 << "" << ""
        << "0:3* 1:5 3:7 4:2";
    QTest::newRow("picked card tapped again is released")
        << 4 << 10 << mixed << "0 0" << noMessage << none << "3" << 0 << "" << "" << dealt;
    QTest::newRow("picked card stays while an operator is chosen")
        << 4 << 10 << mixed << "0 * 0" << noMessage << none << "3*" << OpMultiply << "" << ""
        << "0:3* 1:5 3:7 4:2";
    QTest::newRow("another operator is ignored while one is chosen")
        << 4 << 10 << mixed << "0 * +" << noMessage << none << "3*" << OpMultiply << "" << ""
        << "0:3* 1:5 3:7 4:2";
    QTest::newRow("chosen operator tapped again is released")
        << 4 << 10 << mixed << "0 * *" << noMessage << none << "3" << 0 << "" << ""
        << "0:3* 1:5 3:7 4:2";
    // With four cards, slot 2 is a result slot that is still face down. Tapping it gives no
    // message, and card 0 stays picked.
    QTest::newRow("face-down result slot takes no part")
        << 4 << 10 << mixed << "0 2" << noMessage << none << "3" << 0 << "" << ""
        << "0:3* 1:5 3:7 4:2";

    // Refused steps leave both cards open and start the step over.
    QTest::newRow("3-5 is negative") << 4 << 10 << mixed << "0 - 1" << notWhole << none << ""
                                      << 0 << "" << "" << dealt;
    // Slots 3 and 4 hold 7 and 2, and 7 / 2 is 3.5.
    QTest::newRow("7/2 is not whole") << 4 << 10 << mixed << "3 / 4" << notWhole << none << ""
                                      << 0 << "" << "" << dealt;
    // 5 - 5 puts 0 on slot 2. Then tapping 3 / 2 asks for 8 / 0, which is refused with the same
    // message as a result that is not whole.
    QTest::newRow("division by 0") << 4 << 10 << QList<int>{5, 5, 8, 3} << "0 - 1 3 / 2"
                                   << notWhole << none << "" << 0 << "5-5=0" << ""
                                   << "2:0 3:8 4:3";
    // In grade two, the three-card result slots start at 3. 3 * 4 = 12 lands there, but 12 * 2 is
    // refused even though it makes 24. The row "12*2 with J, Q, K" accepts that step when the mode
    // is not grade two.
    QTest::newRow("grade two: 3*4 then 12*2 refused")
        << 3 << 9 << QList<int>{3, 4, 2} << "0 * 1 3 * 2" << notWhole << none << "" << 0
        << "3*4=12" << "" << "2:2 3:12";

    // Accepted steps: the result on the next result slot, the step in its line.
    QTest::newRow("numbers in tap order") << 4 << 10 << mixed << "4 + 0" << noMessage << stepDone << ""
                                          << 0 << "2+3=5" << "" << "1:5 2:5 3:7";
    // A result of 0 is allowed and can be used again: 0 lands on slot 2, and 0 * 6 goes to slot 5.
    QTest::newRow("5-5 gives 0, then 0*6 gives 0")
        << 4 << 10 << QList<int>{5, 5, 6, 6} << "0 - 1 2 * 3" << noMessage << stepDone << "" << 0
        << "5-5=0" << "0*6=0" << "4:6 5:0";
    QTest::newRow("grade two: 3*4 is in the table")
        << 3 << 9 << QList<int>{3, 4, 2} << "0 * 1" << noMessage << stepDone << "" << 0 << "3*4=12"
        << "" << "2:2 3:12";
    QTest::newRow("12*2 with J, Q, K") << 4 << 13 << QList<int>{12, 2, 1, 1} << "0 * 1" << noMessage
                                       << stepDone << "" << 0 << "12*2=24" << ""
                                       << "2:24 3:1 4:1";

    // The last step: three cards end after two steps, four after three.
    QTest::newRow("three cards solved in two steps")
        << 3 << 10 << QList<int>{2, 3, 4} << "0 * 1 3 * 2" << noMessage << TTapVerdict::Solved
        << "6*4=24" << 0 << "2*3=6" << "" << "";
    QTest::newRow("four cards solved in three steps")
        << 4 << 10 << QList<int>{4, 4, 4, 4} << kSolveFours << noMessage << TTapVerdict::Solved
        << "20+4=24" << 0 << "4*4=16" << "16+4=20" << "";
    // 4 + 4 gives 8 on slot 2, 8 + 4 gives 12 on slot 5, and 12 + 4 gives 16, which is not 24. The
    // hand goes back to the dealt cards with both lines empty.
    QTest::newRow("wrong last result") << 4 << 10 << QList<int>{4, 4, 4, 4}
                                       << "0 + 1 2 + 3 5 + 4" << tryAgain
                                       << TTapVerdict::WrongResult << "" << 0 << "" << ""
                                       << "0:4 1:4 3:4 4:4";

    // After a solve the hand is over.
    QTest::newRow("solved: a greyed card") << 4 << 10 << QList<int>{4, 4, 4, 4}
                                           << kSolveFours + " 0" << handOver << none
                                           << "20+4=24" << 0 << "4*4=16" << "16+4=20" << "";
    QTest::newRow("solved: an empty result slot")
        << 4 << 10 << QList<int>{4, 4, 4, 4} << kSolveFours + " 2" << handOver << none
        << "20+4=24" << 0 << "4*4=16" << "16+4=20" << "";
    QTest::newRow("solved: an operator does nothing")
        << 4 << 10 << QList<int>{4, 4, 4, 4} << kSolveFours + " +" << noMessage << none << "20+4=24"
        << 0 << "4*4=16" << "16+4=20" << "";
    QTest::newRow("solved: no undo") << 4 << 10 << QList<int>{4, 4, 4, 4} << kSolveFours + " u"
                                     << noMessage << none << "20+4=24" << 0 << "4*4=16"
                                     << "16+4=20" << "";

    // Undo and the hand locked for the answers.
    QTest::newRow("undo after two steps and a pick")
        << 4 << 10 << mixed << "0 * 3 2 + 1 5 u" << noMessage << none << "" << 0 << "" << "" << dealt;
    QTest::newRow("locked: a card does nothing") << 4 << 10 << mixed << "L 0" << noMessage << none << ""
                                                 << 0 << "" << "" << "";
    // Locking keeps the line already played (3*7=21), and "u" then changes nothing.
    QTest::newRow("locked: no undo") << 4 << 10 << mixed << "0 * 3 L u" << noMessage << none << "" << 0
                                     << "3*7=21" << "" << "";
}

void TestP24Hand::tapsBuildStepsUnderTheStepRule()
{
    QFETCH(int, cardcount);
    QFETCH(int, maxCardNumber);
    QFETCH(QList<int>, ranks);
    QFETCH(QString, taps);
    QFETCH(TBoardMessage, message);
    QFETCH(TTapVerdict, verdict);
    QFETCH(QString, stepText);
    QFETCH(int, chosenOperator);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, table);

    TDealtHand hand(cardcount, maxCardNumber, ranks);
    const TTapAnswer answer = hand.play(taps);

    QCOMPARE(answer.message, message);
    QCOMPARE(answer.verdict, verdict);
    QCOMPARE(text(hand.hand.stepText()), stepText);
    QCOMPARE(hand.hand.chosenOperator(), chosenOperator);
    QCOMPARE(text(hand.hand.stepLine(1)), line1);
    QCOMPARE(text(hand.hand.stepLine(2)), line2);
    QCOMPARE(hand.table(), table);
}

void TestP24Hand::stepTakesItsOperandsAndShowsItsResult()
{
    // After "0 *", card 0 is drawn picked. AbcCount is 2, and abc2 holds the chosen operator.
    TDealtHand hand(4, 10, {3, 5, 7, 2});
    hand.play(QStringLiteral("0 *"));
    QVERIFY(hand.board.slotPanel(0).overlay); // picked
    QCOMPARE(hand.cards.AbcCount, 2);
    QCOMPARE(hand.cards.abc2, OpMultiply);

    // Tapping slot 3 ends the step: both operands close and show back 6 with no caption. The 21
    // lands face up on slot 2 on the blank face. AbcCount returns to 0, and ExpCount counts the
    // one step done.
    hand.play(QStringLiteral("3"));
    for (int slot : {0, 3}) {
        QCOMPARE(hand.cards.getCard(slot).CardState(), CardStateClosed);
        QCOMPARE(hand.board.slotPanel(slot).picture, 6); // face down
        QCOMPARE(hand.board.slotPanel(slot).caption, std::string());
    }
    const TAcard& result = hand.cards.getCard(2);
    QCOMPARE(result.CardSuit(), BlankFaceIndex);
    QCOMPARE(result.CardState(), CardStateOpen);
    QCOMPARE(hand.board.slotPanel(2).caption, std::string("21"));
    QCOMPARE(hand.board.slotPanel(2).picture, BlankFaceIndex);
    QCOMPARE(hand.cards.AbcCount, 0);
    QCOMPARE(hand.cards.ExpCount, 1);
    QVERIFY(hand.hand.undoAvailable());
}

// 12 ticks while the hand is open. The solve adds 1 to right (3 to 4) and the hand's 12 seconds to
// seconds (40 to 52). count stays at the one deal.
void TestP24Hand::solveCountsTheHandOnceWithItsSeconds()
{
    TDealtHand hand(4, 10, {4, 4, 4, 4});
    hand.counters.right = 3;
    hand.counters.seconds = 40;
    for (int second = 0; second < 12; ++second)
        hand.hand.tick(true);

    QCOMPARE(hand.play(kSolveFours).verdict, TTapVerdict::Solved);
    QCOMPARE(hand.counters.count, 1);
    QCOMPARE(hand.counters.right, 4);
    QCOMPARE(hand.counters.seconds, 52);
    QVERIFY(!hand.cards.canplay);
    QVERIFY(!hand.hand.undoAvailable());
    QCOMPARE(hand.cards.AbcCount, 2); // as the last step left it
    for (int slot : {0, 1, 3, 4}) {
        QCOMPARE(hand.board.slotPanel(slot).caption, std::string("4")); // face up, greyed
        QVERIFY(hand.board.slotPanel(slot).overlay);
    }

    // Taps on the finished hand count nothing more.
    hand.play(QStringLiteral("0 2 + u 5"));
    QCOMPARE(hand.counters.right, 4);
    QCOMPARE(hand.counters.seconds, 52);
}

// 4+4, 8+4, 12+4 ends at 16. A wrong last result counts nothing and puts the hand back, with undo
// still available and no steps done. The refused step remains readable as lastStep.
void TestP24Hand::wrongLastResultPutsTheHandBackAndCountsNothing()
{
    TDealtHand hand(4, 10, {4, 4, 4, 4});
    hand.hand.tick(true);
    const TTapAnswer missed = hand.play(QStringLiteral("0 + 1 2 + 3 5 + 4")); // 16
    QCOMPARE(missed, (TTapAnswer{TBoardMessage::TryAgain, TTapVerdict::WrongResult}));
    QCOMPARE(hand.counters.right, 0);
    QCOMPARE(hand.counters.seconds, 0);
    QVERIFY(hand.cards.canplay);
    QVERIFY(hand.hand.undoAvailable());
    QCOMPARE(hand.cards.ExpCount, 0);
    QCOMPARE(text(hand.hand.lastStep()), QStringLiteral("12+4=16")); // kept to be read aloud
    for (int slot : {2, 5})
        QCOMPARE(hand.board.slotPanel(slot).picture, 6);

    // The solve books both ticks since the deal, including the one before the wrong answer, so
    // seconds comes to 2.
    hand.hand.tick(true); // the clock ran on
    QCOMPARE(hand.play(kSolveFours).verdict, TTapVerdict::Solved);
    QCOMPARE(hand.counters.right, 1);
    QCOMPARE(hand.counters.seconds, 2); // the seconds since the deal
    QCOMPARE(hand.counters.count, 1);
    // The day's tally: the deal, the solve and every second on the clock.
    QCOMPARE(hand.hand.unbookedDay(), (TDayTally{1, 1, 2, 0}));
}

void TestP24Hand::dealCountsAndRestartsTheSeconds()
{
    // count starts at 7, so the deal must make it 8, and the hand's own seconds, thisSeconds,
    // start again from 0.
    THistory24 counters{7, 2, 30, 9, "Config.ini"};
    TFakeCardBoard board;
    TCards cards;
    cards.cardcount = 3;
    cards.maxCardNumber = 10;
    cards.cardinit(board);
    THandInPlay hand(counters, &cards);
    QVERIFY(!hand.undoAvailable()); // nothing dealt yet

    // Each draw d gives rank d % 13 + 1 in suit 0, so the hand is 2 3 4, dealt to slots 0 to 2.
    // cardsInPlay pairs each slot with its rank.
    TScriptedRandom random({1, 2, 3}); // 2 3 4
    hand.dealNewHand(random);
    QCOMPARE(counters.count, 8);
    QCOMPARE(counters.thisSeconds, 0);
    QVERIFY(cards.canplay);
    QVERIFY(hand.undoAvailable());
    QCOMPARE(hand.cardsInPlay(), (std::vector<TCardInPlay>{{0, 2}, {1, 3}, {2, 4}}));

    // clearCounters zeroes count, right and seconds. It leaves thisSeconds at its 1 second and the
    // day's tally at its one deal and one second.
    hand.tick(true);
    hand.clearCounters();
    QCOMPARE(counters.count, 0);
    QCOMPARE(counters.right, 0);
    QCOMPARE(counters.seconds, 0);
    QCOMPARE(counters.thisSeconds, 1);
    QCOMPARE(&hand.counters(), &counters);
    QCOMPARE(hand.unbookedDay(), (TDayTally{1, 0, 1, 0})); // clearing the counters keeps the day
}

// A deal whose draws run out throws before it counts: the counters, the day's tally and the
// seconds of the hand before it stay as they were.
void TestP24Hand::aDealThatThrowsCountsNothing()
{
    TDealtHand hand(4, 10, {4, 4, 4, 4});
    hand.hand.tick(true);
    // Draws 3 and 16 give two 4s. The third draw throws from the scripted source, in the middle of
    // the deal.
    TScriptedRandom dry({3, 16}); // two cards of four
    QVERIFY_THROWS_EXCEPTION(std::logic_error, hand.hand.dealNewHand(dry));
    QCOMPARE(hand.counters.count, 1);
    // The second from before the failed deal is still on the hand's own clock.
    QCOMPARE(hand.counters.thisSeconds, 1);
    QCOMPARE(hand.hand.unbookedDay(), (TDayTally{1, 0, 1, 0}));
}

// The hand's own seconds run as its clock ticks; the day's only while the hand is open and the
// child sees it: not off the screen, not after the solve, not once the answers are shown.
void TestP24Hand::theDayCountsSecondsOnlyOfAnOpenHandInFront()
{
    // All three ticks run the hand's seconds up to 3. The tick(false) one, when the hand is not on
    // the screen, is left out of the day's 2 seconds.
    TDealtHand hand(4, 10, {4, 4, 4, 4});
    hand.hand.tick(true);
    hand.hand.tick(false);
    hand.hand.tick(true);
    QCOMPARE(hand.counters.thisSeconds, 3);
    QCOMPARE(hand.hand.unbookedDay().seconds, 2);

    hand.play(kSolveFours);
    // A tick over the solved hand still adds to thisSeconds (4) but leaves the day at 2 seconds.
    hand.hand.tick(true); // the clock run again over a solved hand
    QCOMPARE(hand.counters.thisSeconds, 4);
    QCOMPARE(hand.hand.unbookedDay(), (TDayTally{1, 1, 2, 0}));

    // Draws 3, 16, 29 and 42 are rank 4 in suits 0 to 3. This second deal brings the day to 2
    // deals. Its tick before the lock counts as the day's third second; the tick after the lock
    // does not.
    TScriptedRandom random({3, 16, 29, 42}); // four 4s again
    hand.hand.dealNewHand(random);
    hand.hand.tick(true);
    hand.hand.lockForAnswers();
    hand.hand.tick(true);
    QCOMPARE(hand.hand.unbookedDay(), (TDayTally{2, 1, 3, 0}));
}

void TestP24Hand::undoPutsTheDealtHandBackWhileItIsInPlay()
{
    TDealtHand hand(3, 10, {2, 3, 4});
    // 2 + 3 puts 5 on slot 3, and the final 3 picks that result. The undo drops both the step and
    // the pick.
    hand.play(QStringLiteral("0 + 1 3"));
    hand.hand.undo();
    QCOMPARE(hand.table(), QStringLiteral("0:2 1:3 2:4"));
    QCOMPARE(hand.cards.AbcCount, 0);
    QCOMPARE(hand.cards.ExpCount, 0);
    QCOMPARE(text(hand.hand.stepLine(1)), QString());
    // Three cards: the result slots 3 to 5 go back to closed and show back 6.
    for (int slot : {3, 4, 5}) {
        QCOMPARE(hand.cards.getCard(slot).CardState(), CardStateClosed);
        QCOMPARE(hand.board.slotPanel(slot).picture, 6);
    }
    for (int slot : {0, 1, 2})
        QVERIFY(!hand.board.slotPanel(slot).overlay);

    // The hand plays again from the start.
    QCOMPARE(hand.play(QStringLiteral("0 * 1")).verdict, TTapVerdict::StepDone);
    QCOMPARE(hand.board.slotPanel(3).caption, std::string("6"));
}

void TestP24Hand::handLockedForTheAnswersCannotBePlayed()
{
    TDealtHand hand(4, 10, {3, 5, 7, 2});
    // 3 * 7 = 21 goes on slot 2 before the lock.
    hand.play(QStringLiteral("0 * 3"));
    hand.hand.lockForAnswers();

    // Locking is not solving: canplay stays true, but no undo is offered, and canStillReach24 is
    // false.
    QVERIFY(hand.cards.canplay); // not solved: taps on it say nothing
    QVERIFY(!hand.hand.undoAvailable());
    QVERIFY(!hand.hand.canStillReach24());
    // The dealt cards close but stay face up under the overlay, each still showing its own suit.
    for (int slot : {0, 1, 3, 4}) {
        QCOMPARE(hand.cards.getCard(slot).CardState(), CardStateClosed);
        QVERIFY(hand.board.slotPanel(slot).overlay); // greyed, face up
        QCOMPARE(hand.board.slotPanel(slot).picture, hand.cards.getCard(slot).CardSuit());
    }
    for (int slot : {2, 5})
        QCOMPARE(hand.board.slotPanel(slot).picture, 6); // the result slots face down
    // Every slot, result slots included, answers a tap with an empty TTapAnswer.
    for (int slot = 0; slot < 6; ++slot)
        QCOMPARE(hand.hand.tapCard(slot), TTapAnswer{});
    QCOMPARE(hand.counters.right, 0);
}

void TestP24Hand::hintCanAskWhatIsOnTheTable()
{
    TDealtHand hand(4, 10, {4, 4, 4, 4});
    // Four cards up to 10 is not grade two, and no card is picked at the start (-1).
    QVERIFY(!hand.hand.gradeTwo());
    QCOMPARE(hand.hand.cardCount(), 4);
    QVERIFY(hand.hand.canStillReach24());
    QCOMPARE(hand.hand.pickedSlot(), -1);
    // stepRefused only asks whether a step between two slots would be refused; it plays nothing.
    QVERIFY(!hand.hand.stepRefused(0, OpSubtract, 1)); // 4－4＝0

    // 4 - 4 puts 0 on slot 2 and leaves 4 and 4 on slots 3 and 4.
    hand.play(QStringLiteral("0 - 1")); // 0 4 4 cannot make 24
    QVERIFY(!hand.hand.canStillReach24());
    QVERIFY(hand.hand.stepRefused(3, OpDivide, 2));  // 4÷0
    QVERIFY(!hand.hand.stepRefused(2, OpDivide, 3)); // 0÷4＝0
    hand.hand.undo();
    // After the undo, 4 * 4 puts 16 on slot 2, and the tap on slot 3 leaves that card picked.
    hand.play(QStringLiteral("0 * 1 3"));                // 16 4 4, and 4 picked
    QVERIFY(hand.hand.canStillReach24());
    QCOMPARE(hand.hand.pickedSlot(), 3);
    QCOMPARE(hand.table(), QStringLiteral("2:16 3:4* 4:4"));

    // Three cards up to 9 is grade two. Here 3 * 4 = 12 is allowed, but 12 * 2 is refused, so no
    // way to 24 remains.
    TDealtHand gradeTwo(3, 9, {3, 4, 2});
    QVERIFY(gradeTwo.hand.gradeTwo());
    QCOMPARE(gradeTwo.hand.cardCount(), 3);
    gradeTwo.play(QStringLiteral("0 * 1")); // 12 2: 12×2 is outside the table
    QVERIFY(gradeTwo.hand.stepRefused(3, OpMultiply, 2));
    QVERIFY(!gradeTwo.hand.canStillReach24());
}

void TestP24Hand::noCardSetMeansNoPlay()
{
    THistory24 counters;
    // A hand built with no card set.
    THandInPlay hand(counters);
    TScriptedRandom random({});
    // A deal needs cards. It throws before anything is counted, in either the counters or the day.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, hand.dealNewHand(random));
    QCOMPARE(counters.count, 0); // a deal that cannot happen is not counted
    QCOMPARE(hand.unbookedDay().dealt, 0);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, hand.tapCard(0));
    QVERIFY(hand.cardsInPlay().empty());
    // tick still runs the hand's seconds without cards.
    hand.tick(true); // the clock needs no cards
    QCOMPARE(counters.thisSeconds, 1);

    // A new card set starts with nothing of the old hand in play.
    TDealtHand played(4, 10, {3, 5, 7, 2});
    // The hand is left in the middle of play: one step done, 21 picked and + chosen.
    played.play(QStringLiteral("0 * 3 2 +"));
    TFakeCardBoard board;
    TCards fresh;
    fresh.cardcount = 4;
    fresh.maxCardNumber = 10;
    fresh.cardinit(board);
    // setCards with a new set drops the operator, the step, the lines and the undo of the old
    // hand.
    played.hand.setCards(&fresh);
    QCOMPARE(played.hand.chosenOperator(), 0);
    QCOMPARE(text(played.hand.stepText()), QString());
    QCOMPARE(text(played.hand.stepLine(1)), QString());
    QVERIFY(!played.hand.undoAvailable());
}

// The tests create no QApplication, since only recording panels are drawn on.
QTEST_APPLESS_MAIN(TestP24Hand)
#include "tst_p24hand.moc"
