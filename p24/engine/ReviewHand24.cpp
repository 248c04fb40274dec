/*
 * Turns a dealt 24 hand into a text key and back. reviewKey24 writes the card count, the highest
 * card number and each card as a suit letter plus rank. readReviewKey24 parses such a key into a
 * TReviewHand24 and refuses any key that is malformed, breaks a deal rule, repeats a card or fails
 * chkCanP24. validReviewKey24 is only whether that parse succeeds.
 */
#include "ReviewHand24.h"

#include "TextFields.h"

#include <algorithm>
#include <charconv>

namespace {
// A card's suit is its index in this string, so S is 0 and D is 3.
constexpr std::string_view kSuitLetters = "SHCD";

// A whole number written the one way the key writes it: digits only, no leading zero, at most
// two digits (no key number goes past 13).
std::optional<int> readNumber(std::string_view text)
{
    if (text.size() > 2)
        return std::nullopt;
    return decimalNumber(text, 0, true);
}

std::optional<TDeckCard> readCard(std::string_view text, int maxCardNumber)
{
    if (text.empty())
        return std::nullopt;
    // Card text is one suit letter, then the rank: "H10" reads as suit 1, rank 10. A first letter
    // outside SHCD fails.
    const std::size_t suit = kSuitLetters.find(text.front());
    const std::optional<int> rank = readNumber(text.substr(1));
    if (suit == std::string_view::npos || !rank || *rank > maxCardNumber)
        return std::nullopt;
    return TDeckCard{static_cast<int>(suit), *rank};
}

bool solvable(const TReviewHand24 &hand)
{
    TCards rules;
    rules.cardcount = hand.rule.cardcount;
    rules.maxCardNumber = hand.rule.maxCardNumber;
    // CardTempNum is filled from index 1, one rank per card; suits play no part in the check.
    for (std::size_t p = 0; p < hand.cards.size(); ++p)
        rules.CardTempNum[p + 1] = hand.cards[p].rank;
    return rules.chkCanP24(hand.rule.cardcount);
}
} // namespace

std::string reviewKey24(const TCards &cards)
{
    const std::vector<TDeckCard> hand = cards.dealtHand();
    // A hand with nothing dealt gets the empty key.
    if (hand.empty())
        return {};
    // Four cards up to 13 give, for example, "4/13:S1,H10,C3,D13".
    std::string key = std::to_string(cards.cardcount) + "/" + std::to_string(cards.maxCardNumber) + ":";
    for (std::size_t p = 0; p < hand.size(); ++p) {
        if (p > 0)
            key += ',';
        key += kSuitLetters[static_cast<std::size_t>(hand[p].suit)];
        key += std::to_string(hand[p].rank);
    }
    return key;
}

std::optional<TReviewHand24> readReviewKey24(std::string_view key)
{
    const std::vector<std::string_view> halves = splitFields(key, ':');
    if (halves.size() != 2)
        return std::nullopt;
    const std::vector<std::string_view> mode = splitFields(halves[0], '/');
    if (mode.size() != 2)
        return std::nullopt;
    const std::optional<int> count = readNumber(mode[0]);
    const std::optional<int> maxCardNumber = readNumber(mode[1]);
    if (!count || !maxCardNumber || !isDealRule({*count, *maxCardNumber}))
        return std::nullopt;

    TReviewHand24 hand{{*count, *maxCardNumber}, {}};
    const std::vector<std::string_view> cards = splitFields(halves[1], ',');
    // The number of card fields must equal the count the key states.
    if (static_cast<int>(cards.size()) != *count)
        return std::nullopt;
    for (std::string_view text : cards) {
        const std::optional<TDeckCard> card = readCard(text, *maxCardNumber);
        // The deal draws each card of the deck at most once.
        if (!card || std::find(hand.cards.begin(), hand.cards.end(), *card) != hand.cards.end())
            return std::nullopt;
        hand.cards.push_back(*card);
    }
    // A key that parses must still pass the same solvability check as a dealt hand.
    if (!solvable(hand))
        return std::nullopt;
    return hand;
}

bool validReviewKey24(std::string_view key) { return readReviewKey24(key).has_value(); }

