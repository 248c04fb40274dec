#pragma once
// The review list (错题本): the hands a child worked on and left unsolved, kept so that they
// come back with spaced practice (Leitner boxes). A missed hand enters box 1, due at once.
// Solved in review it moves up a box and is due again 1, 3, then 7 days later; missed again it
// goes back to box 1; solved from the last box it is learned and leaves the list.
//
// Each game keeps its list in Config.ini, in a section of its own ("Review24", "ReviewPs"), one
// line a hand, "<hand>=<first missed>,<times missed>,<box>,<due>", for example
// "4/13:S5,H3,C2,D2=2026-12-17,2,1,2026-12-18", and one line "learned=<count>". The hand is
// the game's own text of what it dealt and in which mode; the store keeps it as it is and asks
// the game whether it is a hand the game could have dealt. A line that is not a hand of the
// game, or whose numbers or dates do not read, is skipped and dropped at the next write.
// At most kReviewLimit hands a game: the oldest first missed leave first.
// Standard library only.

#include "TPracticeDays.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kReviewBoxes = 4; // box 1 is due at once, boxes 2-4 after 1, 3, 7 days
inline constexpr int kReviewLimit = 100;

struct TReviewHand {
    std::string hand; // the game's text of the hand as dealt, its mode included
    TDate firstMissed;
    std::int32_t misses = 1;
    int box = 1; // 1 to kReviewBoxes
    TDate due;

    bool operator==(const TReviewHand &) const = default;
};

struct TReviewList {
    std::vector<TReviewHand> hands; // oldest first missed first
    std::int32_t learned = 0;

    bool operator==(const TReviewList &) const = default;
};

// A hand missed on `today`: a new one enters box 1, due today, missed once; a listed one goes
// back to box 1, due today, missed once more. Beyond kReviewLimit the oldest leave.
void reviewMissed(TReviewList &list, const std::string &hand, TDate today);
// A listed hand solved on `today`: up one box, due 1, 3 or 7 days later; solved from the last
// box it leaves the list and counts as learned. An unlisted hand changes nothing.
void reviewSolved(TReviewList &list, const std::string &hand, TDate today);
// The hands due on `today` (due on or before it): the earliest due first, then the oldest.
std::vector<TReviewHand> dueReviewHands(const TReviewList &list, TDate today);
// Takes `hand` off the list, as a parent may; false when it is not listed.
bool removeReviewHand(TReviewList &list, const std::string &hand);

// The store section of a game's list.
const char *reviewSection(TPracticeGame game);

// Whether `hand` is a hand the game could have dealt.
using TReviewHandCheck = std::function<bool(std::string_view hand)>;

// The game's list in the store at `path`: only the lines that read and pass `check`.
TReviewList readReviewList(const std::string &path, TPracticeGame game,
                           const TReviewHandCheck &check);
// Replaces the game's section with `list`, in one write; throws as the store's writes do.
void writeReviewList(const std::string &path, TPracticeGame game, const TReviewList &list);
