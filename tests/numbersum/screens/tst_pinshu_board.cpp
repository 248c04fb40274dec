/*
 * Tests of the number-sum board on the practice screen. Each test builds a fresh application
 * fixture, installs a random source so the deal is known, enters the practice screen, then drives
 * the board with taps and by calling the verdict timer's slot directly. The verdict is read from
 * imgResult's image index (0 the tick, 1 the cross, -1 none), from the mask's fill and from
 * pinshu's canplay flag. The counters are read from historyPs and from the store.
 * targetFontFollowsTheWidth builds a bare board on its own puzzle and counters instead of the
 * screen's.
 */
#include "tests/numbersum/screens/PinshuScreens.h"
#include "tests/p24/engine/ScriptedRandom.h"
#include "tests/support/TAppFixture.h"

#include "CuePlayer.h"
#include "Hint.h"

#include <QFile>

#include <memory>

using namespace PinshuScreens;
using TInts = std::vector<int>;
// Lets a vector of 1-based card positions be a QTest data column.
Q_DECLARE_METATYPE(TInts)

class TestPinshuBoard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anySetReachingTheTargetIsRight_data();
    void anySetReachingTheTargetIsRight();
    void releasingACardLowersTheSum();
    void overshootClosesForTheDisplayThenReopensTheSameCards();
    void smallerLevelsLeaveTheLastCardsBlank_data();
    void smallerLevelsLeaveTheLastCardsBlank();
    void maskTapHintsOnlyWhileClosed();
    void soundFollowsTheSettingAndTheFile_data();
    void soundFollowsTheSettingAndTheFile();
    void targetFontFollowsTheWidth_data();
    void targetFontFollowsTheWidth();

private:
    // The scripted source is kept in FRandom so it outlives every draw the screen makes, up to
    // cleanup.
    TFramePinshu *enterWithDeals(const std::vector<int> &draws);
    QStringList captions(TFramePinshu *board) const;

    std::unique_ptr<TAppFixture> FApp;
    // Owned here, handed to the game as a raw pointer; cleanup detaches it before freeing it.
    std::unique_ptr<TRandomSource> FRandom;
};

void TestPinshuBoard::init() { FApp = std::make_unique<TAppFixture>(); }

void TestPinshuBoard::cleanup()
{
    // The fixture goes first, then the source is detached, then freed; freeing it before the
    // detach would leave the game holding a pointer to a destroyed source.
    FApp.reset();
    setPinshuRandomSource(nullptr);
    FRandom.reset();
}

TFramePinshu *TestPinshuBoard::enterWithDeals(const std::vector<int> &draws)
{
    FRandom = std::make_unique<TScriptedRandom>(draws);
    setPinshuRandomSource(FRandom.get());
    return showPractice()->board();
}

// Captions in board order, card1 to card6, so a whole deal can be compared at once.
QStringList TestPinshuBoard::captions(TFramePinshu *board) const
{
    return {board->card1->text(), board->card2->text(), board->card3->text(),
            board->card4->text(), board->card5->text(), board->card6->text()};
}

void TestPinshuBoard::anySetReachingTheTargetIsRight_data()
{
    QTest::addColumn<TInts>("cards");
    // Positions are 1-based: card1 5, card3 7 and card6 8 make 20; card2 12 with card6 8 makes 20;
    // card1 5, card2 12 and card4 3 make 20.
    QTest::newRow("the set the target was made of: 5+7+8") << TInts{1, 3, 6};
    QTest::newRow("another pair: 12+8") << TInts{2, 6};
    QTest::newRow("another triple: 5+12+3") << TInts{1, 2, 4};
}

void TestPinshuBoard::anySetReachingTheTargetIsRight()
{
    QFETCH(TInts, cards);
    TFramePinshu *board = enterWithDeals(level3Deal());
    QCOMPARE(board->pnlSum->caption(), QStringLiteral("20"));
    QVERIFY(PlayPinshuFrame->TimerTime->isEnabled());

    TSkinButton *const buttons[] = {board->card1, board->card2, board->card3,
                                    board->card4, board->card5, board->card6};
    // The index is checked before every tap, so a verdict may appear only on the tap that reaches
    // 20, never on a partial sum.
    for (int card : cards) {
        QCOMPARE(board->imgResult->imageIndex(), -1); // no verdict below the target
        tap(buttons[card - 1]);
    }

    // On the reaching tap the board closes under the drawn mask, the screen's clock stops and the
    // display timer is set to 800 ms.
    QCOMPARE(board->imgResult->imageIndex(), 0);
    QVERIFY(!pinshu->canplay);
    QVERIFY(board->pnlMask->isFillDrawn());
    QVERIFY(!PlayPinshuFrame->TimerTime->isEnabled());
    QCOMPARE(board->TimerShowResult->interval(), 800);

    // Ending the display clears the verdict and stops its timer; the right answer is then counted
    // once, both in memory and in the store.
    endVerdictDisplay(board);
    QCOMPARE(board->imgResult->imageIndex(), -1);
    QVERIFY(!board->TimerShowResult->isEnabled());
    QCOMPARE(historyPs->right, 1);
    QCOMPARE(storedCounters().right, 1);
    QVERIFY(!pinshu->canplay); // without automatic next puzzle it waits for 换 牌
    // The last card tapped keeps its pushed look after the verdict.
    QVERIFY(buttons[cards.back() - 1]->isPushed()); // the cards keep their pushed look
}

void TestPinshuBoard::releasingACardLowersTheSum()
{
    TFramePinshu *board = enterWithDeals(level3Deal());
    tap(board->card2);
    tap(board->card4);
    // card2 12 plus card4 3 gives 15.
    QCOMPARE(selectedSum(), 12 + 3);
    tap(board->card2);
    QVERIFY(!board->card2->isPushed());
    QCOMPARE(selectedSum(), 3);
    // Index 1 is card2 counted from zero; releasing it clears its selection, leaving 3.
    QCOMPARE(pinshu->cardselected[1], 0);
    QCOMPARE(board->imgResult->imageIndex(), -1);
    QVERIFY(pinshu->canplay);
    QVERIFY(!board->TimerShowResult->isEnabled());
}

void TestPinshuBoard::overshootClosesForTheDisplayThenReopensTheSameCards()
{
    TFramePinshu *board = enterWithDeals(level3Deal());
    const QStringList dealt = captions(board);
    tap(board->card2);
    tap(board->card5); // 12 + 9 = 21, past 20

    // 12 + 9 = 21 gives the cross; unlike a right answer, the screen's clock keeps running.
    QCOMPARE(board->imgResult->imageIndex(), 1);
    QVERIFY(!pinshu->canplay);
    QVERIFY(board->pnlMask->isFillDrawn());
    QVERIFY(board->card2->isPushed()); // the pushed look stays under the mask
    QVERIFY(PlayPinshuFrame->TimerTime->isEnabled());
    // The closed mask lies over the cards and takes the taps.
    const QPoint cardCentre = board->card3->mapTo(board->pnlCards, board->card3->rect().center());
    // childAt at card3's centre returns the mask while the board is closed and card3 once it
    // reopens, so the mask covers the cards rather than only disabling them.
    QCOMPARE(board->pnlCards->childAt(cardCentre), board->pnlMask);

    // After the wrong display, the same cards come back unpushed, the sum is 0 and nothing counts
    // as right.
    endVerdictDisplay(board);
    QVERIFY(pinshu->canplay);
    QVERIFY(!board->pnlMask->isFillDrawn());
    QCOMPARE(captions(board), dealt);
    QVERIFY(!board->card2->isPushed() && !board->card5->isPushed());
    QCOMPARE(selectedSum(), 0);
    QCOMPARE(board->imgResult->imageIndex(), -1);
    QCOMPARE(board->pnlCards->childAt(cardCentre), board->card3);
    QVERIFY(PlayPinshuFrame->TimerTime->isEnabled());
    QCOMPARE(historyPs->right, 0);
}

void TestPinshuBoard::smallerLevelsLeaveTheLastCardsBlank_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("cardsInPlay");
    // Each level maps to the number of cards in play: level 1 to 4, level 2 to 5, level 4 to 6.
    QTest::newRow("level 1") << 1 << 4;
    QTest::newRow("level 2") << 2 << 5;
    QTest::newRow("level 4") << 4 << 6;
}

void TestPinshuBoard::smallerLevelsLeaveTheLastCardsBlank()
{
    QFETCH(int, level);
    QFETCH(int, cardsInPlay);
    // The level is written to the setup before the screen is shown; a seeded source deals, so the
    // captions are checked against pinshu->getCard rather than against fixed numbers.
    writeSetupPs(history24->hisFile, TSetupPs{level, true, false});
    FRandom = std::make_unique<TSeededRandom>(7u);
    setPinshuRandomSource(FRandom.get());
    TFramePinshu *board = showPractice()->board();

    const QStringList shown = captions(board);
    TSkinButton *const buttons[] = {board->card1, board->card2, board->card3,
                                    board->card4, board->card5, board->card6};
    for (int position = 0; position < 6; ++position) {
        const bool inPlay = position < cardsInPlay;
        QCOMPARE(buttons[position]->isEnabled(), inPlay);
        QCOMPARE(shown[position].isEmpty(), !inPlay);
        if (inPlay)
            QCOMPARE(shown[position].toInt(), pinshu->getCard(position));
    }
    // card6 is pushed only when six cards are in play; with fewer it is disabled and the tap does
    // nothing.
    tap(board->card6);
    QCOMPARE(board->card6->isPushed(), cardsInPlay == 6);
}

void TestPinshuBoard::maskTapHintsOnlyWhileClosed()
{
    TFramePinshu *board = enterWithDeals(level3Deal());
    const QPoint betweenCards(3, 3);
    // A tap on the open mask at (3, 3) raises no hint.
    QTest::mouseClick(board->pnlMask, Qt::LeftButton, {}, betweenCards);
    QVERIFY(board->findChildren<THint *>().isEmpty());

    tap(board->card2);
    tap(board->card5); // overshoot: closed while the cross shows
    // After the overshoot closes the board, the same tap raises exactly one hint with the
    // finished-puzzle text.
    QTest::mouseClick(board->pnlMask, Qt::LeftButton, {}, betweenCards);
    const QList<THint *> hints = board->findChildren<THint *>();
    QCOMPARE(hints.size(), 1);
    QCOMPARE(hints.first()->text(), QStringLiteral("本题已结束，请换牌!"));
}

void TestPinshuBoard::soundFollowsTheSettingAndTheFile_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("played");
    QTest::newRow("right, sound on") << true << true << true << QStringLiteral("OK.mp3");
    QTest::newRow("wrong, sound on") << true << true << false << QStringLiteral("error.mp3");
    QTest::newRow("sound off") << false << true << true << QString();
    QTest::newRow("file missing") << true << false << false << QString();
}

void TestPinshuBoard::soundFollowsTheSettingAndTheFile()
{
    QFETCH(bool, soundOn);
    QFETCH(bool, fileThere);
    QFETCH(bool, right);
    QFETCH(QString, played);
    // Opening each file WriteOnly creates it empty in the program folder; in the file-missing row
    // neither sound exists.
    if (fileThere) {
        for (const QString &name : {QStringLiteral("OK.mp3"), QStringLiteral("error.mp3")}) {
            QFile sound(FApp->programFile(name));
            QVERIFY(sound.open(QIODevice::WriteOnly));
        }
    }
    TFramePinshu *board = enterWithDeals(level3Deal());
    pinshu->isPlayVoice = soundOn;
    // From here any warning fails the row, so the missing-file and sound-off rows must also pass
    // without a logged warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    tap(board->card2);
    // card6 makes 12 + 8 = 20 (right); card5 makes 12 + 9 = 21 (wrong).
    tap(right ? board->card6 : board->card5);

    const QString source = frmMain->cuePlayer()->source();
    if (played.isEmpty())
        QVERIFY(source.isEmpty());
    else
        QCOMPARE(source, FApp->programFile(played));
}

void TestPinshuBoard::targetFontFollowsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("targetPixels");
    // The expected size is the width divided by 6, with the width held between 360 and 540: 300 is
    // raised to 360 and gives 60, 450 gives 75, and 700 is lowered to 540 and gives 90.
    QTest::newRow("narrower than 360") << 300 << 60;
    QTest::newRow("360") << 360 << 60;
    QTest::newRow("450") << 450 << 75;
    QTest::newRow("540") << 540 << 90;
    QTest::newRow("wider than 540") << 700 << 90;
}

void TestPinshuBoard::targetFontFollowsTheWidth()
{
    QFETCH(int, width);
    QFETCH(int, targetPixels);
    TPinshu puzzle;
    THistory24 counters;
    // A standalone board on its own puzzle and counters, outside the practice screen.
    TPuzzleInPlay play(puzzle, counters);
    TFramePinshu board(play, nullptr);
    board.show();
    board.resize(width, 584);
    QCOMPARE(board.pnlSum->captionFont().pixelSize(), targetPixels);
    // The card font is half the card's width.
    QCOMPARE(board.card1_Material->look().font.pixelSize(), board.card1->width() / 2);
    // At width 367 a card must be wider than 80 pixels; the bound scales in proportion to the
    // width.
    QVERIFY(board.card1->width() > 80 * width / 367); // the cards grow with the board
}

QTEST_MAIN(TestPinshuBoard)
#include "tst_pinshu_board.moc"
