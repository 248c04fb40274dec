// The rules of a number-sum puzzle in play, without a window: taps, verdicts, the end of a
// verdict's display, the answers, the seconds, the counters and the levels.

#include "TPuzzleInPlay.h"
#include "tests/p24/engine/ScriptedRandom.h"

#include <QTest>

#include <memory>
#include <string>
#include <vector>

using TInts = std::vector<int>;
Q_DECLARE_METATYPE(TInts)
Q_DECLARE_METATYPE(TSumVerdict)

namespace {
// Draws of one level-3 deal: cards 5, 12, 7, 3, 9, 8 and the target 20 (5 + 7 + 8), which
// 5+12+3, 12+8 and 3+9+8 reach too.
const TInts kLevel3Deal = {4, 11, 6, 2, 8, 7, 0, 0, 2, 5};
const std::vector<std::string> kLevel3Answers = {"5+12+3", "12+8", "5+7+8", "3+9+8"};

TInts repeated(const TInts &deal, int times)
{
    TInts draws;
    for (int i = 0; i < times; ++i)
        draws.insert(draws.end(), deal.begin(), deal.end());
    return draws;
}

// A puzzle in play on the scripted deals, with its own puzzle and counters.
struct TPlayFixture {
    explicit TPlayFixture(const TInts &draws) : random(draws), puzzle(random) {}

    TScriptedRandom random;
    TPinshu puzzle;
    THistory24 counters;
    TPuzzleInPlay play{puzzle, counters};
};

// Pushes the cards of positions given from 1; a negative number releases -n. Returns the
// verdict of the last tap.
TSumVerdict tapAll(TPuzzleInPlay &play, const TInts &taps)
{
    TSumVerdict last = TSumVerdict::None;
    for (int tap : taps) {
        last = TSumVerdict::None;
        if (tap > 0)
            last = play.push(tap - 1);
        else
            play.release(-tap - 1);
    }
    return last;
}

// Positions (from 1) of the pushed cards.
TInts pushedOf(const TPuzzleInPlay &play)
{
    TInts pushed;
    for (int position = 0; position < 6; ++position) {
        if (play.isPushed(position))
            pushed.push_back(position + 1);
    }
    return pushed;
}
} // namespace

class TestPuzzleInPlay : public QObject {
    Q_OBJECT

private slots:
    void tapsGiveTheirVerdict_data();
    void tapsGiveTheirVerdict();
    void theEndOfTheDisplay_data();
    void theEndOfTheDisplay();
    void countersAndSeconds_data();
    void countersAndSeconds();
    void answersCloseThePuzzleUntilTheNextDeal();
    void aDealThatThrowsCountsNothing();
    void theDayTallyKeepsWhatClearingForgets();
    void theChosenLevelDealsTheNextPuzzle_data();
    void theChosenLevelDealsTheNextPuzzle();
};

void TestPuzzleInPlay::tapsGiveTheirVerdict_data()
{
    QTest::addColumn<TInts>("taps");
    QTest::addColumn<TSumVerdict>("verdict"); // of the last tap
    QTest::addColumn<int>("sum");
    QTest::addColumn<TInts>("pushed");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("solved");

    const auto none = TSumVerdict::None;
    const auto right = TSumVerdict::Right;
    const auto wrong = TSumVerdict::Wrong;
    QTest::newRow("below the target") << TInts{2, 4} << none << 15 << TInts{2, 4} << true << 0;
    QTest::newRow("a release lowers the sum")
        << TInts{2, 4, -2} << none << 3 << TInts{4} << true << 0;
    QTest::newRow("the target's own set") << TInts{1, 3, 6} << right << 20 << TInts{1, 3, 6}
                                          << false << 1;
    QTest::newRow("another set: 12+8") << TInts{2, 6} << right << 20 << TInts{2, 6} << false << 1;
    QTest::newRow("a release, then the hit")
        << TInts{5, -5, 2, 6} << right << 20 << TInts{2, 6} << false << 1;
    QTest::newRow("overshoot") << TInts{2, 5} << wrong << 21 << TInts{2, 5} << false << 0;
    QTest::newRow("closed after the overshoot: a push is refused")
        << TInts{2, 5, 1} << none << 21 << TInts{2, 5} << false << 0;
    QTest::newRow("closed after the overshoot: a release is refused")
        << TInts{2, 5, -2} << none << 21 << TInts{2, 5} << false << 0;
    QTest::newRow("closed after the hit: no second solve")
        << TInts{2, 6, -6, 6} << none << 20 << TInts{2, 6} << false << 1;
    QTest::newRow("a position past the cards") << TInts{7} << none << 0 << TInts{} << true << 0;
    QTest::newRow("pushing a pushed card again") << TInts{2, 2} << none << 12 << TInts{2} << true
                                                 << 0;
}

void TestPuzzleInPlay::tapsGiveTheirVerdict()
{
    QFETCH(TInts, taps);
    QFETCH(TSumVerdict, verdict);
    QFETCH(int, sum);
    QFETCH(TInts, pushed);
    QFETCH(bool, open);
    QFETCH(int, solved);
    TPlayFixture f(kLevel3Deal);
    f.play.deal();
    QCOMPARE(f.play.target(), 20);
    QCOMPARE(f.play.card(1), 12);

    QCOMPARE(tapAll(f.play, taps), verdict);
    QCOMPARE(f.play.sum(), sum);
    QCOMPARE(pushedOf(f.play), pushed);
    QCOMPARE(f.play.isOpen(), open);
    QCOMPARE(f.puzzle.canplay, open);
    QCOMPARE(f.counters.right, solved);
    // A verdict stays on show until its display ends.
    QCOMPARE(f.play.verdict() != TSumVerdict::None, !open);
}

void TestPuzzleInPlay::theEndOfTheDisplay_data()
{
    QTest::addColumn<TInts>("taps");
    QTest::addColumn<bool>("autoNext");
    QTest::addColumn<bool>("dealNext");
    QTest::addColumn<bool>("open");
    QTest::addColumn<TInts>("pushed");

    QTest::newRow("wrong: the same cards open, all released")
        << TInts{2, 5} << false << false << true << TInts{};
    QTest::newRow("wrong, auto-next on: no new deal")
        << TInts{2, 5} << true << false << true << TInts{};
    QTest::newRow("right: closed, the cards stay pushed")
        << TInts{2, 6} << false << false << false << TInts{2, 6};
    QTest::newRow("right, auto-next on: the next puzzle is due")
        << TInts{2, 6} << true << true << false << TInts{2, 6};
    QTest::newRow("no verdict on show: nothing happens")
        << TInts{2} << true << false << true << TInts{2};
}

void TestPuzzleInPlay::theEndOfTheDisplay()
{
    QFETCH(TInts, taps);
    QFETCH(bool, autoNext);
    QFETCH(bool, dealNext);
    QFETCH(bool, open);
    QFETCH(TInts, pushed);
    TPlayFixture f(kLevel3Deal);
    f.puzzle.AutoNext = autoNext;
    f.play.deal();
    tapAll(f.play, taps);
    const int solved = f.counters.right;

    QCOMPARE(f.play.endVerdict(), dealNext);
    QCOMPARE(f.play.verdict(), TSumVerdict::None);
    QCOMPARE(f.play.isOpen(), open);
    QCOMPARE(pushedOf(f.play), pushed);
    QCOMPARE(f.play.target(), 20);
    QCOMPARE(f.counters.right, solved); // counted at the tap, never at the display's end
    QCOMPARE(f.counters.count, 1);      // the next deal is the screen's to make
    QCOMPARE(f.play.endVerdict(), false);
}

// Events: D deal, T a second ticks, R a right answer (12 + 8), W a wrong one (12 + 9), E the
// display ends, S the settings open, C they close, A the answers are shown, X the records are
// cleared.
void TestPuzzleInPlay::countersAndSeconds_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("dealt");
    QTest::addColumn<int>("solved");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("thisSeconds");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("daySeconds"); // only an unsolved puzzle in front of the child counts

    QTest::newRow("nothing dealt yet: no clock") << "TT" << 0 << 0 << 0 << 0 << false << 0;
    QTest::newRow("every deal counts") << "DDD" << 3 << 0 << 0 << 0 << true << 0;
    QTest::newRow("a solve adds its seconds at the tick")
        << "DTTTR" << 1 << 1 << 3 << 3 << false << 3;
    QTest::newRow("the display's end counts nothing more")
        << "DTTRE" << 1 << 1 << 2 << 2 << false << 2;
    QTest::newRow("the clock stops at the tick") << "DTRTT" << 1 << 1 << 1 << 1 << false << 1;
    QTest::newRow("a wrong answer: the clock runs on")
        << "DTWTETR" << 1 << 1 << 3 << 3 << false << 3;
    QTest::newRow("the settings stop the clock")
        << "DTSTTCTR" << 1 << 1 << 2 << 2 << false << 2;
    QTest::newRow("a deal starts the seconds from 0")
        << "DTTRDT" << 2 << 1 << 2 << 1 << true << 3;
    QTest::newRow("a deal during the display: one solve")
        << "DTRDTRE" << 2 << 2 << 2 << 1 << false << 2;
    QTest::newRow("answers shown: no solve, no seconds")
        << "DTTATR" << 1 << 0 << 0 << 2 << false << 2;
    QTest::newRow("clearing keeps the puzzle's seconds")
        << "DTRDTTX" << 0 << 0 << 0 << 2 << true << 3;
    QTest::newRow("closing the settings after a solve runs the clock, not the day's")
        << "DRSCT" << 1 << 1 << 0 << 1 << true << 0;
    QTest::newRow("off the screen: the puzzle's clock runs, not the day's")
        << "DTOOTR" << 1 << 1 << 4 << 4 << false << 2;
}

void TestPuzzleInPlay::countersAndSeconds()
{
    QFETCH(QString, events);
    QFETCH(int, dealt);
    QFETCH(int, solved);
    QFETCH(int, seconds);
    QFETCH(int, thisSeconds);
    QFETCH(bool, running);
    QFETCH(int, daySeconds);
    TPlayFixture f(repeated(kLevel3Deal, 3));
    for (QChar event : events) {
        switch (event.toLatin1()) {
        case 'D': f.play.deal(); break;
        case 'T': f.play.tickSecond(true); break;
        case 'O': f.play.tickSecond(false); break; // another screen in front
        case 'R': tapAll(f.play, {2, 6}); break;
        case 'W': tapAll(f.play, {2, 5}); break;
        case 'E': f.play.endVerdict(); break;
        case 'S': f.play.openSettings(); break;
        case 'C': f.play.closeSettings(); break;
        case 'A': f.play.showAnswers(); break;
        case 'X': f.play.clearHistory(); break;
        default: QFAIL("unknown event");
        }
    }
    QCOMPARE(f.counters.count, dealt);
    QCOMPARE(f.counters.right, solved);
    QCOMPARE(f.counters.seconds, seconds);
    QCOMPARE(f.counters.thisSeconds, thisSeconds);
    QCOMPARE(f.play.secondsRunning(), running);
    QCOMPARE(f.play.unbookedDay().seconds, daySeconds);
}

// Deals, solves and running seconds go to the day's tally too; the settings stop its seconds.
void TestPuzzleInPlay::theDayTallyKeepsWhatClearingForgets()
{
    TPlayFixture f(repeated(kLevel3Deal, 3));
    f.play.deal();
    f.play.tickSecond(true);
    tapAll(f.play, {2, 6});
    f.play.tickSecond(true); // stopped by the solve
    f.play.deal();
    f.play.tickSecond(true);
    f.play.openSettings();
    f.play.tickSecond(true);
    f.play.clearHistory();
    QCOMPARE(f.counters.count, 0);
    QCOMPARE(f.play.unbookedDay(), (TDayTally{2, 1, 2, 0}));
}

void TestPuzzleInPlay::answersCloseThePuzzleUntilTheNextDeal()
{
    TPlayFixture f(repeated(kLevel3Deal, 2));
    f.play.deal();
    tapAll(f.play, {2, 5}); // a wrong verdict on show: it ends with the answers
    QCOMPARE(f.play.showAnswers(), kLevel3Answers);
    QCOMPARE(f.play.verdict(), TSumVerdict::None);
    QVERIFY(!f.play.isOpen());
    QVERIFY(pushedOf(f.play).empty()); // the wrong answer's cards were released first
    QCOMPARE(tapAll(f.play, {2, 6}), TSumVerdict::None);
    QCOMPARE(f.play.sum(), 0);
    f.play.closeSettings(); // whatever else runs the clock, the puzzle stays closed
    QVERIFY(!f.play.isOpen());

    f.play.deal();
    QVERIFY(f.play.isOpen());
    QCOMPARE(tapAll(f.play, {2, 6}), TSumVerdict::Right);
    QCOMPARE(f.counters.right, 1);
}

// A deal whose draws run out throws before it counts: the counters, the day's tally and the
// seconds of the puzzle before it stay as they were.
void TestPuzzleInPlay::aDealThatThrowsCountsNothing()
{
    TInts draws = kLevel3Deal;
    draws.insert(draws.end(), kLevel3Deal.begin(), kLevel3Deal.begin() + 4); // four cards of six
    TPlayFixture f(draws);
    f.play.deal();
    f.play.tickSecond(true);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f.play.deal());
    QCOMPARE(f.counters.count, 1);
    QCOMPARE(f.counters.thisSeconds, 1);
    QCOMPARE(f.play.unbookedDay(), (TDayTally{1, 0, 1, 0}));
}

void TestPuzzleInPlay::theChosenLevelDealsTheNextPuzzle_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("maxNum");
    QTest::addColumn<int>("minSum");
    QTest::addColumn<int>("maxSum");
    QTest::newRow("level 1") << 1 << 4 << 9 << 10 << 20;
    QTest::newRow("level 2") << 2 << 5 << 9 << 10 << 25;
    QTest::newRow("level 3") << 3 << 6 << 12 << 15 << 68;
    QTest::newRow("level 4") << 4 << 6 << 25 << 35 << 99;
    QTest::newRow("a level outside the table keeps level 3's") << 7 << 6 << 12 << 15 << 68;
    QTest::newRow("level 0 likewise") << 0 << 6 << 12 << 15 << 68;
}

void TestPuzzleInPlay::theChosenLevelDealsTheNextPuzzle()
{
    QFETCH(int, level);
    QFETCH(int, cards);
    QFETCH(int, maxNum);
    QFETCH(int, minSum);
    QFETCH(int, maxSum);
    TSeededRandom random(5u);
    TPinshu puzzle(random);
    THistory24 counters;
    TPuzzleInPlay play(puzzle, counters);
    play.deal(); // at level 3
    const int target = play.target();
    const int dealtCards = play.cardCount();

    play.chooseLevel(level);
    QCOMPARE(puzzle.difficulty, level);
    // The puzzle in play keeps its deal: its cards, its target, its answers.
    QCOMPARE(play.cardCount(), dealtCards);
    QCOMPARE(play.target(), target);
    QVERIFY(!play.answers().empty());

    for (int deal = 0; deal < 50; ++deal) {
        play.deal();
        QCOMPARE(play.cardCount(), cards);
        QCOMPARE(puzzle.MaxNum(), maxNum);
        QVERIFY(play.target() >= minSum && play.target() <= maxSum);
        for (int position = 0; position < cards; ++position)
            QVERIFY(play.card(position) >= 1 && play.card(position) <= maxNum);
        QVERIFY(!play.answers().empty());
        QVERIFY(pushedOf(play).empty());
    }
}

QTEST_GUILESS_MAIN(TestPuzzleInPlay)
#include "tst_puzzle_in_play.moc"
