/*
 * Drives the six card slots of a 24-point board and deals hands onto them. Each TAcard keeps its
 * slot's number, picture and state and pushes them to its panel. TCards owns the six cards once
 * cardinit binds them, so deal, dealHand and the show methods need that call first. A deal fills
 * CardTempNum positions 1 to cardcount and maps each position to a slot through dealtSlot.
 * putDealt then writes the cards, and the result slots chosen by setResultSlots are turned face
 * down.
 */
#include "UntPcards.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {
constexpr int SlotCount = 6;
constexpr int DeckSize = 52;
constexpr int RanksPerSuit = 13;
} // namespace

TAcard::TAcard(TCardPanel& aPnlCard)
    : FCardPnl(&aPnlCard)
{
}

void TAcard::showCard()
{
    reShowCard();
    FState = CardStateOpen;
}

void TAcard::reShowCard()
{
    FCardPnl->setPicture(FSuit);
    FCardPnl->setCaption(std::to_string(FNumber));
    FCardPnl->setOverlay(false);
    FCardPnl->setAvailable(true);
}

void TAcard::GrayCard()
{
    FCardPnl->setOverlay(true);
    FState = CardStatePicked;
}

void TAcard::HindCard()
{
    FCardPnl->setPicture(FBackIndex);
    FCardPnl->setCaption(std::string());
    FCardPnl->setOverlay(false);
    FCardPnl->setAvailable(true);
    FState = CardStateClosed;
}

void TAcard::LockCard()
{
    FCardPnl->setOverlay(true);
    FCardPnl->setAvailable(false);
    FState = CardStateClosed;
}

void TCards::cardinit(TCardBoard& aparentFrame)
{
    // The result slots are recomputed on every call, so a changed cardcount takes effect; the
    // panels are bound only on the first call.
    setResultSlots();
    if (!FCards.empty())
        return;

    // Find all six panels before creating any card, so a missing one leaves
    // the set unbound rather than half bound.
    std::array<TCardPanel*, SlotCount> panels{};
    for (int n = 1; n <= SlotCount; ++n) {
        const std::string name = "pnlCard" + std::to_string(n);
        panels[n - 1] = aparentFrame.findCardPanel(name);
        if (panels[n - 1] == nullptr)
            throw std::invalid_argument("TCards::cardinit: the board has no card panel named " + name);
    }
    FCards.reserve(SlotCount);
    for (TCardPanel* panel : panels) {
        TAcard& card = FCards.emplace_back(*panel);
        card.setCardState(CardStateClosed);
        // A back chosen before binding must not leave the new cards showing face 0 when hidden.
        card.setBackIndex(FCardBackIndex);
    }
}

void TCards::setResultSlots()
{
    // With four cards the cards sit in 0, 1, 3, 4 and results go to 2 and 5; any other count uses
    // 3, 4 and 5 as result slots.
    if (cardcount == 4) {
        tmp1position = 2;
        tmp2position = 5;
        tmp3position = -1;
    } else {
        tmp1position = 3;
        tmp2position = 4;
        tmp3position = 5;
    }
}

void TCards::setCardBackIndex(int iCardBackIndex)
{
    const bool isBack = iCardBackIndex >= FirstCardBackIndex && iCardBackIndex <= LastCardBackIndex;
    // A value outside 5 to 9, for example 12, becomes FirstCardBackIndex, never a suit face.
    FCardBackIndex = isBack ? iCardBackIndex : FirstCardBackIndex;
    for (TAcard& card : FCards)
        card.setBackIndex(FCardBackIndex);
}

TAcard& TCards::getCard(int index)
{
    // Reuses the const overload's bounds check; the cast only removes the constness added by
    // std::as_const.
    return const_cast<TAcard&>(std::as_const(*this).getCard(index));
}

const TAcard& TCards::getCard(int index) const
{
    if (index < 0 || index >= static_cast<int>(FCards.size()))
        throw std::out_of_range("TCards::getCard: slot index " + std::to_string(index)
                                + " is outside the " + std::to_string(FCards.size()) + " cards of the set");
    return FCards[static_cast<std::size_t>(index)];
}

void TCards::cardclear()
{
    for (TAcard& card : FCards) {
        card.setCardNumber(0);
        card.setCardState(CardStateClosed);
    }
    AbcCount = 0;
    ExpCount = 0;
}

void TCards::stateClear()
{
    setcardstate(CardStateOpen);
    AbcCount = 0;
    ExpCount = 0;
}

void TCards::setcardstate(int istate)
{
    for (TAcard& card : FCards)
        card.setCardState(istate);
}

void TCards::showall()
{
    for (TAcard& card : FCards) {
        card.setCardState(CardStateOpen);
        card.showCard();
    }
    hideTmpCards();
}

void TCards::showGrayAll()
{
    // The result slots lose their number and take the back picture before the redraw, so
    // hideTmpCards then turns them face down.
    for (int slot : {tmp1position, tmp2position, tmp3position}) {
        if (slot == -1)
            continue;
        getCard(slot).setCardNumber(0);
        getCard(slot).setCardSuit(FCardBackIndex);
    }
    for (TAcard& card : FCards) {
        card.reShowCard();
        card.LockCard();
    }
    hideTmpCards();
}

void TCards::hideTmpCards()
{
    // Slots 0 and a result slot index are always valid after cardinit; on an unbound set getCard
    // throws std::out_of_range.
    getCard(tmp1position).HindCard();
    getCard(tmp2position).HindCard();
    if (tmp3position != -1)
        getCard(tmp3position).HindCard();
}

int TCards::dealtSlot(int p) const
{
    const int slot = p - 1;
    // Positions count from 1, and with four cards slot 2 holds a result, so positions 3 and 4 skip
    // it: p=2 gives slot 1, p=3 gives slot 3.
    return (cardcount == 4 && slot > 1) ? slot + 1 : slot;
}

// Outside these modes a draw would overrun the hand or never find a solvable one.
void TCards::checkDealMode(const char* caller, int icardcount, int imaxCardNumber) const
{
    const std::string who = std::string("TCards::") + caller;
    if (icardcount != 3 && icardcount != 4)
        throw std::invalid_argument(who + ": cardcount must be 3 or 4, got " + std::to_string(icardcount));
    if (imaxCardNumber < 9 || imaxCardNumber > RanksPerSuit)
        throw std::invalid_argument(who + ": maxCardNumber must be 9 to 13, got "
                                    + std::to_string(imaxCardNumber));
    if (FCards.empty())
        throw std::logic_error(who + ": the cards are not bound to a board yet (cardinit)");
}

void TCards::deal(TRandomSource& random)
{
    checkDealMode("deal", cardcount, maxCardNumber);

    random.reseedFromClock();
    canplay = true;
    cardclear();

    std::array<TDeckCard, 5> dealt{}; // the card at each position, index 0 unused
    // The whole hand is redrawn until chkCanP24 accepts it.
    do {
        for (int p = 1; p <= cardcount; ++p) {
            TDeckCard card;
            do {
                // d runs from 0 to 51, so d=27 gives suit 2 and rank 2; a rank above maxCardNumber
                // or a card already in this hand is drawn again.
                const int d = random.uniform(DeckSize);
                card = {d / RanksPerSuit, d % RanksPerSuit + 1};
            } while (card.rank > maxCardNumber
                     || std::find(dealt.begin() + 1, dealt.begin() + p, card) != dealt.begin() + p);
            CardTempNum[static_cast<std::size_t>(p)] = card.rank;
            dealt[static_cast<std::size_t>(p)] = card;
        }
    } while (!chkCanP24(cardcount));
    putDealt(dealt);
}

void TCards::dealHand(int icardcount, int imaxCardNumber, const std::vector<TDeckCard>& hand)
{
    checkDealMode("dealHand", icardcount, imaxCardNumber);
    if (static_cast<int>(hand.size()) != icardcount)
        throw std::invalid_argument("TCards::dealHand: " + std::to_string(hand.size())
                                    + " cards given for a hand of " + std::to_string(icardcount));
    for (const TDeckCard& card : hand) {
        if (card.suit < 0 || card.suit > 3 || card.rank < 1 || card.rank > imaxCardNumber)
            throw std::invalid_argument("TCards::dealHand: no card of suit " + std::to_string(card.suit)
                                        + " and rank " + std::to_string(card.rank) + " in this deal");
    }

    // Every check above has passed here, so a call that throws leaves the mode and the table
    // untouched.
    cardcount = icardcount;
    maxCardNumber = imaxCardNumber;
    setResultSlots();
    canplay = true;
    cardclear();
    // Clears position 4 so that a three-card hand keeps no rank from an earlier four-card one.
    CardTempNum = {};
    std::array<TDeckCard, 5> dealt{};
    for (int p = 1; p <= cardcount; ++p) {
        dealt[static_cast<std::size_t>(p)] = hand[static_cast<std::size_t>(p - 1)];
        CardTempNum[static_cast<std::size_t>(p)] = hand[static_cast<std::size_t>(p - 1)].rank;
    }
    putDealt(dealt);
}

// The dealt cards go to their slots; the result slots wait face down.
void TCards::putDealt(const std::array<TDeckCard, 5>& dealt)
{
    // Every slot gets the back picture first, so result slots show no suit.
    for (TAcard& card : FCards)
        card.setCardSuit(FCardBackIndex);
    for (int p = 1; p <= cardcount; ++p) {
        TAcard& card = getCard(dealtSlot(p));
        card.setCardNumber(dealt[static_cast<std::size_t>(p)].rank);
        card.setCardSuit(dealt[static_cast<std::size_t>(p)].suit);
    }
    hideTmpCards();
}

std::vector<TDeckCard> TCards::dealtHand() const
{
    // An unbound set or an unsupported count has no hand to read.
    if ((cardcount != 3 && cardcount != 4) || FCards.empty())
        return {};
    std::vector<TDeckCard> hand;
    for (int p = 1; p <= cardcount; ++p) {
        const TAcard& card = getCard(dealtSlot(p));
        const int rank = CardTempNum[static_cast<std::size_t>(p)];
        // A cleared table keeps the last numbers in CardTempNum but not on its cards.
        if (card.CardSuit() < 0 || card.CardSuit() >= BlankFaceIndex || rank < 1
            || card.CardNumber() != rank)
            return {};
        hand.push_back({card.CardSuit(), rank});
    }
    return hand;
}
