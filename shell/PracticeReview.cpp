/*
 * Holds a review round as the hand keys read from the store's due list, a cursor to the next one
 * and the review hand now dealt. Every change rereads and rewrites the list in the store, so
 * nothing of it is kept between calls. A round runs start, then takeNext and dealt for each hand
 * until takeNext returns empty, then end. The button switches between the count of due hands and
 * the round's marker.
 */
#include "PracticeReview.h"

#include "ReviewWords.h"
#include "TReviewList.h"

#include "SkinButton.h"
#include "SkinMake.h"
#include "SkinTheme.h"

namespace {
TReviewList storedList(const std::string &path, TPracticeGame game)
{
    return readReviewList(path, game, reviewWords(game).check);
}
} // namespace

TPracticeReview::TPracticeReview(TPracticeGame game, QWidget *toolbar)
    : QObject(toolbar), FGame(game)
{
    // Owned by the toolbar; it stays hidden until showDue or showMarker decides.
    FButton = solidButton(toolbar, "btnReview", tr("复习"), TSkinPalette::RoyalBlue, 15);
    FButton->hide();
}

bool TPracticeReview::start(const std::string &storePath)
{
    FRound.clear();
    // The due hands' keys are copied in the list's order.
    for (const TReviewHand &hand : dueReviewHands(storedList(storePath, FGame), localToday()))
        FRound.push_back(hand.hand);
    FNext = 0;
    FCurrent.clear();
    return !FRound.empty();
}

std::string TPracticeReview::takeNext()
{
    // Once the round is used up it is cleared, so with five hands the sixth call clears it and
    // returns empty.
    if (FNext >= FRound.size()) {
        FRound.clear();
        FNext = 0;
        return {};
    }
    return FRound[FNext++];
}

void TPracticeReview::dealt(const std::string &key)
{
    FCurrent = key;
    FLeftBooked = false;
    showMarker();
}

QString TPracticeReview::marker() const
{
    if (FCurrent.empty())
        return {};
    // FNext has already moved past the hand in play, so it gives its position from one: after the
    // second hand is taken it reads "复习 2/5".
    return tr("复习 %1/%2").arg(FNext).arg(FRound.size());
}

void TPracticeReview::end(const std::string &storePath)
{
    FRound.clear();
    FNext = 0;
    FCurrent.clear();
    showDue(storePath);
}

void TPracticeReview::left(const std::string &storePath, bool missed, const std::string &key)
{
    // dealt clears FLeftBooked, so each problem goes on the list at most once, however often it is
    // left.
    if (!missed || FLeftBooked || key.empty())
        return;
    TReviewList list = storedList(storePath, FGame);
    reviewMissed(list, key, localToday());
    writeReviewList(storePath, FGame, list);
    FLeftBooked = true;
}

void TPracticeReview::solved(const std::string &storePath)
{
    // Only a review hand moves up a box; a normal deal leaves FCurrent empty.
    if (FCurrent.empty())
        return;
    TReviewList list = storedList(storePath, FGame);
    reviewSolved(list, FCurrent, localToday());
    writeReviewList(storePath, FGame, list);
}

void TPracticeReview::showDue(const std::string &storePath)
{
    // While a review hand is in play, the marker stays in place of the due count.
    if (!FCurrent.empty())
        return showMarker();
    const size_t due = dueReviewHands(storedList(storePath, FGame), localToday()).size();
    FButton->setText(tr("复习 %1").arg(due));
    // %n chooses the plural form from the count of due hands.
    FButton->setAccessibleName(tr("复习，%n题", nullptr, static_cast<int>(due)));
    FButton->setEnabled(true);
    FButton->setVisible(due > 0);
}

void TPracticeReview::showMarker()
{
    if (FCurrent.empty())
        return;
    FButton->setText(marker());
    FButton->setAccessibleName(marker());
    FButton->setVisible(true);
}
