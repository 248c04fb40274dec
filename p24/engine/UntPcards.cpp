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
    if (cardcount == 4) {
        tmp1position = 2;
        tmp2position = 5;
        tmp3position = -1;
    } else {
        tmp1position = 3;
        tmp2position = 4;
        tmp3position = 5;
    }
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

void TCards::setCardBackIndex(int iCardBackIndex)
{
    const bool isBack = iCardBackIndex >= FirstCardBackIndex && iCardBackIndex <= LastCardBackIndex;
    FCardBackIndex = isBack ? iCardBackIndex : FirstCardBackIndex;
    for (TAcard& card : FCards)
        card.setBackIndex(FCardBackIndex);
}

TAcard& TCards::getCard(int index)
{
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
    getCard(tmp1position).HindCard();
    getCard(tmp2position).HindCard();
    if (tmp3position != -1)
        getCard(tmp3position).HindCard();
}

int TCards::dealtSlot(int p) const
{
    const int slot = p - 1;
    return (cardcount == 4 && slot > 1) ? slot + 1 : slot;
}

void TCards::deal(TRandomSource& random)
{
    // Outside these ranges the draw would overrun the hand or never find a
    // solvable one.
    if (cardcount != 3 && cardcount != 4)
        throw std::invalid_argument("TCards::deal: cardcount must be 3 or 4, got " + std::to_string(cardcount));
    if (maxCardNumber < 9 || maxCardNumber > RanksPerSuit)
        throw std::invalid_argument("TCards::deal: maxCardNumber must be 9 to 13, got "
                                    + std::to_string(maxCardNumber));
    if (FCards.empty())
        throw std::logic_error("TCards::deal: the cards are not bound to a board yet (cardinit)");

    random.reseedFromClock();
    canplay = true;
    cardclear();

    std::array<int, 5> drawn{}; // deck number (0..51) of the card at each position
    do {
        for (int p = 1; p <= cardcount; ++p) {
            int d = 0;
            do {
                d = random.uniform(DeckSize);
            } while (d % RanksPerSuit + 1 > maxCardNumber
                     || std::find(drawn.begin() + 1, drawn.begin() + p, d) != drawn.begin() + p);
            CardTempNum[static_cast<std::size_t>(p)] = d % RanksPerSuit + 1;
            drawn[static_cast<std::size_t>(p)] = d;
        }
    } while (!chkCanP24(cardcount));

    for (TAcard& card : FCards)
        card.setCardSuit(FCardBackIndex);
    for (int p = 1; p <= cardcount; ++p) {
        TAcard& card = getCard(dealtSlot(p));
        card.setCardNumber(CardTempNum[static_cast<std::size_t>(p)]);
        card.setCardSuit(drawn[static_cast<std::size_t>(p)] / RanksPerSuit);
    }
    hideTmpCards();
}
