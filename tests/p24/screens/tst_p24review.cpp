// The review list in the 24-point practice screen: a hand worked on and left unsolved comes back
// exactly as it was dealt when 复习 (or R) starts a round, marked 复习 1/1; a hand left untouched
// never enters; a review hand solved moves up a box.

#include "P24PracticeTest.h"

#include "ReviewHand24.h"
#include "TReviewList.h"

using namespace p24test;

class tst_P24Review : public TP24PracticeTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void workedOnHandsEnterTheList_data();
    void workedOnHandsEnterTheList();
    void missedHandComesBackExactlyAsDealt();
    void solvedInReviewMovesUpABox();
    void leavingTheScreenKeepsTheMiss();

private:
    TReviewList stored() const
    {
        return readReviewList(history24->hisFile, TPracticeGame::Points24,
                              [](std::string_view key) { return validReviewKey24(key); });
    }
    // The dealt cards as the slots show them: picture and caption.
    QStringList table() const
    {
        QStringList cards;
        for (TCardSlot *card : FBoard->pnlCard)
            cards << QStringLiteral("%1:%2").arg(card->shown().picture).arg(card->shown().number);
        return cards;
    }

    TFrame24 *FBoard = nullptr;
};

void tst_P24Review::init()
{
    FApp = std::make_unique<TAppFixture>();
    enter();
    FBoard = FScreen->board();
    setMode(FScreen, 4, 10);
}

void tst_P24Review::cleanup() { leave(); }

void tst_P24Review::workedOnHandsEnterTheList_data()
{
    QTest::addColumn<QString>("play");
    QTest::addColumn<bool>("listed");
    QTest::newRow("untouched") << "" << false;
    QTest::newRow("a pick") << "pick" << true;
    QTest::newRow("a hint") << "hint" << true;
    QTest::newRow("the answers") << "answers" << true;
    QTest::newRow("solved") << "solve" << false;
}

void tst_P24Review::workedOnHandsEnterTheList()
{
    QFETCH(QString, play);
    QFETCH(bool, listed);
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    const std::string key = reviewKey24(*FScreen->cards());
    if (play == QLatin1String("pick"))
        tapCard(FBoard, 0);
    else if (play == QLatin1String("hint"))
        tap(FScreen->btnHint);
    else if (play == QLatin1String("answers")) {
        tap(FScreen->btnShowAnswer);
        tap(FScreen->btnShowAnswer);
    } else if (play == QLatin1String("solve"))
        solveFourFours();
    dealWithNewHand(FScreen, *FDeals, {1, 2, 3, 4});

    const TReviewList list = stored();
    QCOMPARE(list.hands.size(), size_t(listed));
    if (listed) {
        QCOMPARE(list.hands[0].hand, key);
        QCOMPARE(list.hands[0].box, 1);
        QCOMPARE(list.hands[0].due, localToday());
        QVERIFY(FScreen->btnReview->isVisible());
        QCOMPARE(FScreen->btnReview->text(), QStringLiteral("复习 1"));
    } else {
        QVERIFY(FScreen->btnReview->isHidden());
    }
}

void tst_P24Review::missedHandComesBackExactlyAsDealt()
{
    setMode(FScreen, 3, 13);
    dealWithNewHand(FScreen, *FDeals, {13, 8, 3});
    const QStringList dealt = table();
    tapCard(FBoard, 0);
    setMode(FScreen, 4, 10); // the settings changed meanwhile
    dealWithNewHand(FScreen, *FDeals, {1, 2, 3, 4});
    QCOMPARE(stored().hands.size(), size_t(1));
    const int dealtBefore = history24->count;

    QTest::keyClick(&FApp->window(), Qt::Key_R);
    QCOMPARE(table(), dealt);
    QCOMPARE(FScreen->btnReview->text(), QStringLiteral("复习 1/1"));
    QCOMPARE(history24->count, dealtBefore + 1); // counted like any hand

    // The round over, the normal deal goes on in the settings' mode.
    dealWithNewHand(FScreen, *FDeals, {1, 2, 3, 4});
    QCOMPARE(FScreen->cards()->cardcount, 4);
    QCOMPARE(FBoard->pnlCard[0]->shown().number, QStringLiteral("1"));
    // Missed again (the review hand was left untouched: it stays as it was).
    QCOMPARE(stored().hands.size(), size_t(1));
    QCOMPARE(stored().hands[0].box, 1);
}

void tst_P24Review::solvedInReviewMovesUpABox()
{
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    tapCard(FBoard, 0);
    dealWithNewHand(FScreen, *FDeals, {1, 2, 3, 4});
    FDeals->script({0}); // the success picture
    tap(FScreen->btnReview);
    solveFourFours();

    const TReviewList list = stored();
    QCOMPARE(list.hands.size(), size_t(1));
    QCOMPARE(list.hands[0].box, 2);
    QCOMPARE(list.hands[0].due, TDate(std::chrono::sys_days(localToday()) + std::chrono::days(1)));
    QCOMPARE(list.hands[0].misses, 1);
    dealWithNewHand(FScreen, *FDeals, {1, 2, 3, 4});
    QVERIFY(FScreen->btnReview->isHidden()); // nothing due today any more
}

void tst_P24Review::leavingTheScreenKeepsTheMiss()
{
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    tapCard(FBoard, 0);
    tap(FScreen->btnBack);
    QCOMPARE(stored().hands.size(), size_t(1));
    QCOMPARE(stored().hands[0].misses, 1);
}

QTEST_MAIN(tst_P24Review)
#include "tst_p24review.moc"
