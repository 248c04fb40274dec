/*
 * Checks TPinshu, the number-sum puzzle: its level tables, its deal, its answer list and the
 * running sum of selected cards. TScriptedRandom feeds fixed draws and records the range each draw
 * asks for, so a data row can trace one deal draw by draw. TSeededRandom drives long runs that
 * check invariants over thousands of deals. Each deal test applies a level with applyPinshuLevel,
 * calls dealWithinBounds, then reads the cards, the target (SumNum) and the answers back through
 * the helpers below.
 */
#include "TPinshu.h"
#include "tests/p24/engine/ScriptedRandom.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using TInts = std::vector<int>;
using TTexts = std::vector<std::string>;
Q_DECLARE_METATYPE(TInts)
Q_DECLARE_METATYPE(TTexts)

namespace {
// Copies only the first CardNum cards, so positions past the level's card count never show up in a
// comparison.
TInts cardsOf(const TPinshu &puzzle)
{
    TInts cards;
    for (int i = 0; i < puzzle.CardNum(); ++i)
        cards.push_back(puzzle.getCard(i));
    return cards;
}

// Wraps findAnswers' out-parameter; each string is one set of board cards joined by '+', such as
// "12+8".
TTexts answersOf(const TPinshu &puzzle)
{
    TTexts answers;
    findAnswers(puzzle, answers);
    return answers;
}
} // namespace

class TestPinshu : public QObject {
    Q_OBJECT

private slots:
    void startsAtLevelThreeWithNothingDealt();
    void scriptedDealsGiveTheirCardsTargetAndAnswers_data();
    void scriptedDealsGiveTheirCardsTargetAndAnswers();
    void rejectedDealDrawsNewCards();
    void distinctDrawTakesTheBoundsInEitherOrder();
    void dealsKeepEveryLevelsInvariants_data();
    void dealsKeepEveryLevelsInvariants();
    void answersAreEverySetInMaskOrder_data();
    void answersAreEverySetInMaskOrder();
    void runningSumCountsOnlyDealtPositions();
    void unknownLevelChangesNothing();
};

// A fresh puzzle carries level 3's table (six cards from 1 to 12, targets 15 to 68) and is
// playable, but no card, target or selection has been dealt yet.
void TestPinshu::startsAtLevelThreeWithNothingDealt()
{
    const TPinshu puzzle;
    QCOMPARE(puzzle.difficulty, 3);
    QCOMPARE(puzzle.CardNum(), 6);
    QCOMPARE(puzzle.MinNum(), 1);
    QCOMPARE(puzzle.MaxNum(), 12);
    QCOMPARE(puzzle.MinSum(), 15);
    QCOMPARE(puzzle.MaxSum(), 68);
    QCOMPARE(puzzle.SumNum(), 0);
    QVERIFY(puzzle.canplay);
    QVERIFY(!puzzle.isPlayVoice);
    QVERIFY(!puzzle.AutoNext);
    QCOMPARE(puzzle.totalNum(), 0);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(puzzle.getCard(i), 0);
}

// A card is its draw plus one (draws 4 and 11 give 5 and 12). After the cards, one draw sets how
// many cards the target set holds, then positions follow, and a repeated position is drawn again.
void TestPinshu::scriptedDealsGiveTheirCardsTargetAndAnswers_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<TInts>("draws");
    QTest::addColumn<TInts>("cards");
    QTest::addColumn<int>("target");
    QTest::addColumn<TTexts>("answers");

    // Repeated values and positions are drawn anew.
    QTest::newRow("level 2, four cards of five")
        << 2 << TInts{6, 2, 6, 8, 0, 3, 1, 2, 0, 2, 4, 1} << TInts{7, 3, 9, 1, 4} << 23
        << TTexts{"7+3+9+4"};
    // The deal's own set is positions 0, 2 and 5 (5+7+8), yet answers come in ascending bitmask
    // order of positions: 5+12+3 is mask 11, 12+8 is 34, 5+7+8 is 37 and 3+9+8 is 56.
    QTest::newRow("level 3, answers in mask order, not target set first")
        << 3 << TInts{4, 11, 6, 2, 8, 7, 0, 0, 2, 5} << TInts{5, 12, 7, 3, 9, 8} << 20
        << TTexts{"5+12+3", "12+8", "5+7+8", "3+9+8"};
    // First deal: cards 1,2,3,4 and 1+2 = 3, below level 1's 10. Second: cards 9,5,3,7 and 7+9+5 =
    // 21, above 20. Third: positions 0 and 3 give 9+7 = 16.
    QTest::newRow("level 1, too low then too high, then accepted")
        << 1
        << TInts{0, 1, 2, 3, 0, 0, 0, 1, /**/ 8, 4, 2, 6, 1, 3, 0, 1, /**/ 8, 4, 2, 6, 0, 0, 3}
        << TInts{9, 5, 3, 7} << 16 << TTexts{"9+7"};

    // The bounds are inclusive.
    QTest::newRow("level 1 takes 10") << 1 << TInts{7, 1, 2, 3, 0, 0, 1} << TInts{8, 2, 3, 4}
                                      << 10 << TTexts{"8+2"};
    // Draws 8,7,2,3 give 9,8,3,4; after the set-size draw, 0,1,2 pick positions 0,1,2, so 9+8+3 =
    // 20, level 1's upper bound.
    QTest::newRow("level 1 takes 20") << 1 << TInts{8, 7, 2, 3, 1, 0, 1, 2} << TInts{9, 8, 3, 4}
                                      << 20 << TTexts{"9+8+3"};
    QTest::newRow("level 4 takes 35")
        << 4 << TInts{9, 11, 12, 0, 1, 2, 0, 0, 1, 2} << TInts{10, 12, 13, 1, 2, 3} << 35
        << TTexts{"10+12+13"};
    // 25+24+23+22+5 = 99, level 4's upper bound, reached with five of the six cards.
    QTest::newRow("level 4 takes 99")
        << 4 << TInts{24, 23, 22, 21, 4, 0, 2, 0, 1, 2, 3, 4} << TInts{25, 24, 23, 22, 5, 1}
        << 99 << TTexts{"25+24+23+22+5"};
}

void TestPinshu::scriptedDealsGiveTheirCardsTargetAndAnswers()
{
    QFETCH(int, level);
    QFETCH(TInts, draws);
    QFETCH(TInts, cards);
    QFETCH(int, target);
    QFETCH(TTexts, answers);

    TScriptedRandom random(draws);
    TPinshu puzzle(random);
    QVERIFY(applyPinshuLevel(puzzle, level));
    puzzle.dealWithinBounds();

    // Fails when the deal stops before the script is spent, so each row pins down exactly how many
    // draws its deal takes.
    QVERIFY(random.allUsed());
    QCOMPARE(cardsOf(puzzle), cards);
    QCOMPARE(puzzle.SumNum(), target);
    QCOMPARE(answersOf(puzzle), answers);
}

void TestPinshu::rejectedDealDrawsNewCards()
{
    // Level 1 with a first deal of target 3: the second deal asks for four card values
    // again before its count and positions.
    TScriptedRandom random({0, 1, 2, 3, 0, 0, 1, /**/ 8, 4, 2, 6, 0, 0, 3});
    TPinshu puzzle(random);
    applyPinshuLevel(puzzle, 1);
    puzzle.selectCard(1);
    puzzle.dealWithinBounds();

    // Each deal asks for four card draws over 9 values, a set size over 2 and positions over 4.
    // The second run of the same ranges shows a rejected target redraws the cards too, not only
    // the positions.
    QCOMPARE(random.askedRanges, (TInts{9, 9, 9, 9, 2, 4, 4, /**/ 9, 9, 9, 9, 2, 4, 4}));
    QCOMPARE(cardsOf(puzzle), (TInts{9, 5, 3, 7}));
    // The selection made before the deal is cleared by it.
    QCOMPARE(puzzle.totalNum(), 0);
    QCOMPARE(random.reseeds, 4); // each distinct draw starts from the clock
}

void TestPinshu::distinctDrawTakesTheBoundsInEitherOrder()
{
    TScriptedRandom random({0, 8, 8, 4});
    TPinshu puzzle(random);
    // The bounds come high first, yet every draw still asks for 9 values; draws 0, 8, 8, 4 give 1,
    // 9, a repeated 9 that is drawn again, then 5.
    puzzle.getNorepeatArr(3, 9, 1);
    QCOMPARE(random.askedRanges, (TInts{9, 9, 9, 9}));
    QCOMPARE(puzzle.noRepeat()[0], 1);
    QCOMPARE(puzzle.noRepeat()[1], 9);
    QCOMPARE(puzzle.noRepeat()[2], 5);
}

void TestPinshu::dealsKeepEveryLevelsInvariants_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= 4; ++level)
        QTest::addRow("level %d", level) << level;
}

// Each of 3000 seeded deals must give the level's card count, all cards distinct and inside the
// level's range, a target inside its bounds, at least one answer, and answers whose numbers are
// board cards adding to the target.
void TestPinshu::dealsKeepEveryLevelsInvariants()
{
    QFETCH(int, level);
    const TPinshuLevel &bounds = *pinshuLevel(level);
    TSeededRandom random(1234u + unsigned(level));
    TPinshu puzzle(random);
    applyPinshuLevel(puzzle, level);

    std::set<int> targets;
    for (int deal = 0; deal < 3000; ++deal) {
        puzzle.dealWithinBounds();
        const TInts cards = cardsOf(puzzle);
        QCOMPARE(int(cards.size()), bounds.cardNum);
        QCOMPARE(int(std::set<int>(cards.begin(), cards.end()).size()), bounds.cardNum);
        for (int value : cards)
            QVERIFY(value >= bounds.minNum && value <= bounds.maxNum);
        QVERIFY(puzzle.SumNum() >= bounds.minSum && puzzle.SumNum() <= bounds.maxSum);
        QVERIFY(!answersOf(puzzle).empty());
        // Each answer line reads back as cards of the puzzle that make the target.
        for (const std::string &answer : answersOf(puzzle)) {
            const TInts numbers = answerNumbers(answer);
            QCOMPARE(std::accumulate(numbers.begin(), numbers.end(), 0), puzzle.SumNum());
            for (int number : numbers)
                QVERIFY(std::find(cards.begin(), cards.end(), number) != cards.end());
        }
        targets.insert(puzzle.SumNum());
    }
    // Over the run, level 1 must reach both inclusive ends of its target range.
    if (level == 1) {
        QVERIFY(targets.count(10));
        QVERIFY(targets.count(20));
    }
}

// With cards 1 to 4 at positions 0 to 3, target 5 lists 2+3 (mask 6) before 1+4 (mask 9), and
// target 4 lists 1+3 (mask 5) before 4 (mask 8); 11 exceeds the total of 10.
void TestPinshu::answersAreEverySetInMaskOrder_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<TTexts>("answers");
    // Cards 1, 2, 3, 4 on the board.
    QTest::newRow("two sets, board order inside, mask order between") << 5 << TTexts{"2+3", "1+4"};
    QTest::newRow("a single card and a pair") << 4 << TTexts{"1+3", "4"};
    QTest::newRow("all four cards") << 10 << TTexts{"1+2+3+4"};
    QTest::newRow("out of reach") << 11 << TTexts{};
}

void TestPinshu::answersAreEverySetInMaskOrder()
{
    QFETCH(int, target);
    QFETCH(TTexts, answers);
    TPinshu puzzle;
    applyPinshuLevel(puzzle, 1);
    for (int i = 0; i < 4; ++i)
        puzzle.setCard(i, i + 1);
    puzzle.setCard(4, 5); // beyond CardNum: never part of an answer
    puzzle.setSumNum(target);
    QCOMPARE(answersOf(puzzle), answers);
}

// totalNum adds cardselected over the first CardNum positions only, and selectCard stores the
// card's value there. Level 2 has five cards, so the 60 at index 5 is ignored: 10+50 = 60, and
// zeroing index 0 leaves 50.
void TestPinshu::runningSumCountsOnlyDealtPositions()
{
    TPinshu puzzle;
    applyPinshuLevel(puzzle, 2);
    for (int i = 0; i < 6; ++i)
        puzzle.setCard(i, 10 * (i + 1));
    puzzle.cardselected[5] = 60; // left over from a six-card deal
    puzzle.selectCard(0);
    puzzle.selectCard(4);
    QCOMPARE(puzzle.cardselected[4], 50);
    QCOMPARE(puzzle.totalNum(), 60);
    puzzle.cardselected[0] = 0;
    QCOMPARE(puzzle.totalNum(), 50);
}

// Levels outside 1 to 4 return false and keep the previous table, here level 4's.
void TestPinshu::unknownLevelChangesNothing()
{
    TPinshu puzzle;
    applyPinshuLevel(puzzle, 4);
    QVERIFY(!applyPinshuLevel(puzzle, 0));
    QVERIFY(!applyPinshuLevel(puzzle, 5));
    QCOMPARE(puzzle.MaxNum(), 25);
    QCOMPARE(puzzle.MinSum(), 35);
}

QTEST_APPLESS_MAIN(TestPinshu)
#include "tst_pinshu.moc"
