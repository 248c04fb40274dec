// Dealing: properties over many seeded deals, and scripted deals draw by draw.

#include "FakeCardBoard.h"
#include "ScriptedRandom.h"
#include "UntPcards.h"

#include <QTest>

#include <set>
#include <string>
#include <utility>

namespace {

// Each row runs seeds 1 to 400. Each seed builds a fresh TSeededRandom, so every deal repeats
// exactly from run to run.
constexpr int DealsPerMode = 400;

struct Table {
    // cardcount and maxCardNumber are set before cardinit. Back 7 is the back that
    // seededDealsKeepTheRules expects on the slots no card is dealt to.
    Table(int cardcount, int maxCardNumber, int back = 7)
    {
        cards.cardcount = cardcount;
        cards.maxCardNumber = maxCardNumber;
        cards.cardinit(board);
        cards.setCardBackIndex(back);
    }

    TFakeCardBoard board;
    TCards cards;
};

} // namespace

class TestP24Deal : public QObject {
    Q_OBJECT

private slots:
    void seededDealsKeepTheRules_data();
    void seededDealsKeepTheRules();
    void scriptedDealRedrawsRejectedHandFromScratch_data();
    void scriptedDealRedrawsRejectedHandFromScratch();
    void dealRefusesOptionsItCannotDeal_data();
    void dealRefusesOptionsItCannotDeal();
    void dealNeedsBoundCards();
    void clockRandomStaysInRange();
};

void TestP24Deal::seededDealsKeepTheRules_data()
{
    QTest::addColumn<int>("cardcount");
    QTest::addColumn<int>("maxCardNumber");

    QTest::newRow("four cards up to 13") << 4 << 13;
    QTest::newRow("four cards up to 10") << 4 << 10;
    QTest::newRow("three cards up to 10") << 3 << 10;
    QTest::newRow("three cards up to 13") << 3 << 13;
    QTest::newRow("three cards up to 9, grade two") << 3 << 9;
}

void TestP24Deal::seededDealsKeepTheRules()
{
    QFETCH(int, cardcount);
    QFETCH(int, maxCardNumber);

    Table table(cardcount, maxCardNumber);
    TCards& cards = table.cards;
    // Four cards are dealt around the result slots 2 and 5. Three cards fill slots 0 to 2.
    const std::set<int> dealtSlots = cardcount == 4 ? std::set<int>{0, 1, 3, 4} : std::set<int>{0, 1, 2};
    int highestRank = 0;

    for (unsigned seed = 1; seed <= DealsPerMode; ++seed) {
        TSeededRandom random(seed);
        // The counters are set to non-zero values and canplay to false, so the test sees deal
        // reset them.
        cards.AbcCount = 2;
        cards.ExpCount = 1;
        cards.canplay = false;
        cards.deal(random);

        // deal reseeds from the clock once per deal. TSeededRandom only counts the reseed, so the
        // draws still follow the seed.
        QCOMPARE(random.reseeds, 1);
        QVERIFY(cards.canplay);
        QCOMPARE(cards.AbcCount, 0);
        QCOMPARE(cards.ExpCount, 0);
        QVERIFY(cards.chkCanP24(cardcount));

        std::set<std::pair<int, int>> dealtCards; // (rank, suit)
        // Deal positions run from 1 to cardcount, as dealtSlot and CardTempNum are read from 1.
        for (int p = 1; p <= cardcount; ++p) {
            const int slot = cards.dealtSlot(p);
            QVERIFY(dealtSlots.count(slot) == 1);
            const TAcard& card = cards.getCard(slot);
            QCOMPARE(card.CardNumber(), cards.CardTempNum[static_cast<std::size_t>(p)]);
            QVERIFY(card.CardNumber() >= 1 && card.CardNumber() <= maxCardNumber);
            QVERIFY(card.CardSuit() >= 0 && card.CardSuit() <= 3);
            dealtCards.insert({card.CardNumber(), card.CardSuit()});
            highestRank = std::max(highestRank, card.CardNumber());
        }
        // The (rank, suit) pairs are collected in a set, so a size below cardcount would mean that
        // a card was dealt twice in one hand.
        QCOMPARE(static_cast<int>(dealtCards.size()), cardcount);

        for (int slot = 0; slot < 6; ++slot) {
            if (dealtSlots.count(slot) == 1)
                continue;
            const TAcard& card = cards.getCard(slot);
            QCOMPARE(card.CardSuit(), 7);
            QCOMPARE(card.CardState(), CardStateClosed);
            QCOMPARE(table.board.slotPanel(slot).picture, 7);
            QCOMPARE(table.board.slotPanel(slot).caption, std::string());
        }
    }
    // Over the 400 deals the top rank must show up, so the limit counts as inclusive.
    QCOMPARE(highestRank, maxCardNumber); // the top rank does get dealt
}

void TestP24Deal::scriptedDealRedrawsRejectedHandFromScratch_data()
{
    QTest::addColumn<int>("cardcount");
    QTest::addColumn<int>("maxCardNumber");
    QTest::addColumn<QList<int>>("draws"); // deck numbers: rank = d % 13 + 1, suit = d / 13
    QTest::addColumn<QList<int>>("ranks");
    QTest::addColumn<QList<int>>("suits");
    QTest::addColumn<QList<int>>("dealtSlots");

    // 12 is a king (above 10) and is drawn again; the second 2 repeats the
    // 3 of spades; 3 3 8 8 cannot make 24, so the whole hand goes, and the
    // 3 of spades may come again in the new hand.
    QTest::newRow("four cards")
        << 4 << 10 << QList<int>{12, 2, 2, 15, 7, 20, /* new hand */ 2, 2, 13, 27, 42}
        << QList<int>{3, 1, 2, 4} << QList<int>{0, 1, 2, 3} << QList<int>{0, 1, 3, 4};
    // 1 1 1 cannot make 24; 9 is a 10, above the grade-two limit.
    QTest::newRow("three cards, grade two")
        << 3 << 9 << QList<int>{0, 13, 26, /* new hand */ 9, 1, 15, 29}
        << QList<int>{2, 3, 4} << QList<int>{0, 1, 2} << QList<int>{0, 1, 2};
}

// In the four-card row, draw 12 gives rank 13, which is above 10, so it is drawn again. Draws 2,
// 15, 7 and 20 give 3♠0, 3♠1, 8♠0 and 8♠1, with the repeated 2 skipped, and 3 3 8 8 is refused.
// The new hand draws 2, then 2 again (a repeat), then 13, 27 and 42, which gives ranks 3 1 2 4 in
// suits 0 to 3.
void TestP24Deal::scriptedDealRedrawsRejectedHandFromScratch()
{
    QFETCH(int, cardcount);
    QFETCH(int, maxCardNumber);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, ranks);
    QFETCH(QList<int>, suits);
    QFETCH(QList<int>, dealtSlots);

    Table table(cardcount, maxCardNumber);
    TScriptedRandom random(std::vector<int>(draws.begin(), draws.end()));
    table.cards.deal(random);

    QVERIFY(random.allUsed());
    QCOMPARE(random.reseeds, 1);
    // Every draw, including those of a refused hand, asks for a card from the whole 52-card deck.
    QCOMPARE(random.askedRanges, std::vector<int>(static_cast<std::size_t>(draws.size()), 52));
    for (int p = 1; p <= cardcount; ++p) {
        QCOMPARE(table.cards.CardTempNum[static_cast<std::size_t>(p)], ranks[p - 1]);
        const TAcard& card = table.cards.getCard(dealtSlots[p - 1]);
        QCOMPARE(card.CardNumber(), ranks[p - 1]);
        QCOMPARE(card.CardSuit(), suits[p - 1]);
    }
}

void TestP24Deal::dealRefusesOptionsItCannotDeal_data()
{
    QTest::addColumn<int>("cardcount");
    QTest::addColumn<int>("maxCardNumber");

    // Card counts and rank limits just outside those the other tests deal with must be refused.
    QTest::newRow("no card count") << 0 << 10;
    QTest::newRow("five cards") << 5 << 10;
    QTest::newRow("ranks up to 8") << 4 << 8;
    QTest::newRow("ranks up to 14") << 4 << 14;
}

void TestP24Deal::dealRefusesOptionsItCannotDeal()
{
    QFETCH(int, cardcount);
    QFETCH(int, maxCardNumber);

    Table table(4, 10);
    table.cards.cardcount = cardcount;
    table.cards.maxCardNumber = maxCardNumber;
    TScriptedRandom random({});
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, table.cards.deal(random));
    // No reseed is counted and the empty script is never drawn from, so the options are checked
    // before the deal starts.
    QCOMPARE(random.reseeds, 0);
}

// Cards never bound by cardinit cannot be dealt. Note that std::logic_error here also accepts
// subclasses such as std::invalid_argument.
void TestP24Deal::dealNeedsBoundCards()
{
    TCards cards;
    cards.cardcount = 4;
    cards.maxCardNumber = 10;
    TScriptedRandom random({});
    QVERIFY_THROWS_EXCEPTION(std::logic_error, cards.deal(random));
}

void TestP24Deal::clockRandomStaysInRange()
{
    TClockRandom random;
    std::set<int> seen;
    // 2000 draws must stay within 0 to 51 and reach all 52 values. A range of 1 gives 0, and a
    // range of 0 throws.
    for (int i = 0; i < 2000; ++i) {
        const int d = random.uniform(52);
        QVERIFY(d >= 0 && d < 52);
        seen.insert(d);
    }
    QCOMPARE(static_cast<int>(seen.size()), 52);
    QCOMPARE(random.uniform(1), 0);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, random.uniform(0));

    // One real clock deal must still give a hand that can make 24.
    Table table(4, 13);
    table.cards.deal(random);
    QVERIFY(table.cards.chkCanP24(4));
}

QTEST_APPLESS_MAIN(TestP24Deal)
#include "tst_p24deal.moc"
