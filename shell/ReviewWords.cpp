/*
 * Keeps one TReviewWords per game in a static two-slot array indexed by the game's enum value; a
 * slot never set holds a check that rejects every hand and empty texts.
 */
#include "ReviewWords.h"

#include <array>

namespace {
TReviewWords noWords()
{
    return {[](std::string_view) { return false; }, [](std::string_view) { return QString(); },
            [](std::string_view) { return QString(); }};
}

std::array<TReviewWords, 2> &registered()
{
    static std::array<TReviewWords, 2> words{noWords(), noWords()};
    return words;
}
} // namespace

void setReviewWords(TPracticeGame game, const TReviewWords &words)
{
    registered()[static_cast<size_t>(game)] = words;
}

const TReviewWords &reviewWords(TPracticeGame game) { return registered()[static_cast<size_t>(game)]; }
