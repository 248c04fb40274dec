#pragma once
// What the shell needs of a game to show and keep its review list: whether a stored hand is one
// the game could have dealt, and the hand as the child saw it and as a screen reader says it.
// The games' layers give them at start-up (the application registers them); the shell never
// includes a game.

#include "TPracticeDays.h"
#include "TReviewList.h"

#include <QString>

#include <functional>
#include <string_view>

struct TReviewWords {
    TReviewHandCheck check;                        // a hand the game could have dealt
    std::function<QString(std::string_view)> shown;  // "♠5 ♥3 ♣2 ♦2"
    std::function<QString(std::string_view)> spoken; // "黑桃5、红桃3、梅花2、方块2"
};

void setReviewWords(TPracticeGame game, const TReviewWords &words);
// The game's words; without a registration a check that takes nothing and empty texts.
const TReviewWords &reviewWords(TPracticeGame game);
