// A number-sum puzzle as the review list keeps it: the key of the puzzle in play, which keys
// are puzzles a deal could have made, the puzzle read back from its key, and the puzzle dealt
// again.

#include "ReviewPuzzle.h"
#include "tests/p24/engine/ScriptedRandom.h"

#include <QTest>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Turns a UTF-8 key into a QString so it can be compared with QStringLiteral.
QString text(const std::string &utf8) { return QString::fromStdString(utf8); }

// Draws of one level-3 deal: cards 5, 12, 7, 3, 9, 8 and the target 20.
const std::vector<int> kLevel3Deal = {4, 11, 6, 2, 8, 7, 0, 0, 2, 5};

// A puzzle in play at `level` with its own puzzle and counters, dealing from `random`.
struct TPlay {
    // The level is chosen before any deal; a chosen level applies to the next deal.
    TPlay(TRandomSource &random, int level) : puzzle(random) { play.chooseLevel(level); }

    // Reads only cardCount() positions, so it gives four to six values depending on the level of
    // the puzzle in play.
    std::vector<int> cards() const
    {
        std::vector<int> values;
        for (int position = 0; position < play.cardCount(); ++position)
            values.push_back(play.card(position));
        return values;
    }

    // Declaration order matters: play is bound to puzzle and counters, which are built before it
    // because they are declared above it.
    TPinshu puzzle;
    THistory24 counters;
    TPuzzleInPlay play{puzzle, counters};
};

} // namespace

class TestReviewPuzzle : public QObject {
    Q_OBJECT

private slots:
    void keyIsThePuzzleAtTheLevelItWasDealtAt();
    void puzzleDealtFromItsKeyIsTheSamePuzzle_data();
    void puzzleDealtFromItsKeyIsTheSamePuzzle();
    void onlyPuzzlesADealCouldMakeAreValid_data();
    void onlyPuzzlesADealCouldMakeAreValid();
    void invalidKeyDealsNothing();
    void keyReadsBackAsLevelTargetAndCards_data();
    void keyReadsBackAsLevelTargetAndCards();
};

// A key reads "L<level>:<target>:<cards in dealt order>", and its level is the one in force when
// the puzzle was dealt.
void TestReviewPuzzle::keyIsThePuzzleAtTheLevelItWasDealtAt()
{
    TScriptedRandom random(kLevel3Deal);
    TPlay f(random, 3);
    QCOMPARE(reviewKeySum(f.play), std::string());

    f.play.deal();
    // kLevel3Deal gives level 3, target 20 and cards 5,12,7,3,9,8, written in that order.
    QCOMPARE(text(reviewKeySum(f.play)), QStringLiteral("L3:20:5,12,7,3,9,8"));
    // A level chosen now is for the next deal; the puzzle in play keeps its own.
    f.play.chooseLevel(1);
    QCOMPARE(text(reviewKeySum(f.play)), QStringLiteral("L3:20:5,12,7,3,9,8"));
}

void TestReviewPuzzle::puzzleDealtFromItsKeyIsTheSamePuzzle_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= 4; ++level)
        QTest::addRow("level %d", level) << level;
}

// Both boards share one seeded source. again starts at otherLevel (1 becomes 2, 4 becomes 1), so
// dealGiven has to take the key's level over the board's own.
void TestReviewPuzzle::puzzleDealtFromItsKeyIsTheSamePuzzle()
{
    QFETCH(int, level);
    TSeededRandom random(static_cast<unsigned>(level));
    TPlay dealt(random, level);
    const int otherLevel = level % 4 + 1;
    TPlay again(random, otherLevel);
    again.play.deal();

    for (int deal = 0; deal < 100; ++deal) {
        dealt.play.deal();
        const std::string key = reviewKeySum(dealt.play);
        QVERIFY2(validReviewKeySum(key), key.c_str());

        // Whatever is on the other board: a pushed card, a verdict on show, running seconds.
        again.play.push(0);
        again.play.push(1);
        again.play.tickSecond(true);
        const int dealtBefore = again.counters.count;

        // dealGiven counts as one deal, restarts the puzzle's seconds and opens a fresh board with
        // nothing pushed.
        QVERIFY(again.play.dealGiven(key));
        QCOMPARE(reviewKeySum(again.play), key);
        QCOMPARE(again.play.level(), level);
        QCOMPARE(again.cards(), dealt.cards());
        QCOMPARE(again.play.target(), dealt.play.target());
        QCOMPARE(again.play.answers(), dealt.play.answers());
        QCOMPARE(again.counters.count, dealtBefore + 1);
        QCOMPARE(again.counters.thisSeconds, 0);
        QVERIFY(again.play.isOpen());
        QVERIFY(again.play.secondsRunning());
        QCOMPARE(again.play.verdict(), TSumVerdict::None);
        QCOMPARE(again.play.sum(), 0);
    }
    // The next deal is at the board's own level again.
    again.play.deal();
    QCOMPARE(again.play.level(), otherLevel);
    QCOMPARE(again.play.cardCount(), pinshuLevel(otherLevel)->cardNum);
}

void TestReviewPuzzle::onlyPuzzlesADealCouldMakeAreValid_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("valid");

    // 3+7 = 10, and 1+2+7 = 10 too, so the target is reached by fewer than all four cards.
    QTest::newRow("level 1") << QByteArray("L1:10:1,2,3,7") << true;
    QTest::newRow("level 2") << QByteArray("L2:25:9,8,7,1,2") << true;
    QTest::newRow("level 3") << QByteArray("L3:20:5,12,7,3,9,8") << true;
    QTest::newRow("level 4") << QByteArray("L4:99:25,24,23,22,5,1") << true;
    QTest::newRow("level 0") << QByteArray("L0:10:1,2,3,7") << false;
    QTest::newRow("level 5") << QByteArray("L5:10:1,2,3,7") << false;

    // The level's cards and bounds.
    QTest::newRow("too few cards") << QByteArray("L3:20:5,12,7,3,9") << false;
    QTest::newRow("too many cards") << QByteArray("L1:10:1,2,3,7,4") << false;
    // 10 is above level 1's highest card, 9.
    QTest::newRow("card above the level's") << QByteArray("L1:12:2,3,10,9") << false;
    QTest::newRow("card 0") << QByteArray("L1:10:0,2,3,7") << false;
    QTest::newRow("a card twice") << QByteArray("L1:10:3,3,7,1") << false;
    // Level 3's targets start at 15.
    QTest::newRow("target below the level's") << QByteArray("L3:14:5,12,7,3,9,8") << false;
    QTest::newRow("target above the level's") << QByteArray("L1:21:9,8,4,1") << false;

    // A target as many cards as the deal adds up reach.
    QTest::newRow("no set reaches it") << QByteArray("L3:60:5,12,7,3,9,8") << false;
    // The cards 1 to 6 add up to 21: 20 leaves out the 1 and is valid, but 21 needs all six cards.
    // In the row above, 60 exceeds 44, the total of all six cards.
    QTest::newRow("five of six") << QByteArray("L3:20:1,2,3,4,5,6") << true;
    QTest::newRow("all six cards") << QByteArray("L3:21:1,2,3,4,5,6") << false;
    QTest::newRow("all four cards") << QByteArray("L1:10:1,2,3,4") << false;

    // Written one way only.
    QTest::newRow("lower-case level") << QByteArray("l3:20:5,12,7,3,9,8") << false;
    QTest::newRow("no level letter") << QByteArray("3:20:5,12,7,3,9,8") << false;
    QTest::newRow("leading zero in the level") << QByteArray("L03:20:5,12,7,3,9,8") << false;
    QTest::newRow("leading zero in the target") << QByteArray("L3:020:5,12,7,3,9,8") << false;
    QTest::newRow("leading zero in a card") << QByteArray("L3:20:05,12,7,3,9,8") << false;
    QTest::newRow("signed card") << QByteArray("L3:20:+5,12,7,3,9,8") << false;
    QTest::newRow("negative target") << QByteArray("L3:-20:5,12,7,3,9,8") << false;
    QTest::newRow("space") << QByteArray("L3:20:5, 12,7,3,9,8") << false;
    // Built with an explicit length of 19 so the trailing NUL byte stays in the key; the
    // size-taking string_view below passes it through.
    QTest::newRow("NUL inside") << QByteArray("L3:20:5,12,7,3,9,8\0", 19) << false;

    // Hostile.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("level letter alone") << QByteArray("L") << false;
    QTest::newRow("no cards") << QByteArray("L3:20:") << false;
    QTest::newRow("no target") << QByteArray("L3::5,12,7,3,9,8") << false;
    QTest::newRow("trailing comma") << QByteArray("L3:20:5,12,7,3,9,8,") << false;
    QTest::newRow("double comma") << QByteArray("L3:20:5,12,7,,3,9,8") << false;
    QTest::newRow("fourth part") << QByteArray("L3:20:5,12,7,3,9,8:") << false;
    // Twenty digits, too many for a target or card to be read as a number in range.
    QTest::newRow("huge target") << QByteArray("L3:99999999999999999999:5,12,7,3,9,8") << false;
    QTest::newRow("huge card") << QByteArray("L3:20:5,99999999999999999999,7,3,9,8") << false;
    // A key in the 24-point game's format, which this parser must refuse.
    QTest::newRow("a 24-point key") << QByteArray("4/13:S5,H3,C2,D2") << false;
    QTest::newRow("bytes") << QByteArray("L\xff:\x80\xe2:,,") << false;
}

void TestReviewPuzzle::onlyPuzzlesADealCouldMakeAreValid()
{
    QFETCH(QByteArray, key);
    QFETCH(bool, valid);
    // The explicit size lets embedded NUL bytes reach the validator instead of ending the key
    // early.
    QCOMPARE(validReviewKeySum(std::string_view(key.constData(), static_cast<std::size_t>(key.size()))),
             valid);
}

// "L1:10:1,2,3,4" can only reach 10 with all four cards, so it is refused like an empty key, and
// the puzzle in play is left as it was.
void TestReviewPuzzle::invalidKeyDealsNothing()
{
    TScriptedRandom random(kLevel3Deal);
    TPlay f(random, 3);
    f.play.deal();
    f.play.push(1);
    const std::string key = reviewKeySum(f.play);

    QVERIFY(!f.play.dealGiven("L1:10:1,2,3,4"));
    QVERIFY(!f.play.dealGiven(""));
    QCOMPARE(reviewKeySum(f.play), key);
    QCOMPARE(f.counters.count, 1);
    // 12 is the card at position 1, still pushed.
    QCOMPARE(f.play.sum(), 12);
    QVERIFY(f.play.isPushed(1));
}

void TestReviewPuzzle::keyReadsBackAsLevelTargetAndCards_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("target");
    QTest::addColumn<std::vector<int>>("cards");

    // The read-back cards keep dealt order; they are not sorted.
    QTest::newRow("six cards, in dealt order")
        << QStringLiteral("L3:20:5,12,7,3,9,8") << true << 3 << 20 << std::vector<int>{5, 12, 7, 3, 9, 8};
    QTest::newRow("four cards") << QStringLiteral("L1:10:1,2,3,7") << true << 1 << 10
                                << std::vector<int>{1, 2, 3, 7};
    QTest::newRow("not a puzzle") << QStringLiteral("L1:10:1,2,3,4") << false << 0 << 0
                                  << std::vector<int>{};
}

void TestReviewPuzzle::keyReadsBackAsLevelTargetAndCards()
{
    QFETCH(QString, key);
    QFETCH(bool, valid);
    QFETCH(int, level);
    QFETCH(int, target);
    QFETCH(std::vector<int>, cards);
    // An invalid key yields no value, so its row stops after has_value is checked.
    const std::optional<TReviewPuzzle> puzzle = readReviewKeySum(key.toStdString());
    QCOMPARE(puzzle.has_value(), valid);
    if (!puzzle)
        return;
    QCOMPARE(puzzle->level, level);
    QCOMPARE(puzzle->target, target);
    QCOMPARE(puzzle->cards, cards);
}

QTEST_APPLESS_MAIN(TestReviewPuzzle)
#include "tst_review_puzzle.moc"
