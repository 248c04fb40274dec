// A 24-point hand as the review list keeps it: the key of a dealt hand, which keys are hands a
// deal could have made, and the hand dealt again from its key.

#include "FakeCardBoard.h"
#include "ReviewHand24.h"
#include "ScriptedRandom.h"
#include "THandInPlay.h"

#include <QTest>

#include <string>
#include <string_view>

namespace {

// Converts from UTF-8, so key text and panel captions compare as Qt strings and print readably
// when a check fails.
QString text(const std::string &utf8) { return QString::fromStdString(utf8); }

// A card set in the mode of `rule`, bound to a board of its own, with the hand in play.
struct TTable {
    // The rule sets the card count and the rank limit before the cards are bound to this table's
    // own board. Every table uses the same card back index, so the back cannot make two snapshots
    // differ.
    explicit TTable(TDealRule rule)
    {
        applyDealRule(cards, rule);
        cards.cardinit(board);
        cards.setCardBackIndex(6);
    }

    // Everything the table shows and plays by: the mode, its result slots, and for each slot
    // the card's number, suit and state and what its panel shows.
    QString snapshot()
    {
        // The mode and the three result positions come first, so a hand dealt in the wrong mode
        // differs even when its cards match.
        QString shown = QStringLiteral("%1/%2 results %3,%4,%5 |")
                            .arg(cards.cardcount)
                            .arg(cards.maxCardNumber)
                            .arg(cards.tmp1position)
                            .arg(cards.tmp2position)
                            .arg(cards.tmp3position);
        // All six slots are listed. A four-card hand uses slots beyond the dealt four for step
        // results, as the test that taps slot 5 shows.
        for (int slot = 0; slot < 6; ++slot) {
            const TAcard &card = cards.getCard(slot);
            const TRecordingPanel &panel = board.slotPanel(slot);
            shown += QStringLiteral(" %1:%2:%3 [%4 %5 %6]")
                         .arg(card.CardNumber())
                         .arg(card.CardSuit())
                         .arg(card.CardState())
                         .arg(panel.picture)
                         .arg(text(panel.caption))
                         .arg(panel.overlay);
        }
        return shown;
    }

    THistory24 counters;
    TFakeCardBoard board;
    TCards cards;
    // Members are built in declaration order, so counters and cards already exist when hand is
    // constructed with references to both.
    THandInPlay hand{counters, &cards};
};

// The deck number a scripted draw gives for suit `suit` and rank `rank`.
int deckNumber(int suit, int rank) { return suit * 13 + rank - 1; }

} // namespace

// Registering the type lets QTest::addColumn<TDealRule> carry a deal rule in data rows.
Q_DECLARE_METATYPE(TDealRule)

class TestReviewHand24 : public QObject {
    Q_OBJECT

private slots:
    void keyNamesTheDealtCardsInDealtOrder();
    void keyOutlastsTheStepsAndTheAnswers();
    void noHandOnTheTableHasNoKey();
    void handDealtFromItsKeyIsTheSameHand_data();
    void handDealtFromItsKeyIsTheSameHand();
    void onlyHandsADealCouldMakeAreValid_data();
    void onlyHandsADealCouldMakeAreValid();
    void invalidKeyDealsNothing_data();
    void invalidKeyDealsNothing();
    void callerPutsItsOwnRuleBackForTheNextDeal();
};

void TestReviewHand24::keyNamesTheDealtCardsInDealtOrder()
{
    // deckNumber(0,5) = 0*13+5-1 = 4 and is written S5; deckNumber(1,3) = 15 is written H3. Suit
    // 0..3 reads S, H, C, D, and cards appear in the order drawn.
    TTable table({4, 13});
    TScriptedRandom random({deckNumber(0, 5), deckNumber(1, 3), deckNumber(2, 2), deckNumber(3, 2)});
    table.hand.dealNewHand(random);
    QCOMPARE(text(reviewKey24(table.cards)), QStringLiteral("4/13:S5,H3,C2,D2"));

    TTable grade2({3, 9});
    TScriptedRandom draws({deckNumber(3, 1), deckNumber(2, 3), deckNumber(0, 8)});
    grade2.hand.dealNewHand(draws);
    QCOMPARE(text(reviewKey24(grade2.cards)), QStringLiteral("3/9:D1,C3,S8"));
}

// The hand is listed once it is missed or given up: by then steps have put results on the
// table, or the answers have greyed it.
void TestReviewHand24::keyOutlastsTheStepsAndTheAnswers()
{
    // The key is taken once, right after the deal. Every check below compares against it while the
    // table changes under the steps.
    TTable table({4, 13});
    TScriptedRandom random({deckNumber(0, 5), deckNumber(1, 3), deckNumber(2, 2), deckNumber(3, 2)});
    table.hand.dealNewHand(random);
    const std::string key = reviewKey24(table.cards);

    table.hand.tapCard(0);
    table.hand.tapOperator(OpMultiply);
    table.hand.tapCard(1); // 5×3＝15 on slot 2
    QCOMPARE(reviewKey24(table.cards), key);
    table.hand.tapCard(2);
    table.hand.tapOperator(OpAdd);
    table.hand.tapCard(3); // 15＋2＝17 on slot 5
    table.hand.tapCard(5);
    table.hand.tapOperator(OpAdd);
    // 17+2 = 19 misses 24 and the tap reports WrongResult. Result slots now hold 15, 17 and 19,
    // yet the key still names only the four dealt cards.
    QCOMPARE(table.hand.tapCard(4).verdict, TTapVerdict::WrongResult); // 17＋2＝19
    QCOMPARE(reviewKey24(table.cards), key);
    // Locking for answers greys the hand, and the key must survive that too.
    table.hand.lockForAnswers();
    QCOMPARE(reviewKey24(table.cards), key);
}

void TestReviewHand24::noHandOnTheTableHasNoKey()
{
    TTable table({4, 10});
    // A freshly built table has dealt nothing, so its key is empty.
    QCOMPARE(reviewKey24(table.cards), std::string());

    TSeededRandom random(3);
    table.hand.dealNewHand(random);
    QVERIFY(!reviewKey24(table.cards).empty());
    // Clearing the cards takes away the key that the deal had produced.
    table.cards.cardclear();
    QCOMPARE(reviewKey24(table.cards), std::string());

    // Setting cardcount on cards that were never bound to a board is not enough to make a key.
    TCards unbound;
    unbound.cardcount = 4;
    QCOMPARE(reviewKey24(unbound), std::string());
}

void TestReviewHand24::handDealtFromItsKeyIsTheSameHand_data()
{
    QTest::addColumn<TDealRule>("rule");
    QTest::addColumn<TDealRule>("tableRule"); // the mode the second table is in before

    QTest::newRow("four cards with JQK on a grade-two table") << TDealRule{4, 13} << TDealRule{3, 9};
    QTest::newRow("four cards to 10 on a three-card table") << TDealRule{4, 10} << TDealRule{3, 13};
    QTest::newRow("three cards with JQK on a four-card table") << TDealRule{3, 13} << TDealRule{4, 10};
    QTest::newRow("three cards to 10 on a four-card table") << TDealRule{3, 10} << TDealRule{4, 13};
    QTest::newRow("grade two on a four-card table") << TDealRule{3, 9} << TDealRule{4, 13};
    QTest::newRow("grade two on a grade-two table") << TDealRule{3, 9} << TDealRule{3, 9};
}

void TestReviewHand24::handDealtFromItsKeyIsTheSameHand()
{
    QFETCH(TDealRule, rule);
    QFETCH(TDealRule, tableRule);

    // The seed is built from the rule (4 cards to 13 gives 413), so each row replays its own fixed
    // sequence of 100 deals.
    TSeededRandom random(static_cast<unsigned>(rule.cardcount * 100 + rule.maxCardNumber));
    TTable dealt(rule);
    // The second table starts in a different mode in most rows, so dealGivenHand must switch the
    // mode from the key alone.
    TTable again(tableRule);
    for (int deal = 0; deal < 100; ++deal) {
        dealt.hand.dealNewHand(random);
        const std::string key = reviewKey24(dealt.cards);
        QVERIFY2(validReviewKey24(key), key.c_str());

        const int dealtBefore = again.counters.count;
        // A tick first makes thisSeconds nonzero, so reading 0 afterwards shows that dealing the
        // given hand starts its timer over.
        again.hand.tick(true);
        QVERIFY(again.hand.dealGivenHand(key));
        QCOMPARE(reviewKey24(again.cards), key);
        // Cards, suits, states, result positions and panels must all match the table that dealt
        // the hand by chance.
        QCOMPARE(again.snapshot(), dealt.snapshot());
        // A hand dealt from its key counts as one more deal.
        QCOMPARE(again.counters.count, dealtBefore + 1);
        QCOMPARE(again.counters.thisSeconds, 0);
        QVERIFY(again.hand.isOpen());
        QVERIFY(again.cards.canplay);
        QVERIFY(again.hand.undoAvailable());
        QCOMPARE(again.hand.cardCount(), rule.cardcount);
        // The grade-two mode is the one whose rank limit is 9.
        QCOMPARE(again.hand.gradeTwo(), rule.maxCardNumber == 9);
    }
}

void TestReviewHand24::onlyHandsADealCouldMakeAreValid_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("valid");

    // Each mode a setting deals by; and the modes none does.
    QTest::newRow("four with JQK") << QByteArray("4/13:S5,H3,C2,D2") << true;
    QTest::newRow("three with JQK") << QByteArray("3/13:S13,H11,C1") << true;
    QTest::newRow("four to 10") << QByteArray("4/10:S1,H2,C3,D4") << true;
    QTest::newRow("three to 10") << QByteArray("3/10:S10,H10,C4") << true;
    QTest::newRow("grade two") << QByteArray("3/9:S3,H8,C1") << true;
    QTest::newRow("four up to 9: no setting") << QByteArray("4/9:S1,H2,C3,D4") << false;
    QTest::newRow("up to 11: no setting") << QByteArray("4/11:S1,H2,C3,D4") << false;
    QTest::newRow("two cards") << QByteArray("2/13:S12,H12") << false;
    QTest::newRow("five cards") << QByteArray("5/13:S1,H2,C3,D4,S5") << false;
    QTest::newRow("fewer cards than the count") << QByteArray("4/13:S5,H3,C2") << false;
    QTest::newRow("more cards than the count") << QByteArray("3/13:S13,H11,C1,D1") << false;

    // Ranks and cards as the deck and the mode have them.
    QTest::newRow("rank above the mode's") << QByteArray("3/9:S10,H10,C4") << false;
    QTest::newRow("rank 0") << QByteArray("4/13:S0,H6,C4,D4") << false;
    QTest::newRow("rank 14") << QByteArray("4/13:S14,H6,C4,D1") << false;
    QTest::newRow("a card twice") << QByteArray("4/13:S6,S6,H6,C6") << false;
    // A repeated rank is allowed when the suits differ; only the same suit and rank twice is
    // refused.
    QTest::newRow("one rank in four suits") << QByteArray("4/13:S6,H6,C6,D6") << true;

    // Solvable under the mode's own steps.
    QTest::newRow("no way to 24") << QByteArray("4/13:S1,H1,C1,D1") << false;
    QTest::newRow("three with no way to 24") << QByteArray("3/13:S1,H1,C1") << false;
    // 9+3 = 12, and 12×2 is refused in table mode, so the hand has no way to 24 there. With a
    // limit of 10 the same cards give (9+3)*2 = 24.
    QTest::newRow("12×2 is outside the table") << QByteArray("3/9:S9,H3,C2") << false;
    QTest::newRow("12×2 is fine to 10") << QByteArray("3/10:S9,H3,C2") << true;

    // Written one way only.
    QTest::newRow("leading zero in a rank") << QByteArray("4/13:S05,H3,C2,D2") << false;
    QTest::newRow("leading zero in the count") << QByteArray("04/13:S5,H3,C2,D2") << false;
    QTest::newRow("leading zero in the mode") << QByteArray("4/013:S5,H3,C2,D2") << false;
    QTest::newRow("lower-case suit") << QByteArray("4/13:s5,H3,C2,D2") << false;
    QTest::newRow("unknown suit") << QByteArray("4/13:X5,H3,C2,D2") << false;
    QTest::newRow("suit alone") << QByteArray("4/13:S,H3,C2,D2") << false;
    QTest::newRow("rank alone") << QByteArray("4/13:5,H3,C2,D2") << false;
    QTest::newRow("signed rank") << QByteArray("4/13:S+5,H3,C2,D2") << false;
    QTest::newRow("negative rank") << QByteArray("4/13:S-5,H3,C2,D2") << false;
    QTest::newRow("space") << QByteArray("4/13:S5, H3,C2,D2") << false;
    QTest::newRow("line end") << QByteArray("4/13:S5,H3,C2,D2\n") << false;
    // The explicit length 17 keeps the trailing NUL inside the array.
    QTest::newRow("NUL inside") << QByteArray("4/13:S5,H3,C2,D2\0", 17) << false;

    // Hostile.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("separators only") << QByteArray("/:,,,") << false;
    QTest::newRow("no cards") << QByteArray("4/13:") << false;
    QTest::newRow("no mode") << QByteArray(":S5,H3,C2,D2") << false;
    QTest::newRow("no colon") << QByteArray("4/13S5,H3,C2,D2") << false;
    QTest::newRow("trailing comma") << QByteArray("4/13:S5,H3,C2,D2,") << false;
    QTest::newRow("double comma") << QByteArray("4/13:S5,,H3,C2,D2") << false;
    QTest::newRow("second colon") << QByteArray("4/13:S5,H3,C2,D2:") << false;
    QTest::newRow("double colon") << QByteArray("4/13::S5,H3,C2,D2") << false;
    QTest::newRow("double slash") << QByteArray("4//13:S5,H3,C2,D2") << false;
    QTest::newRow("second slash") << QByteArray("4/13/13:S5,H3,C2,D2") << false;
    QTest::newRow("huge count") << QByteArray("99999999999999999999/13:S5,H3,C2,D2") << false;
    QTest::newRow("huge rank") << QByteArray("4/13:S99999999999999999999,H3,C2,D2") << false;
    QTest::newRow("other separators") << QByteArray("4/13:S5;H3;C2;D2") << false;
    QTest::newRow("a whole line of the store") << QByteArray("4/13:S5,H3,C2,D2=2026-12-17,2,1,2026-12-18")
                                               << false;
    QTest::newRow("a number-sum key") << QByteArray("L3:20:5,12,7,3,9,8") << false;
    QTest::newRow("bytes") << QByteArray("\xff\xfe/\x80:\xe2\x99\xa0" "5") << false;
}

void TestReviewHand24::onlyHandsADealCouldMakeAreValid()
{
    QFETCH(QByteArray, key);
    QFETCH(bool, valid);
    // The view is built with the array's own size, so the embedded NUL and any bytes after it
    // reach the validator instead of ending the text early.
    QCOMPARE(validReviewKey24(std::string_view(key.constData(), static_cast<std::size_t>(key.size()))),
             valid);
}

void TestReviewHand24::invalidKeyDealsNothing_data()
{
    QTest::addColumn<QByteArray>("key");
    // Cards a deal could hold, but not solvable, so this key is refused before anything is dealt.
    QTest::newRow("no way to 24, in another mode") << QByteArray("3/13:S1,H1,C1");
    QTest::newRow("malformed") << QByteArray("3/9:S3,H8,");
    QTest::newRow("empty") << QByteArray();
}

void TestReviewHand24::invalidKeyDealsNothing()
{
    QFETCH(QByteArray, key);
    TTable table({4, 10});
    TSeededRandom random(11);
    table.hand.dealNewHand(random);
    // A card picked but no step finished yet, so the checks below also show that this unfinished
    // step survives the refused key.
    table.hand.tapCard(0); // a step begun
    const QString before = table.snapshot();
    const std::string keyBefore = reviewKey24(table.cards);

    // A refused key leaves everything as it was: the table, the key, the single deal counted, and
    // the picked slot 0.
    QVERIFY(!table.hand.dealGivenHand(key.toStdString()));
    QCOMPARE(table.snapshot(), before);
    QCOMPARE(reviewKey24(table.cards), keyBefore);
    QCOMPARE(table.counters.count, 1);
    QCOMPARE(table.hand.pickedSlot(), 0);
}

// The review hand leaves the table in its mode; the practice screen puts its rule back before
// a normal deal, as it does when the options change.
void TestReviewHand24::callerPutsItsOwnRuleBackForTheNextDeal()
{
    TTable table({4, 13});
    // Dealing the review key leaves the table in that key's mode of three cards to 9.
    QVERIFY(table.hand.dealGivenHand("3/9:S3,H8,C1"));
    QCOMPARE(table.cards.cardcount, 3);
    QCOMPARE(table.cards.maxCardNumber, 9);

    // The rule is applied and the cards rebound to the board, in that order, exactly as the TTable
    // constructor does.
    applyDealRule(table.cards, {4, 13});
    table.cards.cardinit(table.board);
    TSeededRandom random(5);
    table.hand.dealNewHand(random);
    const std::string key = reviewKey24(table.cards);
    QVERIFY2(key.starts_with("4/13:") && validReviewKey24(key), key.c_str());
    // The next deal is an ordinary four-card hand to 13. The third result position is unset (-1)
    // and four cards are in play, so nothing carries over from the three-card review hand.
    QCOMPARE(table.cards.tmp3position, -1);
    QCOMPARE(table.hand.cardsInPlay().size(), std::size_t{4});
}

QTEST_APPLESS_MAIN(TestReviewHand24)
#include "tst_review_hand24.moc"
