// The review list: the boxes a hand moves through with the dates passed in, the limit, the due
// order, and the list in Config.ini: read back as written, hostile lines skipped, the hands the
// game rejects dropped, the other sections left byte for byte.

#include "IniFile.h"
#include "TReviewList.h"
#include "uDM.h"

#include "StoreTestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <memory>

namespace chr = std::chrono;

namespace {

constexpr TDate kDay{chr::year(2026), chr::December, chr::day(17)};

TDate daysAfter(TDate date, int days)
{
    return TDate(chr::sys_days(date) + chr::days(days));
}

bool anyHand(std::string_view hand)
{
    return !hand.empty();
}

const QByteArray kOther = "[setup]\r\nGrade2=1\r\n[History]\r\n24Count=5\r\n";

} // namespace

class TestReviewList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aHandMovesThroughTheBoxes_data();
    void aHandMovesThroughTheBoxes();
    void aHandGoesRoundUntilLearned();
    void aClockSetBackNeverMakesAHandDueBeforeItsFirstMiss();
    void theOldestFirstMissedLeaveBeyondTheLimit();
    void dueHandsComeEarliestDueThenOldestFirst();
    void aRemovedHandLeavesOnlyItself();
    void aListReadsBackAsWritten();
    void aSectionInTheMiddleIsReplacedInPlace();
    void hostileLinesAreSkipped_data();
    void hostileLinesAreSkipped();
    void learnedReadsOnlyAsACount_data();
    void learnedReadsOnlyAsACount();
    void theFirstLineOfAHandCounts();
    void handsTheGameRejectsAreDropped();
    void aHandThatIsNoSafeKeyIsRefused_data();
    void aHandThatIsNoSafeKeyIsRefused();
    void aRefusedWriteThrows();

private:
    std::string path() const { return storePath("Config.ini"); }
    QString configFile() const { return FFolder->path() + "/Config.ini"; }

    std::unique_ptr<QTemporaryDir> FFolder;
};

void TestReviewList::init()
{
    FFolder = std::make_unique<QTemporaryDir>();
    setProgramFolder(FFolder->path().toStdString());
}

void TestReviewList::cleanup()
{
    FFolder.reset();
}

void TestReviewList::aHandMovesThroughTheBoxes_data()
{
    // A listed hand first missed ten days ago, in `box` (0: not listed), met on kDay.
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("misses");
    QTest::addColumn<int>("learned");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("boxAfter"); // 0: not on the list
    QTest::addColumn<int>("missesAfter");
    QTest::addColumn<int>("dueInDays");
    QTest::addColumn<int>("learnedAfter");
    QTest::newRow("a new hand missed") << 0 << 0 << 0 << false << 1 << 1 << 0 << 0;
    QTest::newRow("missed in box 1") << 1 << 1 << 0 << false << 1 << 2 << 0 << 0;
    QTest::newRow("missed in box 4") << 4 << 3 << 0 << false << 1 << 4 << 0 << 0;
    QTest::newRow("misses stop at the top") << 2 << INT_MAX << 0 << false << 1 << INT_MAX << 0 << 0;
    QTest::newRow("solved in box 1") << 1 << 1 << 0 << true << 2 << 1 << 1 << 0;
    QTest::newRow("solved in box 2") << 2 << 1 << 0 << true << 3 << 1 << 3 << 0;
    QTest::newRow("solved in box 3") << 3 << 2 << 0 << true << 4 << 2 << 7 << 0;
    QTest::newRow("solved in box 4") << 4 << 2 << 5 << true << 0 << 0 << 0 << 6;
    QTest::newRow("learned stops at the top")
        << 4 << 2 << INT_MAX << true << 0 << 0 << 0 << INT_MAX;
    QTest::newRow("an unlisted hand solved") << 0 << 0 << 5 << true << 0 << 0 << 0 << 5;
}

// One hand met on kDay changes as the boxes say; the hand beside it stays as it was.
void TestReviewList::aHandMovesThroughTheBoxes()
{
    QFETCH(int, box);
    QFETCH(int, misses);
    QFETCH(int, learned);
    QFETCH(bool, solved);
    QFETCH(int, boxAfter);
    QFETCH(int, missesAfter);
    QFETCH(int, dueInDays);
    QFETCH(int, learnedAfter);

    const TDate tenDaysAgo = daysAfter(kDay, -10);
    const TReviewHand beside{"6/0:H1,H2,H3,H4", daysAfter(kDay, -20), 2, 3, kDay};
    TReviewList list{{beside}, learned};
    if (box)
        list.hands.push_back({"4/13:S5,H3,C2,D2", tenDaysAgo, misses, box, daysAfter(kDay, -1)});

    if (solved)
        reviewSolved(list, "4/13:S5,H3,C2,D2", kDay);
    else
        reviewMissed(list, "4/13:S5,H3,C2,D2", kDay);

    std::vector<TReviewHand> expected{beside};
    if (boxAfter)
        expected.push_back({"4/13:S5,H3,C2,D2", box ? tenDaysAgo : kDay, missesAfter, boxAfter,
                            daysAfter(kDay, dueInDays)});
    QCOMPARE(list.hands, expected);
    QCOMPARE(list.learned, learnedAfter);
}

// Solved on each day it falls due, a hand comes back 1, 3 and 7 days later; missed, it starts
// over from box 1 and counts the miss; solved from box 4 it is learned.
void TestReviewList::aHandGoesRoundUntilLearned()
{
    const std::string hand = "4/13:S5,H3,C2,D2";
    TReviewList list;
    reviewMissed(list, hand, kDay);
    TDate today = kDay;
    const std::pair<int, int> boxAndWait[] = {{2, 1}, {3, 3}, {4, 7}};
    for (const auto &[box, wait] : boxAndWait) {
        QCOMPARE(dueReviewHands(list, today).size(), size_t(1));
        reviewSolved(list, hand, today);
        QVERIFY(dueReviewHands(list, today).empty());
        QVERIFY(dueReviewHands(list, daysAfter(today, wait - 1)).empty());
        today = daysAfter(today, wait);
        QCOMPARE(list.hands.front().box, box);
        QCOMPARE(list.hands.front().due, today);
    }
    QCOMPARE(today, daysAfter(kDay, 11));

    reviewMissed(list, hand, today);
    QCOMPARE(list.hands, (std::vector<TReviewHand>{{hand, kDay, 2, 1, today}}));
    for (int box = 1; box <= kReviewBoxes; ++box)
        reviewSolved(list, hand, today);
    QVERIFY(list.hands.empty());
    QCOMPARE(list.learned, 1);
}

// A date the store would not read back (due before the first miss) is never made: a hand met
// with the clock set back is due on the day it was first missed.
void TestReviewList::aClockSetBackNeverMakesAHandDueBeforeItsFirstMiss()
{
    TReviewList list;
    reviewMissed(list, "a", kDay);
    reviewMissed(list, "b", kDay);
    reviewSolved(list, "a", daysAfter(kDay, -5));
    reviewMissed(list, "b", daysAfter(kDay, -5));
    reviewMissed(list, "c", daysAfter(kDay, -5)); // goes before the hands first missed later
    const std::vector<TReviewHand> expected{{"c", daysAfter(kDay, -5), 1, 1, daysAfter(kDay, -5)},
                                            {"a", kDay, 1, 2, kDay},
                                            {"b", kDay, 2, 1, kDay}};
    QCOMPARE(list.hands, expected);

    writeReviewList(path(), TPracticeGame::Points24, list);
    QCOMPARE(readReviewList(path(), TPracticeGame::Points24, anyHand), list);
}

void TestReviewList::theOldestFirstMissedLeaveBeyondTheLimit()
{
    TReviewList list;
    for (int i = 0; i < kReviewLimit; ++i)
        reviewMissed(list, "hand" + std::to_string(i), daysAfter(kDay, i / 2));
    QCOMPARE(list.hands.size(), size_t(kReviewLimit));

    reviewMissed(list, "hand0", daysAfter(kDay, 60)); // listed: nothing leaves
    QCOMPARE(list.hands.size(), size_t(kReviewLimit));
    QCOMPARE(list.hands.front().hand, std::string("hand0"));

    reviewMissed(list, "new", daysAfter(kDay, 60));
    QCOMPARE(list.hands.size(), size_t(kReviewLimit));
    // Of the two first missed on the oldest day, the one missed earlier leaves.
    QCOMPARE(list.hands.front().hand, std::string("hand1"));
    QCOMPARE(list.hands.back().hand, std::string("new"));

    // A hand missed before all the others (the clock set back) is the one that leaves.
    const TReviewList full = list;
    reviewMissed(list, "older", daysAfter(kDay, -1));
    QCOMPARE(list, full);

    // Read, a longer list in any order keeps the newest, oldest first missed first.
    QByteArray lines = "[Review24]\r\n";
    for (int i = kReviewLimit; i >= 0; --i) {
        const std::string day = practiceDayKey(daysAfter(kDay, i));
        lines += "hand" + std::to_string(i) + "=" + day + ",1,1," + day + "\r\n";
    }
    putFile(configFile(), lines);
    const TReviewList read = readReviewList(path(), TPracticeGame::Points24, anyHand);
    QCOMPARE(read.hands.size(), size_t(kReviewLimit));
    QCOMPARE(read.hands.front().hand, std::string("hand1"));
    QCOMPARE(read.hands.back().hand, std::string("hand100"));
}

void TestReviewList::dueHandsComeEarliestDueThenOldestFirst()
{
    const TReviewList list{{{"a", daysAfter(kDay, -9), 1, 2, daysAfter(kDay, -2)},
                            {"b", daysAfter(kDay, -8), 1, 1, kDay},
                            {"c", daysAfter(kDay, -7), 1, 3, daysAfter(kDay, 1)}, // not yet
                            {"d", daysAfter(kDay, -6), 1, 2, daysAfter(kDay, -2)},
                            {"e", daysAfter(kDay, -9), 1, 1, kDay},
                            {"f", daysAfter(kDay, -9), 1, 1, kDay}},
                           0};
    QStringList order;
    for (const TReviewHand &hand : dueReviewHands(list, kDay))
        order << QString::fromStdString(hand.hand);
    QCOMPARE(order, (QStringList{"a", "d", "e", "f", "b"}));
    QVERIFY(dueReviewHands(list, daysAfter(kDay, -3)).empty());
}

void TestReviewList::aRemovedHandLeavesOnlyItself()
{
    TReviewList list;
    for (const char *hand : {"a", "b", "c"})
        reviewMissed(list, hand, kDay);
    list.learned = 4;
    QVERIFY(removeReviewHand(list, "b"));
    QVERIFY(!removeReviewHand(list, "b"));
    QVERIFY(!removeReviewHand(list, "B"));
    QCOMPARE(list, (TReviewList{{{"a", kDay, 1, 1, kDay}, {"c", kDay, 1, 1, kDay}}, 4}));
}

// Each game's list is a section of its own, one line a hand and the learned count; an empty
// list takes its section away.
void TestReviewList::aListReadsBackAsWritten()
{
    putFile(configFile(), kOther);
    const TDate later = daysAfter(kDay, 2);
    const TReviewList points{{{"4/13:S5,H3,C2,D2", kDay, 2, 1, daysAfter(kDay, 1)},
                              {"6/0:H1,H2,H3,H4", later, INT_MAX, 4, daysAfter(later, 7)}},
                             3};
    const TReviewList sums{{}, INT_MAX};
    writeReviewList(path(), TPracticeGame::Points24, points);
    writeReviewList(path(), TPracticeGame::NumberSum, sums);
    QCOMPARE(fileBytes(configFile()),
             kOther + "[Review24]\r\n"
                      "4/13:S5,H3,C2,D2=2026-12-17,2,1,2026-12-18\r\n"
                      "6/0:H1,H2,H3,H4=2026-12-19,2147483647,4,2026-12-26\r\n"
                      "learned=3\r\n"
                      "[ReviewPs]\r\nlearned=2147483647\r\n");
    QCOMPARE(readReviewList(path(), TPracticeGame::Points24, anyHand), points);
    QCOMPARE(readReviewList(path(), TPracticeGame::NumberSum, anyHand), sums);

    writeReviewList(path(), TPracticeGame::Points24, {});
    QCOMPARE(fileBytes(configFile()), kOther + "[ReviewPs]\r\nlearned=2147483647\r\n");
    QCOMPARE(readReviewList(path(), TPracticeGame::Points24, anyHand), TReviewList{});
}

void TestReviewList::aSectionInTheMiddleIsReplacedInPlace()
{
    const QByteArray before = "; kept\n[History]\n24Count=1\n";
    const QByteArray after = "[Days24]\n2026-12-17=1,1,1,0\n[setup]\r\nGrade2=1"; // no last eol
    putFile(configFile(),
            before + "[reviewps]\n 7 = 2026-12-17,1,1,2026-12-17 \nlearned=1\n" + after);
    TReviewList list = readReviewList(path(), TPracticeGame::NumberSum, anyHand);
    QCOMPARE(list, (TReviewList{{{"7", kDay, 1, 1, kDay}}, 1}));
    reviewSolved(list, "7", kDay);
    writeReviewList(path(), TPracticeGame::NumberSum, list);
    QCOMPARE(fileBytes(configFile()),
             before + "[ReviewPs]\r\n7=2026-12-17,1,2,2026-12-18\r\nlearned=1\r\n" + after);
}

void TestReviewList::hostileLinesAreSkipped_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("no such day") << QByteArray("h=2026-02-30,1,1,2026-03-01");
    QTest::newRow("short month") << QByteArray("h=2026-1-05,1,1,2026-01-05");
    QTest::newRow("due no date") << QByteArray("h=2026-01-05,1,1,tomorrow");
    QTest::newRow("no misses") << QByteArray("h=2026-01-05,0,1,2026-01-05");
    QTest::newRow("negative misses") << QByteArray("h=2026-01-05,-1,1,2026-01-05");
    QTest::newRow("misses too large") << QByteArray("h=2026-01-05,2147483648,1,2026-01-05");
    QTest::newRow("signed misses") << QByteArray("h=2026-01-05,+1,1,2026-01-05");
    QTest::newRow("box 0") << QByteArray("h=2026-01-05,1,0,2026-01-05");
    QTest::newRow("box 5") << QByteArray("h=2026-01-05,1,5,2026-01-05");
    QTest::newRow("box in hex") << QByteArray("h=2026-01-05,1,0x1,2026-01-05");
    QTest::newRow("due before the first miss") << QByteArray("h=2026-01-05,1,1,2026-01-04");
    QTest::newRow("three fields") << QByteArray("h=2026-01-05,1,1");
    QTest::newRow("five fields") << QByteArray("h=2026-01-05,1,1,2026-01-05,1");
    QTest::newRow("empty field") << QByteArray("h=2026-01-05,,1,2026-01-05");
    QTest::newRow("inner blank") << QByteArray("h=2026-01-05, 1,1,2026-01-05");
    QTest::newRow("empty value") << QByteArray("h=");
    QTest::newRow("empty key") << QByteArray("=2026-01-05,1,1,2026-01-05");
    QTest::newRow("control bytes") << QByteArray("h=2026-01-05,1\x01,1,2026-01-05");
}

// A bad line reads as no hand; the good one beside it stays, and the next write drops the bad
// one and keeps every other section.
void TestReviewList::hostileLinesAreSkipped()
{
    QFETCH(QByteArray, line);
    putFile(configFile(), "[Review24]\r\n" + line + "\r\ng=2026-01-06,3,2,2026-01-07\r\n" + kOther);
    const TDate jan6{chr::year(2026), chr::January, chr::day(6)};
    TReviewList list = readReviewList(path(), TPracticeGame::Points24, anyHand);
    QCOMPARE(list, (TReviewList{{{"g", jan6, 3, 2, daysAfter(jan6, 1)}}, 0}));

    reviewMissed(list, "n", kDay);
    writeReviewList(path(), TPracticeGame::Points24, list);
    QCOMPARE(fileBytes(configFile()), "[Review24]\r\ng=2026-01-06,3,2,2026-01-07\r\n"
                                      "n=2026-12-17,1,1,2026-12-17\r\nlearned=0\r\n" + kOther);
}

void TestReviewList::learnedReadsOnlyAsACount_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("learned");
    QTest::newRow("a count") << QByteArray("12") << 12;
    QTest::newRow("the largest") << QByteArray("2147483647") << INT_MAX;
    QTest::newRow("too large") << QByteArray("2147483648") << 0;
    QTest::newRow("negative") << QByteArray("-3") << 0;
    QTest::newRow("a word") << QByteArray("many") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
}

void TestReviewList::learnedReadsOnlyAsACount()
{
    QFETCH(QByteArray, value);
    QFETCH(int, learned);
    putFile(configFile(), "[Review24]\r\nLearned=" + value + "\r\nh=2026-12-17,1,1,2026-12-17\r\n");
    QCOMPARE(readReviewList(path(), TPracticeGame::Points24, anyHand),
             (TReviewList{{{"h", kDay, 1, 1, kDay}}, learned}));
}

// Of a hand written twice (in any letter case, as the file's keys go) the first line counts,
// even when it does not read.
void TestReviewList::theFirstLineOfAHandCounts()
{
    putFile(configFile(), "[Review24]\r\n"
                          "h=2026-12-17,2,1,2026-12-17\r\n"
                          "H=2026-12-16,5,3,2026-12-20\r\n"
                          "h=2026-12-16,5,3,2026-12-20\r\n"
                          "bad=2026-12-17,0,1,2026-12-17\r\n"
                          "bad=2026-12-17,1,1,2026-12-17\r\n");
    QCOMPARE(readReviewList(path(), TPracticeGame::Points24, anyHand),
             (TReviewList{{{"h", kDay, 2, 1, kDay}}, 0}));
}

// The game is asked about each hand as written; what it could not have dealt is not read, and
// the next write drops it.
void TestReviewList::handsTheGameRejectsAreDropped()
{
    putFile(configFile(), "[ReviewPs]\r\n"
                          "9:1,2,3=2026-12-17,1,1,2026-12-17\r\n"
                          "  9:99 = 2026-12-17,1,1,2026-12-17\r\n"
                          "4/13:S5,H3,C2,D2=2026-12-17,1,1,2026-12-17\r\n"
                          "learned=2\r\n");
    QStringList asked;
    const auto sumHands = [&asked](std::string_view hand) {
        asked << QString::fromUtf8(hand.data(), static_cast<qsizetype>(hand.size()));
        return hand.starts_with("9:") && hand.size() > 4;
    };
    const TReviewList list = readReviewList(path(), TPracticeGame::NumberSum, sumHands);
    QCOMPARE(asked, (QStringList{"9:1,2,3", "9:99", "4/13:S5,H3,C2,D2"}));
    QCOMPARE(list, (TReviewList{{{"9:1,2,3", kDay, 1, 1, kDay}}, 2}));
    writeReviewList(path(), TPracticeGame::NumberSum, list);
    QCOMPARE(fileBytes(configFile()),
             QByteArray("[ReviewPs]\r\n9:1,2,3=2026-12-17,1,1,2026-12-17\r\nlearned=2\r\n"));
}

void TestReviewList::aHandThatIsNoSafeKeyIsRefused_data()
{
    QTest::addColumn<QByteArray>("hand");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("equals sign") << QByteArray("a=b");
    QTest::newRow("line feed") << QByteArray("a\nb");
    QTest::newRow("carriage return") << QByteArray("a\rb");
    QTest::newRow("a section") << QByteArray("[a]");
    QTest::newRow("a comment") << QByteArray(";a");
    QTest::newRow("a hash comment") << QByteArray("#a");
    QTest::newRow("a blank first") << QByteArray(" a");
    QTest::newRow("a tab first") << QByteArray("\ta");
    QTest::newRow("a blank last") << QByteArray("a ");
    QTest::newRow("the learned count") << QByteArray("Learned");
}

// The whole write is refused and the file stays as it was.
void TestReviewList::aHandThatIsNoSafeKeyIsRefused()
{
    QFETCH(QByteArray, hand);
    putFile(configFile(), kOther);
    const TReviewList list{{{"ok", kDay, 1, 1, kDay}, {hand.toStdString(), kDay, 1, 1, kDay}}, 0};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             writeReviewList(path(), TPracticeGame::Points24, list));
    QCOMPARE(fileBytes(configFile()), kOther);
}

void TestReviewList::aRefusedWriteThrows()
{
    QDir().mkpath(configFile()); // a folder where the file should be
    QVERIFY_THROWS_EXCEPTION(TStoreError, writeReviewList(path(), TPracticeGame::Points24,
                                                          {{{"a", kDay, 1, 1, kDay}}, 0}));
    QCOMPARE(readReviewList(path(), TPracticeGame::Points24, anyHand), TReviewList{});
}

QTEST_APPLESS_MAIN(TestReviewList)
#include "tst_review_list.moc"
