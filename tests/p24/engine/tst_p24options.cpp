// Which options deal what: the rule on entering the practice screen (stored options) and the
// rule on confirming the setup (the check boxes as they stand).

#include "TDealOptions.h"
#include "UntPcards.h"

#include <QTest>

class TestP24Options : public QObject {
    Q_OBJECT

private slots:
    void rulesTurnOptionsIntoDeals_data();
    void rulesTurnOptionsIntoDeals();
    void ruleIsGivenToTheCardSet();
};

void TestP24Options::rulesTurnOptionsIntoDeals_data()
{
    QTest::addColumn<bool>("grade2");
    QTest::addColumn<bool>("card3");
    QTest::addColumn<bool>("cardJQK");
    QTest::addColumn<int>("entryCards");
    QTest::addColumn<int>("entryMax");
    QTest::addColumn<int>("confirmCards");
    QTest::addColumn<int>("confirmMax");
    QTest::addColumn<bool>("forced"); // grade two: "三张牌" on, "包含JQK" off, both disabled

    QTest::newRow("none") << false << false << false << 4 << 10 << 4 << 10 << false;
    QTest::newRow("three cards") << false << true << false << 3 << 10 << 3 << 10 << false;
    QTest::newRow("JQK") << false << false << true << 4 << 13 << 4 << 13 << false;
    QTest::newRow("three cards and JQK") << false << true << true << 4 << 13 << 3 << 13 << false;
    QTest::newRow("grade two") << true << false << false << 3 << 9 << 3 << 9 << true;
    QTest::newRow("grade two, three cards") << true << true << false << 3 << 9 << 3 << 9 << true;
    // Stored by hand: on entry J, Q, K win over grade two.
    QTest::newRow("grade two and JQK") << true << false << true << 4 << 13 << 3 << 9 << true;
    QTest::newRow("all three") << true << true << true << 4 << 13 << 3 << 9 << true;
}

void TestP24Options::rulesTurnOptionsIntoDeals()
{
    QFETCH(bool, grade2);
    QFETCH(bool, card3);
    QFETCH(bool, cardJQK);
    QFETCH(int, entryCards);
    QFETCH(int, entryMax);
    QFETCH(int, confirmCards);
    QFETCH(int, confirmMax);
    QFETCH(bool, forced);

    const TOptionBoxes boxes{grade2, card3, cardJQK};
    QCOMPARE(entryRule(boxes), (TDealRule{entryCards, entryMax}));

    const TConfirmedOptions confirmed = confirmRule(boxes);
    QCOMPARE(confirmed.deal, (TDealRule{confirmCards, confirmMax}));
    QCOMPARE(confirmed.disableCardOptions, forced);
    const TOptionBoxes after = forced ? TOptionBoxes{true, true, false} : boxes;
    QCOMPARE(confirmed.boxes, after);
}

void TestP24Options::ruleIsGivenToTheCardSet()
{
    TCards cards;
    applyDealRule(cards, {3, 13});
    QCOMPARE(cards.cardcount, 3);
    QCOMPARE(cards.maxCardNumber, 13);
}

QTEST_APPLESS_MAIN(TestP24Options)
#include "tst_p24options.moc"
