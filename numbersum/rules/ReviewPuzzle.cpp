/*
 * Turns a puzzle in play into its review key and reads a key back, accepting it only when that
 * level's deal could have produced it. Reading splits the key on colons and then commas, and
 * checks the level, the target and each card against the level table. It then asks reachable
 * whether some allowed number of cards hits the target.
 */
#include "ReviewPuzzle.h"

#include "TPinshu.h"
#include "TextFields.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace {
// A whole number written the one way the key writes it: digits only, no leading zero, at most
// three digits (no key number goes past 99).
std::optional<int> readNumber(std::string_view text)
{
    if (text.size() > 3)
        return std::nullopt;
    return decimalNumber(text, 0, true);
}

// Whether `parts` of the cards (as many as the deal adds up) reach the target.
bool reachable(const TReviewPuzzle &puzzle, TPinshuParts parts)
{
    const unsigned count = static_cast<unsigned>(puzzle.cards.size());
    // Tries every non-empty set of cards as a bit mask, where bit i is card i; with six cards that
    // is masks 1 to 63.
    for (unsigned mask = 1; mask < (1u << count); ++mask) {
        const int size = std::popcount(mask);
        // Only sets whose size the deal could add up are counted. For a card count pinshuParts
        // does not know, most is 0, so nothing is reachable.
        if (size < parts.fewest || size > parts.most)
            continue;
        int sum = 0;
        for (unsigned i = 0; i < count; ++i)
            if (mask & (1u << i))
                sum += puzzle.cards[i];
        if (sum == puzzle.target)
            return true;
    }
    return false;
}
} // namespace

std::string reviewKeySum(const TPuzzleInPlay &play)
{
    if (play.level() == 0)
        return {};
    std::string key = "L";
    key.append(std::to_string(play.level())).append(":").append(std::to_string(play.target()));
    for (int position = 0; position < play.cardCount(); ++position)
        key.append(position ? "," : ":").append(std::to_string(play.card(position)));
    return key;
}

std::optional<TReviewPuzzle> readReviewKeySum(std::string_view key)
{
    const std::vector<std::string_view> parts = splitFields(key, ':');
    if (parts.size() != 3 || !parts[0].starts_with('L'))
        return std::nullopt;
    const std::optional<int> level = readNumber(parts[0].substr(1));
    const std::optional<int> target = readNumber(parts[1]);
    const TPinshuLevel *rules = level ? pinshuLevel(*level) : nullptr;
    if (!rules || !target || *target < rules->minSum || *target > rules->maxSum)
        return std::nullopt;

    TReviewPuzzle puzzle{*level, *target, {}};
    const std::vector<std::string_view> cards = splitFields(parts[2], ',');
    if (static_cast<int>(cards.size()) != rules->cardNum)
        return std::nullopt;
    for (std::string_view text : cards) {
        const std::optional<int> card = readNumber(text);
        // A repeated card is refused, since the deal never draws one value twice.
        if (!card || *card < rules->minNum || *card > rules->maxNum
            || std::find(puzzle.cards.begin(), puzzle.cards.end(), *card) != puzzle.cards.end())
            return std::nullopt;
        puzzle.cards.push_back(*card);
    }
    if (!reachable(puzzle, pinshuParts(rules->cardNum)))
        return std::nullopt;
    return puzzle;
}

bool validReviewKeySum(std::string_view key) { return readReviewKeySum(key).has_value(); }
