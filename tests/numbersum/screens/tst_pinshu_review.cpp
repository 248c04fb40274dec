// The review list in the number-sum practice screen: a puzzle pushed on and left unsolved comes
// back exactly as dealt when 复习 (or R) starts a round, marked 复习 1/1; solved there, it moves
// up a box; a puzzle left untouched never enters.

#include "tests/numbersum/screens/PinshuScreens.h"
#include "tests/p24/engine/ScriptedRandom.h"
#include "tests/support/TAppFixture.h"

#include "ReviewPuzzle.h"
#include "TReviewList.h"
#include "SkinButton.h"

#include <memory>

using namespace PinshuScreens;

class TestPinshuReview : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pushedPuzzleComesBackAndMovesUpWhenSolved();
    void untouchedPuzzleNeverEnters();

private:
    static TReviewList stored()
    {
        return readReviewList(history24->hisFile, TPracticeGame::NumberSum,
                              [](std::string_view key) { return validReviewKeySum(key); });
    }

    std::unique_ptr<TAppFixture> FApp;
    std::unique_ptr<TRandomSource> FRandom;
    TPlayPinshuFrame *FScreen = nullptr;
    TFramePinshu *FBoard = nullptr;
};

void TestPinshuReview::init()
{
    FApp = std::make_unique<TAppFixture>();
    // Cards 5 12 7 3 9 8, target 20, on every deal.
    FRandom = std::make_unique<TScriptedRandom>(repeated(level3Deal(), 4));
    setPinshuRandomSource(FRandom.get());
    FScreen = showPractice();
    FBoard = FScreen->board();
}

void TestPinshuReview::cleanup()
{
    FApp.reset();
    setPinshuRandomSource(nullptr);
    FRandom.reset();
}

void TestPinshuReview::pushedPuzzleComesBackAndMovesUpWhenSolved()
{
    tap(FBoard->card1);
    tap(FScreen->btnPlayNew);
    QCOMPARE(stored().hands.size(), size_t(1));
    QCOMPARE(stored().hands[0].hand, std::string("L3:20:5,12,7,3,9,8"));
    QCOMPARE(FScreen->btnReview->text(), QStringLiteral("复习 1"));
    const int dealt = historyPs->count;

    QTest::keyClick(&FApp->window(), Qt::Key_R);
    QCOMPARE(FScreen->btnReview->text(), QStringLiteral("复习 1/1"));
    QCOMPARE(historyPs->count, dealt + 1);
    QCOMPARE(FBoard->pnlSum->caption(), QStringLiteral("20"));
    QCOMPARE(FBoard->card2->text(), QStringLiteral("12"));

    tap(FBoard->card2);
    tap(FBoard->card6); // 12 + 8
    QCOMPARE(stored().hands[0].box, 2);
    QCOMPARE(stored().hands[0].misses, 1);
}

void TestPinshuReview::untouchedPuzzleNeverEnters()
{
    tap(FScreen->btnPlayNew);
    tap(FScreen->btnBack);
    QVERIFY(stored().hands.empty());
}

QTEST_MAIN(TestPinshuReview)
#include "tst_pinshu_review.moc"
