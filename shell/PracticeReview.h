#pragma once
// The review round of a practice screen and its part of the review list. 复习 (a button at the
// left of the toolbar, shown while hands are due, or the key R) starts a round: the hands due
// today come first, each exactly as it was dealt, marked "复习 2/5" on the button and said to the
// screen reader; once they are dealt, the normal deal goes on. A problem the child worked on and
// left unsolved (a new deal, leaving the screen, the program ending) goes on the list; a review
// hand solved moves up a box. Leaving the screen ends the round; the hands stay due.

#include "TPracticeDays.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class TSkinButton;

class TPracticeReview : public QObject {
    Q_OBJECT

public:
    // The button lies in `toolbar`; the list is the store's at `storePath`, seen with the
    // game's review words.
    TPracticeReview(TPracticeGame game, QWidget *toolbar);

    TSkinButton *button() const { return FButton; }
    // Starts a round with the hands due today; false when none is.
    bool start(const std::string &storePath);
    bool inRound() const { return FNext < FRound.size() || !FCurrent.empty(); }
    // The round's next hand, taken; empty when the round has none left (the round ends).
    std::string takeNext();
    // The hand in play is `key` ("" for a normal deal): the marker follows.
    void dealt(const std::string &key);
    // What the marker says of the hand in play: "复习 2/5", or empty outside a round.
    QString marker() const;
    // The round ends: the button shows the hands due again.
    void end(const std::string &storePath);

    // The problem in play is left: when `missed`, `key` goes on the list (once a problem).
    // Throws as the store's writes do.
    void left(const std::string &storePath, bool missed, const std::string &key);
    // The problem in play was solved: a review hand moves up a box. Throws as the store's
    // writes do.
    void solved(const std::string &storePath);
    // The button as the list in the store stands: "复习 3" while hands are due, hidden otherwise.
    void showDue(const std::string &storePath);

private:
    void showMarker();

    TPracticeGame FGame;
    TSkinButton *FButton;
    std::vector<std::string> FRound;
    size_t FNext = 0;
    std::string FCurrent; // the review hand in play
    bool FLeftBooked = false;
};
