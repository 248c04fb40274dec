// The practice days in Config.ini: booked on the date of the save, in date order, at most 366,
// hostile lines skipped, the other sections left byte for byte.

#include "IniFile.h"
#include "TPracticeDays.h"
#include "uDM.h"

#include "StoreTestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace chr = std::chrono;

// Lets TDayTally be a column type in daysAreReadWithinWhatADayHolds_data.
Q_DECLARE_METATYPE(TDayTally)

namespace {

// Sections that bookings must leave byte for byte. Placing them first means the Days sections a
// booking adds appear after them.
const QByteArray kCounters = "[setup]\r\nGrade2=1\r\n[History]\r\n"
                             "24Count=5\r\n24Right=3\r\n24Seconds=90\r\n"
                             "psCount=7\r\npsRight=2\r\npsSeconds=30\r\n";

// A fixed day, so the expected date keys in the file are fixed too.
constexpr TDate kDay{chr::year(2026), chr::December, chr::day(17)};

TDate daysAfter(TDate date, int days)
{
    // Goes through sys_days, so steps across month and year ends land on real dates; a negative
    // count steps back.
    return TDate(chr::sys_days(date) + chr::days(days));
}

} // namespace

class TestPracticeDays : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bookingAddsTheDayAfterTheCounters();
    void bookingAddsToTheDayAndEmptiesTheTally();
    void theDayOfTheSaveTakesAProblemDealtBeforeMidnight();
    void aClockSetBackAddsToTheEarlierDayInDateOrder();
    void onlyTheNewest366DaysAreKept();
    void hostileLinesAreSkipped_data();
    void hostileLinesAreSkipped();
    void daysAreReadWithinWhatADayHolds_data();
    void daysAreReadWithinWhatADayHolds();
    void totalsOfHostileDaysDoNotOverflow();
    void aSolveSavesTheCountersAndTheDayInOneWrite();
    void aRefusedSolveSaveChangesNothing();
    void aSectionInTheMiddleIsReplacedInPlace();
    void clearingTheDaysLeavesTheCounters();
    void savingTheCountersLeavesTheDays();
    void aRefusedBookingKeepsTheTally();
    void windowFillsTheDaysNotPlayed();

private:
    // The store is asked for the lower-case "config.ini", while configFile names the "Config.ini"
    // checked on disk; the tests require both to be the same single file.
    std::string path() const { return storePath("config.ini"); }
    QString configFile() const { return FFolder->path() + "/Config.ini"; }

    std::unique_ptr<QTemporaryDir> FFolder;
};

// Each test function gets a fresh folder, set as the program folder so storePath resolves inside
// it.
void TestPracticeDays::init()
{
    FFolder = std::make_unique<QTemporaryDir>();
    setProgramFolder(FFolder->path().toStdString());
}

void TestPracticeDays::cleanup()
{
    // Dropping the QTemporaryDir deletes the folder and everything booked into it.
    FFolder.reset();
}

void TestPracticeDays::bookingAddsTheDayAfterTheCounters()
{
    putFile(configFile(), kCounters);
    // The fields are dealt, solved, seconds and hints, in that order, as the rows below show.
    TDayTally tally{3, 2, 95, 0};
    bookUnbooked(path(), tally, TPracticeGame::Points24, kDay);
    TDayTally sum{1, 1, 20, 2};
    bookUnbooked(path(), sum, TPracticeGame::NumberSum, kDay);

    // The lower-case name the home screen uses is the one file "Config.ini".
    QCOMPARE(folderEntries(FFolder->path()), QStringList{"Config.ini"});
    // Points24 books into [Days24] and NumberSum into [DaysPs]. Each line is the date key, then
    // the four numbers.
    QCOMPARE(fileBytes(configFile()),
             kCounters + "[Days24]\r\n2026-12-17=3,2,95,0\r\n[DaysPs]\r\n2026-12-17=1,1,20,2\r\n");
    QCOMPARE(readPracticeDays(path(), TPracticeGame::NumberSum),
             (std::vector<TPracticeDay>{{kDay, {1, 1, 20, 2}}}));
}

void TestPracticeDays::bookingAddsToTheDayAndEmptiesTheTally()
{
    TDayTally tally{3, 2, 95, 1};
    bookUnbooked(path(), tally, TPracticeGame::Points24, kDay);
    // The booked tally is emptied, so a later call does not book the same play twice.
    QCOMPARE(tally, TDayTally{});
    bookUnbooked(path(), tally, TPracticeGame::Points24, kDay); // nothing to book, nothing written
    // Seconds are capped when added: 95 plus a huge value gives 86400, while dealt becomes 3+1=4,
    // solved 2+1=3 and hints stays 1.
    tally = {1, 1, 2147483647, 0}; // no day holds more seconds than it has
    bookUnbooked(path(), tally, TPracticeGame::Points24, kDay);
    QCOMPARE(fileBytes(configFile()), QByteArray("[Days24]\r\n2026-12-17=4,3,86400,1\r\n"));
}

void TestPracticeDays::theDayOfTheSaveTakesAProblemDealtBeforeMidnight()
{
    TDayTally tally;
    tally.dealt = 1;  // dealt at 23:59 of kDay
    tally.seconds = 70;
    tally.solved = 1; // solved at 00:01: the save books it on the next day
    // The date passed to the save decides the day, not when the problem was dealt.
    bookUnbooked(path(), tally, TPracticeGame::Points24, daysAfter(kDay, 1));
    QCOMPARE(readPracticeDays(path(), TPracticeGame::Points24),
             (std::vector<TPracticeDay>{{daysAfter(kDay, 1), {1, 1, 70, 0}}}));
}

void TestPracticeDays::aClockSetBackAddsToTheEarlierDayInDateOrder()
{
    bookPracticeDay(path(), TPracticeGame::Points24, kDay, {2, 1, 30, 0});
    bookPracticeDay(path(), TPracticeGame::Points24, daysAfter(kDay, 1), {4, 4, 60, 0});
    // Booking a date that is already there adds to it: 2+1=3 dealt, 1+1=2 solved, 30+10=40
    // seconds.
    bookPracticeDay(path(), TPracticeGame::Points24, kDay, {1, 1, 10, 0}); // clock set back
    // An earlier date is inserted in date order, not appended.
    bookPracticeDay(path(), TPracticeGame::Points24, daysAfter(kDay, -3), {1, 0, 5, 0});
    QCOMPARE(fileBytes(configFile()), QByteArray("[Days24]\r\n"
                                                 "2026-12-14=1,0,5,0\r\n"
                                                 "2026-12-17=3,2,40,0\r\n"
                                                 "2026-12-18=4,4,60,0\r\n"));
}

void TestPracticeDays::onlyTheNewest366DaysAreKept()
{
    const TDate first{chr::year(2025), chr::January, chr::day(1)};
    QByteArray lines = "[Days24]\r\n";
    for (int i = 0; i < kKeptPracticeDays; ++i)
        lines += practiceDayKey(daysAfter(first, 2 * i)) + "=1,1,1,0\r\n";
    putFile(configFile(), lines);
    QCOMPARE(readPracticeDays(path(), TPracticeGame::Points24).size(), size_t(366));

    const TDate newest = daysAfter(first, 2 * kKeptPracticeDays);
    // A date newer than every kept one pushes out the oldest, so the second fixture day becomes
    // the front.
    bookPracticeDay(path(), TPracticeGame::Points24, newest, {1, 0, 0, 0});
    const std::vector<TPracticeDay> days = readPracticeDays(path(), TPracticeGame::Points24);
    QCOMPARE(days.size(), size_t(366));
    QCOMPARE(days.front().date, daysAfter(first, 2));
    QCOMPARE(days.back().date, newest);
    // The dropped day is removed from the file itself, not just left out of the read.
    QVERIFY(!fileBytes(configFile()).contains("2025-01-01="));

    // A date older than every kept one is the one that goes.
    bookPracticeDay(path(), TPracticeGame::Points24, daysAfter(first, -1), {1, 0, 0, 0});
    QCOMPARE(readPracticeDays(path(), TPracticeGame::Points24), days);
}

void TestPracticeDays::hostileLinesAreSkipped_data()
{
    QTest::addColumn<QByteArray>("line");
    // Each row breaks one rule: the key must be a real date in zero-padded form, and the value
    // must be exactly four unsigned decimal numbers within 32 bits, with no blanks, signs or other
    // bytes.
    QTest::newRow("no such day") << QByteArray("2026-02-30=1,1,1,0");
    QTest::newRow("month 13") << QByteArray("2026-13-01=1,1,1,0");
    QTest::newRow("short month") << QByteArray("2026-1-05=1,1,1,0");
    QTest::newRow("year 0") << QByteArray("0000-01-01=1,1,1,0");
    QTest::newRow("letters") << QByteArray("abcd-ef-gh=1,1,1,0");
    QTest::newRow("signed key") << QByteArray("+026-01-05=1,1,1,0");
    QTest::newRow("negative") << QByteArray("2026-01-05=-1,0,0,0");
    QTest::newRow("plus sign") << QByteArray("2026-01-05=+1,0,0,0");
    QTest::newRow("three numbers") << QByteArray("2026-01-05=1,2,3");
    QTest::newRow("five numbers") << QByteArray("2026-01-05=1,2,3,4,5");
    QTest::newRow("empty number") << QByteArray("2026-01-05=1,,3,4");
    QTest::newRow("trailing comma") << QByteArray("2026-01-05=1,2,3,4,");
    QTest::newRow("inner blank") << QByteArray("2026-01-05=1, 2,3,4");
    QTest::newRow("too large") << QByteArray("2026-01-05=2147483648,0,0,0");
    QTest::newRow("hex") << QByteArray("2026-01-05=0x1,0,0,0");
    QTest::newRow("empty value") << QByteArray("2026-01-05=");
    QTest::newRow("control bytes") << QByteArray("2026-01-05=1\x01,2,3,4");
}

// A bad line reads as no day; the good one beside it stays, and the next booking drops the bad
// one and keeps every other section.
void TestPracticeDays::hostileLinesAreSkipped()
{
    QFETCH(QByteArray, line);
    // The bad line comes before a good one, and kCounters follows the Days24 section.
    putFile(configFile(), "[Days24]\r\n" + line + "\r\n2026-01-06=2,1,9,0\r\n" + kCounters);
    const std::vector<TPracticeDay> good{{{chr::year(2026), chr::January, chr::day(6)}, {2, 1, 9, 0}}};
    QCOMPARE(readPracticeDays(path(), TPracticeGame::Points24), good);

    // The booking rewrites [Days24] without the bad line, and kCounters stays untouched after it.
    bookPracticeDay(path(), TPracticeGame::Points24, kDay, {1, 1, 5, 0});
    QCOMPARE(fileBytes(configFile()),
             "[Days24]\r\n2026-01-06=2,1,9,0\r\n2026-12-17=1,1,5,0\r\n" + kCounters);
}

void TestPracticeDays::daysAreReadWithinWhatADayHolds_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<TDayTally>("read");
    QTest::newRow("seconds beyond a day") << QByteArray("2026-12-17=1,1,2147483647,0")
                                          << TDayTally{1, 1, 86400, 0};
    QTest::newRow("a whole day") << QByteArray("2026-12-17=1,1,86400,0") << TDayTally{1, 1, 86400, 0};
    QTest::newRow("more solved than dealt") << QByteArray("2026-12-17=2,9,10,0")
                                            << TDayTally{2, 2, 10, 0};
    QTest::newRow("largest counts") << QByteArray("2026-12-17=2147483647,2147483647,1,2147483647")
                                    << TDayTally{2147483647, 2147483647, 1, 2147483647};
}

// A hand-edited day reads as a day can be, and the next booking writes it so.
void TestPracticeDays::daysAreReadWithinWhatADayHolds()
{
    QFETCH(QByteArray, line);
    QFETCH(TDayTally, read);
    putFile(configFile(), "[Days24]\r\n" + line + "\r\n");
    QCOMPARE(readPracticeDays(path(), TPracticeGame::Points24),
             (std::vector<TPracticeDay>{{kDay, read}}));
    // Booking a different day rewrites the whole section, so the bounded form of the old day is
    // what stays on disk.
    bookPracticeDay(path(), TPracticeGame::Points24, daysAfter(kDay, 1), {1, 1, 1, 0});
    QCOMPARE(readPracticeDays(path(), TPracticeGame::Points24).front(), (TPracticeDay{kDay, read}));
}

// Thirty days of the largest counts add up in 64 bits: no total turns negative.
void TestPracticeDays::totalsOfHostileDaysDoNotOverflow()
{
    std::vector<TPracticeDay> days;
    for (int back = 0; back < 30; ++back)
        days.push_back({daysAfter(kDay, -back), boundedDay({2147483647, 2147483647, 2147483647, 2147483647})});
    // The totals are 64-bit, since 30 times the largest 32-bit value is far beyond 32 bits.
    const TDayTotals sum = addedUp(practiceWindow(days, kDay, 30, {5, 5, 5, 5}));
    QCOMPARE(sum.dealt, 30 * std::int64_t{2147483647});
    QCOMPARE(sum.solved, 30 * std::int64_t{2147483647});
    QCOMPARE(sum.seconds, 30 * std::int64_t{86400});
    QCOMPARE(sum.hints, 30 * std::int64_t{2147483647});
}

// The counters and the day of a solve go to the file in one replacement: the same bytes as the
// two writes one by one, and the tally emptied.
void TestPracticeDays::aSolveSavesTheCountersAndTheDayInOneWrite()
{
    putFile(configFile(), kCounters);
    // These counters match the separate call saveHistory(path(), "24", 6, 4, 100, 2) below: count
    // 6, right 4, 100 seconds, 2 hints.
    THistory24 counters{6, 4, 100, 0, {}, 2};
    TDayTally tally{1, 1, 10, 1};
    saveCountersAndDay(path(), TPracticeGame::Points24, counters, tally, kDay);
    QCOMPARE(tally, TDayTally{});
    const QByteArray together = fileBytes(configFile());

    putFile(configFile(), kCounters);
    saveHistory(path(), "24", 6, 4, 100, 2);
    bookPracticeDay(path(), TPracticeGame::Points24, kDay, {1, 1, 10, 1});
    // The combined save must produce the same bytes as the two separate writes.
    QCOMPARE(together, fileBytes(configFile()));
    QVERIFY(together.contains("24Count=6\r\n24Right=4\r\n24Seconds=100\r\n"));
    QVERIFY(together.endsWith("[Days24]\r\n2026-12-17=1,1,10,1\r\n"));

    // The sum game writes its three counters, no hints.
    tally = {2, 1, 7, 0};
    saveCountersAndDay(path(), TPracticeGame::NumberSum, {9, 8, 70, 0, {}, 5}, tally, kDay);
    QVERIFY(fileBytes(configFile()).contains("psCount=9\r\npsRight=8\r\npsSeconds=70\r\n"));
    QCOMPARE(readPracticeDays(path(), TPracticeGame::NumberSum),
             (std::vector<TPracticeDay>{{kDay, {2, 1, 7, 0}}}));
}

void TestPracticeDays::aRefusedSolveSaveChangesNothing()
{
    // A folder at the file's path makes the write fail.
    QDir().mkpath(configFile()); // a folder where the file should be
    TDayTally tally{1, 1, 5, 1};
    QVERIFY_THROWS_EXCEPTION(TStoreError,
                             saveCountersAndDay(path(), TPracticeGame::Points24,
                                                THistory24{1, 1, 5, 0, {}, 1}, tally, kDay));
    // The tally is kept after a refused save, so nothing played is lost.
    QCOMPARE(tally, (TDayTally{1, 1, 5, 1}));
}

void TestPracticeDays::aSectionInTheMiddleIsReplacedInPlace()
{
    const QByteArray before = "; kept\n[History]\n24Count=1\n";
    const QByteArray after = "[setup]\r\nGrade2=1"; // no line end at the very end
    // The section is lower-case, uses LF lines and repeats a key, and the text after it has no
    // final line end.
    putFile(configFile(), before + "[daysps]\n2026-12-17=1,1,1,0\n2026-12-17=9,9,9,9\n" + after);
    QCOMPARE(readPracticeDays(path(), TPracticeGame::NumberSum),
             (std::vector<TPracticeDay>{{kDay, {1, 1, 1, 0}}})); // the first of a key counts
    bookPracticeDay(path(), TPracticeGame::NumberSum, kDay, {1, 0, 2, 0});
    // The header is rewritten in place as [DaysPs] with CRLF. The first entry plus the booking
    // gives 1+1=2, 1+0=1, 1+2=3, 0, and the repeated key is dropped.
    QCOMPARE(fileBytes(configFile()), before + "[DaysPs]\r\n2026-12-17=2,1,3,0\r\n" + after);
}

void TestPracticeDays::clearingTheDaysLeavesTheCounters()
{
    putFile(configFile(), kCounters);
    bookPracticeDay(path(), TPracticeGame::Points24, kDay, {1, 1, 5, 0});
    bookPracticeDay(path(), TPracticeGame::NumberSum, kDay, {2, 2, 6, 0});
    // Clearing removes the whole [Days24] section and leaves [DaysPs] as it was.
    clearPracticeDays(path(), TPracticeGame::Points24);
    QCOMPARE(fileBytes(configFile()), kCounters + "[DaysPs]\r\n2026-12-17=2,2,6,0\r\n");
    QVERIFY(readPracticeDays(path(), TPracticeGame::Points24).empty());
}

void TestPracticeDays::savingTheCountersLeavesTheDays()
{
    bookPracticeDay(path(), TPracticeGame::Points24, kDay, {1, 1, 5, 0});
    // Called without a hints argument, saveHistory still writes 24Hints=0, and [History] is
    // appended after [Days24].
    saveHistory(path(), "24", 0, 0, 0);
    QCOMPARE(fileBytes(configFile()), QByteArray("[Days24]\r\n2026-12-17=1,1,5,0\r\n[History]\r\n"
                                                 "24Count=0\r\n24Right=0\r\n24Seconds=0\r\n24Hints=0\r\n"));
}

void TestPracticeDays::aRefusedBookingKeepsTheTally()
{
    QDir().mkpath(configFile()); // a folder where the file should be
    TDayTally tally{1, 1, 5, 1};
    QVERIFY_THROWS_EXCEPTION(TStoreError,
                             bookUnbooked(path(), tally, TPracticeGame::Points24, kDay));
    QCOMPARE(tally, (TDayTally{1, 1, 5, 1}));
}

void TestPracticeDays::windowFillsTheDaysNotPlayed()
{
    // The day nine back falls outside a seven-day window, and the day two ahead is after kDay, so
    // neither is used.
    const std::vector<TPracticeDay> days{{daysAfter(kDay, -9), {5, 5, 5, 0}},
                                         {daysAfter(kDay, -6), {2, 1, 30, 0}},
                                         {daysAfter(kDay, -1), {4, 3, 60, 1}},
                                         {daysAfter(kDay, 2), {7, 7, 7, 0}}};
    // Seven days ending at kDay. kDay has no saved entry, so it shows the tally passed last.
    const std::vector<TPracticeDay> week = practiceWindow(days, kDay, 7, {1, 0, 10, 0});
    QCOMPARE(week.size(), size_t(7));
    QCOMPARE(week.front(), (TPracticeDay{daysAfter(kDay, -6), {2, 1, 30, 0}}));
    QCOMPARE(week[5], (TPracticeDay{daysAfter(kDay, -1), {4, 3, 60, 1}}));
    QCOMPARE(week.back(), (TPracticeDay{kDay, {1, 0, 10, 0}}));
    // A day with no entry is filled with an empty tally.
    QCOMPARE(week[1].tally, TDayTally{});
    // Sums: dealt 2+4+1=7, solved 1+3+0=4, seconds 30+60+10=100, hints 1.
    QCOMPARE(addedUp(week), (TDayTotals{7, 4, 100, 1}));
}

QTEST_APPLESS_MAIN(TestPracticeDays)
#include "tst_practice_days.moc"
