// The card slot and the card set's own operations, seen through recording panels.

#include "FakeCardBoard.h"
#include "UntPcards.h"

#include <QTest>

#include <climits>
#include <string>

namespace {

// Picks which one of the four TAcard display calls cardDisplayOperations makes. It is registered
// as a metatype further down so that it can be a data column.
enum CardOp { ShowCard, ReShowCard, GrayCard, HindCard };

// A card set bound to a fake board, in the given mode, with back 5.
struct BoundCards {
    // cardcount must be set before cardinit, because cardinit places the result slots by it. With
    // 4, the result slots are 2 and 5. With 3, they are 3, 4 and 5. The back is chosen after
    // binding, so every card starts with back 5.
    explicit BoundCards(int cardcount)
    {
        cards.cardcount = cardcount;
        cards.cardinit(board);
        cards.setCardBackIndex(5);
    }

    // With four cards tmp3position is -1, which no slot from 0 to 5 can equal, so only slots 2 and
    // 5 count as result slots.
    bool isResultSlot(int slot) const
    {
        return slot == cards.tmp1position || slot == cards.tmp2position || slot == cards.tmp3position;
    }

    // board is declared before cards, so cards is destroyed first and no card outlives the panels
    // it was bound to.
    TFakeCardBoard board;
    TCards cards;
};

// Puts a dealt-looking hand on the set: slot s holds number s + 1 in suit s % 4,
// result slots hold the back; all cards closed.
void putHand(BoundCards& bound)
{
    // Slot 3 gets number 4 and suit 3. With four cards, slot 2 still gets number 3 but takes the
    // back, 5, as its suit. Only the card values change; nothing is drawn on the panels.
    for (int slot = 0; slot < 6; ++slot) {
        TAcard& card = bound.cards.getCard(slot);
        card.setCardNumber(slot + 1);
        card.setCardSuit(bound.isResultSlot(slot) ? bound.cards.CardBackIndex() : slot % 4);
        card.setCardState(CardStateClosed);
    }
}

} // namespace

// Needed so that QFETCH can read the CardOp column.
Q_DECLARE_METATYPE(CardOp)

class TestP24Cards : public QObject {
    Q_OBJECT

private slots:
    void cardDisplayOperations_data();
    void cardDisplayOperations();
    void cardinitBindsSlotsToPanelsByName();
    void cardinitAgainOnlyMovesResultSlots();
    void cardinitWithMissingPanelBindsNothing();
    void getCardOutsideTheSlotsThrows_data();
    void getCardOutsideTheSlotsThrows();
    void cardclearZeroesAndClosesWithoutRedrawing();
    void stateOperationsResetTheStep();
    void showallLeavesResultSlotsFaceDown_data();
    void showallLeavesResultSlotsFaceDown();
    void showGrayAllGreysDealtCards_data();
    void showGrayAllGreysDealtCards();
    void setCardBackIndexChangesOnlyTheNextHiding();
    void cardBackOutsideTheBacksIsTheFirstBack_data();
    void cardBackOutsideTheBacksIsTheFirstBack();
    void backChosenBeforeBindingReachesTheCards();
};

// Every row starts from a card numbered 12, in suit 3, with back 7, in state picked, on an
// untouched panel. -1 and "untouched" are TRecordingPanel's own defaults, so they mean that the
// call never set the picture or the caption.
void TestP24Cards::cardDisplayOperations_data()
{
    QTest::addColumn<CardOp>("op");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<int>("state");

    // The card: number 12, suit 3, back 7, state picked; the panel untouched.
    QTest::newRow("showCard") << ShowCard << 3 << "12" << false << CardStateOpen;
    QTest::newRow("reShowCard keeps the state") << ReShowCard << 3 << "12" << false << CardStatePicked;
    // GrayCard neither changes the state nor touches the picture or caption. Its only mark is the
    // overlay.
    QTest::newRow("GrayCard only draws the overlay") << GrayCard << -1 << "untouched" << true << CardStatePicked;
    QTest::newRow("HindCard shows the back") << HindCard << 7 << "" << false << CardStateClosed;
}

void TestP24Cards::cardDisplayOperations()
{
    QFETCH(CardOp, op);
    QFETCH(int, picture);
    QFETCH(QString, caption);
    QFETCH(bool, overlay);
    QFETCH(int, state);

    TRecordingPanel panel;
    panel.overlay = !overlay; // so a missing overlay call shows
    // A card bound straight to one panel, with no board in between.
    TAcard card(panel);
    card.setCardNumber(12);
    card.setCardSuit(3);
    card.setBackIndex(7);
    card.setCardState(CardStatePicked);

    switch (op) {
    case ShowCard: card.showCard(); break;
    case ReShowCard: card.reShowCard(); break;
    case GrayCard: card.GrayCard(); break;
    case HindCard: card.HindCard(); break;
    }

    QCOMPARE(panel.picture, picture);
    QCOMPARE(QString::fromStdString(panel.caption), caption);
    QCOMPARE(panel.overlay, overlay);
    QCOMPARE(card.CardState(), state);
    // None of the four operations may change the card's number or suit.
    QCOMPARE(card.CardNumber(), 12);
    QCOMPARE(card.CardSuit(), 3);
}

void TestP24Cards::cardinitBindsSlotsToPanelsByName()
{
    // Near-miss names must not be taken for card panels.
    TFakeCardBoard board({"pnlcard1", "pnlCard01", "pnlCard7", "pnlCard1", "pnlCard2", "pnlCard3", "pnlCard4",
                          "pnlCard5", "pnlCard6"});
    TCards cards;
    cards.cardcount = 4;
    cards.cardinit(board);

    // Four cards put the result slots at 2 and 5, with no third result slot.
    QCOMPARE(cards.tmp1position, 2);
    QCOMPARE(cards.tmp2position, 5);
    QCOMPARE(cards.tmp3position, -1);
    for (int slot = 0; slot < 6; ++slot) {
        TAcard& card = cards.getCard(slot);
        QCOMPARE(card.CardNumber(), 0);
        QCOMPARE(card.CardSuit(), 0);
        QCOMPARE(card.CardState(), CardStateClosed);
        // Each slot gets its own number, 40 to 45. Slot 0 must show "40" on pnlCard1, so a slot
        // bound to a near-miss name or to a neighbour would show the wrong caption.
        card.setCardNumber(40 + slot);
        card.reShowCard();
        QCOMPARE(board.slotPanel(slot).caption, std::to_string(40 + slot));
    }
}

// A second cardinit on a bound set only moves the result slots. It looks up no panels, and each
// slot keeps the same TAcard object with its number, suit, state and back. Going from 4 cards to 3
// moves the result slots from 2 and 5 to 3, 4 and 5. Going back to 4 restores 2, 5 and -1.
void TestP24Cards::cardinitAgainOnlyMovesResultSlots()
{
    BoundCards bound(4);
    TCards& cards = bound.cards;
    TAcard& card = cards.getCard(2);
    card.setCardNumber(9);
    card.setCardSuit(4);
    card.setCardState(CardStateOpen);
    card.setBackIndex(8);
    // The lookup count after the first binding. Any panel lookup made by the second cardinit would
    // raise it.
    const int lookups = bound.board.lookups;

    cards.cardcount = 3;
    cards.cardinit(bound.board);
    QCOMPARE(cards.tmp1position, 3);
    QCOMPARE(cards.tmp2position, 4);
    QCOMPARE(cards.tmp3position, 5);
    QCOMPARE(bound.board.lookups, lookups); // no second binding
    QCOMPARE(&cards.getCard(2), &card);
    QCOMPARE(card.CardNumber(), 9);
    QCOMPARE(card.CardSuit(), 4);
    QCOMPARE(card.CardState(), CardStateOpen);
    QCOMPARE(card.BackIndex(), 8);

    card.reShowCard(); // still drawn on its own panel
    QCOMPARE(bound.board.slotPanel(2).caption, std::string("9"));

    cards.cardcount = 4;
    cards.cardinit(bound.board);
    QCOMPARE(cards.tmp1position, 2);
    QCOMPARE(cards.tmp2position, 5);
    QCOMPARE(cards.tmp3position, -1);
}

void TestP24Cards::cardinitWithMissingPanelBindsNothing()
{
    // "pnlcard4" differs only in case, so pnlCard4 is missing even though the other five names are
    // there.
    TFakeCardBoard board({"pnlCard1", "pnlCard2", "pnlCard3", "pnlcard4", "pnlCard5", "pnlCard6"});
    TCards cards;
    cards.cardcount = 4;
    try {
        cards.cardinit(board);
        QFAIL("cardinit accepted a board without pnlCard4");
    } catch (const std::invalid_argument& error) {
        QVERIFY2(std::string(error.what()).find("pnlCard4") != std::string::npos, error.what());
    }
    // The failed cardinit bound no slot at all, not even slot 0, whose pnlCard1 exists.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, cards.getCard(0));

    // Once the panel is added, the same set binds, and slot 3 draws on pnlCard4.
    board.addPanel("pnlCard4");
    cards.cardinit(board);
    cards.getCard(3).setCardNumber(7);
    cards.getCard(3).reShowCard();
    QCOMPARE(board.slotPanel(3).caption, std::string("7"));
}

// Indexes one step past each end of 0 to 5, and both ends of int.
void TestP24Cards::getCardOutsideTheSlotsThrows_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("6") << 6;
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
}

void TestP24Cards::getCardOutsideTheSlotsThrows()
{
    QFETCH(int, index);
    BoundCards bound(4);
    const TCards& constCards = bound.cards;
    try {
        bound.cards.getCard(index);
        QFAIL("getCard returned a card outside the slots");
    } catch (const std::out_of_range& error) {
        // The error text must name the index asked for, for example "-1" or "2147483647".
        QVERIFY2(std::string(error.what()).find(std::to_string(index)) != std::string::npos, error.what());
    }
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, constCards.getCard(index));
    // Both getCard overloads must return the same card for a valid index.
    QCOMPARE(&bound.cards.getCard(5), &constCards.getCard(5));
}

// cardclear zeroes the numbers, closes the cards and zeroes AbcCount and ExpCount, but makes no
// panel calls. The summed call counts before and after must match, so the screen keeps showing the
// hand. Suits are kept as they were: 5 on the result slots from putHand, and slot % 4 on the
// others.
void TestP24Cards::cardclearZeroesAndClosesWithoutRedrawing()
{
    BoundCards bound(4);
    putHand(bound);
    bound.cards.showall();
    bound.cards.AbcCount = 2;
    bound.cards.ExpCount = 1;
    // Adds up every panel call made so far, including those from showall.
    int callsBefore = 0;
    for (int slot = 0; slot < 6; ++slot)
        callsBefore += bound.board.slotPanel(slot).calls;

    bound.cards.cardclear();

    int callsAfter = 0;
    for (int slot = 0; slot < 6; ++slot) {
        const TAcard& card = bound.cards.getCard(slot);
        QCOMPARE(card.CardNumber(), 0);
        QCOMPARE(card.CardState(), CardStateClosed);
        QCOMPARE(card.CardSuit(), bound.isResultSlot(slot) ? 5 : slot % 4);
        callsAfter += bound.board.slotPanel(slot).calls;
    }
    QCOMPARE(callsAfter, callsBefore);
    QCOMPARE(bound.board.slotPanel(0).caption, std::string("1")); // the screen still shows the hand
    QCOMPARE(bound.cards.AbcCount, 0);
    QCOMPARE(bound.cards.ExpCount, 0);
}

void TestP24Cards::stateOperationsResetTheStep()
{
    // Three cards, so all six slots are in use: 0 to 2 hold the dealt cards and 3 to 5 are the
    // result slots. setcardstate and stateClear must reach every one of them.
    BoundCards bound(3);
    TCards& cards = bound.cards;
    cards.AbcCount = 1;
    cards.ExpCount = 2;

    cards.setcardstate(CardStatePicked);
    for (int slot = 0; slot < 6; ++slot)
        QCOMPARE(cards.getCard(slot).CardState(), CardStatePicked);
    QCOMPARE(cards.AbcCount, 1); // setcardstate leaves the step alone

    // stateClear opens every card, result slots included, and also zeroes AbcCount and ExpCount.
    cards.stateClear();
    for (int slot = 0; slot < 6; ++slot)
        QCOMPARE(cards.getCard(slot).CardState(), CardStateOpen);
    QCOMPARE(cards.AbcCount, 0);
    QCOMPARE(cards.ExpCount, 0);
}

void TestP24Cards::showallLeavesResultSlotsFaceDown_data()
{
    QTest::addColumn<int>("cardcount");
    QTest::newRow("four cards") << 4;
    QTest::newRow("three cards") << 3;
}

// showall turns the dealt cards face up and open, and puts the result slots back face down and
// closed, even one that showed a result. With three cards, slot 2 is a dealt card: it shows
// picture 2 and caption "3". With four cards, slot 2 is a result slot and shows back 5 with no
// caption.
void TestP24Cards::showallLeavesResultSlotsFaceDown()
{
    QFETCH(int, cardcount);
    BoundCards bound(cardcount);
    putHand(bound);
    // A step has just put a result, 8, face up in the first result slot.
    TAcard& result = bound.cards.getCard(bound.cards.tmp1position);
    result.setCardNumber(8);
    result.setCardSuit(BlankFaceIndex);
    result.showCard();

    bound.cards.showall();

    for (int slot = 0; slot < 6; ++slot) {
        const TRecordingPanel& panel = bound.board.slotPanel(slot);
        const TAcard& card = bound.cards.getCard(slot);
        QVERIFY(!panel.overlay);
        if (bound.isResultSlot(slot)) {
            QCOMPARE(panel.picture, 5);
            QCOMPARE(panel.caption, std::string());
            QCOMPARE(card.CardState(), CardStateClosed);
        } else {
            QCOMPARE(panel.picture, slot % 4);
            QCOMPARE(panel.caption, std::to_string(slot + 1));
            QCOMPARE(card.CardState(), CardStateOpen);
        }
    }
}

void TestP24Cards::showGrayAllGreysDealtCards_data()
{
    QTest::addColumn<int>("cardcount");
    QTest::newRow("four cards") << 4;
    QTest::newRow("three cards") << 3;
}

// showGrayAll resets the result slots to number 0 with the current back as suit, drawn as that
// back. It leaves the dealt cards face up under the overlay, and closes all six. The results of 12
// and the back change to 6 are set first, so that the reset and the new back can be seen.
void TestP24Cards::showGrayAllGreysDealtCards()
{
    QFETCH(int, cardcount);
    BoundCards bound(cardcount);
    putHand(bound);
    // With three cards, tmp3position (slot 5) gets no result here, yet it must be reset all the
    // same.
    for (int slot : {bound.cards.tmp1position, bound.cards.tmp2position}) {
        bound.cards.getCard(slot).setCardSuit(BlankFaceIndex); // results of finished steps
        bound.cards.getCard(slot).setCardNumber(12);
    }
    bound.cards.setCardBackIndex(6);

    bound.cards.showGrayAll();

    for (int slot = 0; slot < 6; ++slot) {
        const TRecordingPanel& panel = bound.board.slotPanel(slot);
        const TAcard& card = bound.cards.getCard(slot);
        QCOMPARE(card.CardState(), CardStateClosed);
        if (bound.isResultSlot(slot)) {
            QCOMPARE(card.CardNumber(), 0);
            QCOMPARE(card.CardSuit(), 6);
            QCOMPARE(panel.picture, 6);
            QCOMPARE(panel.caption, std::string());
            QVERIFY(!panel.overlay);
        } else {
            QCOMPARE(card.CardNumber(), slot + 1);
            QCOMPARE(panel.picture, slot % 4);
            QCOMPARE(panel.caption, std::to_string(slot + 1));
            QVERIFY(panel.overlay);
        }
    }
}

// setCardBackIndex copies the back into every card's BackIndex but redraws nothing. The next
// hideTmpCards draws back 8 on the result slots 2 and 5 and leaves the dealt cards alone.
void TestP24Cards::setCardBackIndexChangesOnlyTheNextHiding()
{
    BoundCards bound(4);
    putHand(bound);
    bound.cards.showall(); // result slots now show back 5

    bound.cards.setCardBackIndex(8);
    QCOMPARE(bound.cards.CardBackIndex(), 8);
    for (int slot = 0; slot < 6; ++slot)
        QCOMPARE(bound.cards.getCard(slot).BackIndex(), 8);
    QCOMPARE(bound.board.slotPanel(2).picture, 5); // nothing redrawn

    bound.cards.hideTmpCards();
    QCOMPARE(bound.board.slotPanel(2).picture, 8);
    QCOMPARE(bound.board.slotPanel(5).picture, 8);
    QCOMPARE(bound.board.slotPanel(0).picture, 0); // dealt cards stay face up
}

void TestP24Cards::cardBackOutsideTheBacksIsTheFirstBack_data()
{
    // The rows keep only 5 to 9 as backs. Every other value asked for, suits and the row named the
    // result face included, becomes 5.
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("back");
    QTest::newRow("first back") << 5 << 5;
    QTest::newRow("last back") << 9 << 9;
    QTest::newRow("a suit") << 0 << 5;
    QTest::newRow("the result face") << 4 << 5;
    QTest::newRow("one past the backs") << 10 << 5;
    QTest::newRow("no picture") << 42 << 5;
    QTest::newRow("negative") << -3 << 5;
    QTest::newRow("smallest int") << INT_MIN << 5;
    QTest::newRow("largest int") << INT_MAX << 5;
}

void TestP24Cards::cardBackOutsideTheBacksIsTheFirstBack()
{
    QFETCH(int, asked);
    QFETCH(int, back);
    BoundCards bound(4);
    putHand(bound);
    // 8 is chosen first so that falling back to 5 differs from leaving the back unchanged.
    bound.cards.setCardBackIndex(8);

    bound.cards.setCardBackIndex(asked);
    QCOMPARE(bound.cards.CardBackIndex(), back);
    bound.cards.hideTmpCards();
    QCOMPARE(bound.board.slotPanel(2).picture, back);
}

// The back is set while the set is still unbound. cardinit must then hand it to the cards rather
// than start them on some other back.
void TestP24Cards::backChosenBeforeBindingReachesTheCards()
{
    TFakeCardBoard board;
    TCards cards;
    cards.cardcount = 4;
    cards.setCardBackIndex(9);
    cards.cardinit(board);

    cards.hideTmpCards();
    QCOMPARE(board.slotPanel(2).picture, 9);
}

// The tests create no QApplication, since only recording panels are drawn on.
QTEST_APPLESS_MAIN(TestP24Cards)
#include "tst_p24cards.moc"
