/*
 * Tests how the game's settings and play records are kept in one INI store file, covering the
 * reading, writing, naming, placing and permission rules. Each test slot gets a fresh temporary
 * program folder from init, which also resets the shared history records, and cleanup deletes it.
 * Tests that depend on permission bits run their writes through runBoundByPermissions in a forked
 * child, because root ignores those bits. The child reports its result as an exit code, and the
 * test is skipped when no such bound process can be had. Data-driven slots pair a _data table with
 * a body that fetches one row at a time.
 */
#include "IniFile.h"
#include "StoreFile.h"
#include "uDM.h"

#include "StoreTestFiles.h"
#include "tests/support/Leftovers.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// These metatype declarations let the setup structs be used as QTest data columns and fetched with
// QFETCH.
Q_DECLARE_METATYPE(TSetup24)
Q_DECLARE_METATYPE(TSetupPs)

namespace {

// Counters for both games, with no hints keys, in CRLF lines. Tests use this as a starting file
// and as the expected bytes when a write must change nothing.
const QByteArray kBothCounters = "[History]\r\n"
                                 "24Count=5\r\n24Right=3\r\n24Seconds=90\r\n"
                                 "psCount=7\r\npsRight=2\r\npsSeconds=30\r\n";

// The owner may read, write and enter; group and others may only read and enter, so others cannot
// create files in a folder with these bits.
const auto kOpenToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
// Uses the same bits as kOpenToAll. Others cannot write the folder, yet its owner can still clean
// it up afterwards.
const auto kReadOnlyToOthers = kOpenToAll;
// File bits that let every user write, so a non-owner can rewrite the file while being unable to
// add files beside it.
const auto kWritableByAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                            | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;

// Runs `body` in a child process that permission bits bind: as "nobody" when
// this process is root (who writes past them), in `extraGroup` too when given,
// else as ourselves. Returns the body's exit code, or -1 when no such process
// can be had.
int runBoundByPermissions(const std::function<int()>& body, std::optional<gid_t> extraGroup = {})
{
    // Root passes every permission check, so a root run has to drop to "nobody". Without a
    // "nobody" account, no bound process exists and the function returns -1.
    const bool root = ::geteuid() == 0;
    const passwd* nobody = root ? ::getpwnam("nobody") : nullptr;
    if (root && !nobody)
        return -1;
    // For a non-root caller these zeros are never used, because the switch of identity below runs
    // only for root.
    const uid_t uid = nobody ? nobody->pw_uid : 0;
    const gid_t gid = nobody ? nobody->pw_gid : 0;
    const pid_t child = ::fork();
    if (child == 0) {
        // The order matters: groups and gid must be set while still privileged, since after setuid
        // the child can no longer change them. Any failure exits with 126, which the parent maps
        // to -1, so a body that itself returns 126 also reads as -1.
        if (root && (::setgroups(extraGroup ? 1 : 0, extraGroup ? &*extraGroup : nullptr) != 0
                     || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            ::_exit(126);
        // Test macros cannot report from the child, so the body speaks only through its exit code.
        // 98 marks an exception that escaped the body.
        int code = 99;
        try {
            code = body();
        } catch (...) {
            code = 98;
        }
        ::_exit(code);
    }
    int status = 0;
    // WEXITSTATUS is only meaningful after WIFEXITED. A failed fork, a failed wait or a killed
    // child all give -1, which callers turn into QSKIP.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) == 126)
        return -1;
    return WEXITSTATUS(status);
}


} // namespace

// Each test runs in a fresh program folder with no records yet.
class TestStore : public QObject {
    Q_OBJECT

private slots:
    // Creates a fresh temporary folder for the slot, points the program folder at it, and clears
    // both history records.
    void init();
    // Deletes the temporary folder together with everything a test left in it.
    void cleanup();

    void firstRunReadsDefaultsAndWritesNothing();
    void readsSetupValues_data();
    void readsSetupValues();
    void writesSetupKeysInTheirOrder();
    void saveHistoryWritesOnlyItsGame_data();
    void saveHistoryWritesOnlyItsGame();
    void saveHistoryReplacesTheHintsInPlace();
    void loadHistoryFillsOnlyTheCounters();
    void storeFileNameIgnoresCase();
    void refusedSaveReportsTheFoldedPath();
    void programFolderEndsWithSeparator_data();
    void programFolderEndsWithSeparator();
    void recordsAreCreatedOnceForTheRun();
    void storeFolderFollowsTheProgramFolder_data();
    void storeFolderFollowsTheProgramFolder();
    void firstWriteMakesTheConfigFolder();
    void writableStoreInReadOnlyFolderIsRewrittenInPlace();
    void symbolicLinkStaysALink();
    void replacementKeepsOwnerAndGroup_data();
    void replacementKeepsOwnerAndGroup();
    void staleTemporaryFilesAreRemoved();
    void storeUnreadableAtStartIsNeverWritten_data();
    void storeUnreadableAtStartIsNeverWritten();

private:
    // The store name as the code writes it, with capital C. Tests use it to read and seed the file
    // directly.
    QString configFile() const { return FFolder->path() + "/Config.ini"; }

    // Held by pointer so that each init can make a new folder and cleanup can remove it between
    // slots.
    std::unique_ptr<QTemporaryDir> FFolder;
};

void TestStore::init()
{
    FFolder = std::make_unique<QTemporaryDir>();
    // Every storePath() after this line resolves inside the temporary folder.
    setProgramFolder(FFolder->path().toStdString());
    // history24 and historyPs are shared globals. Resetting them stops records made by one test
    // from reaching the next.
    history24.reset();
    historyPs.reset();
}

void TestStore::cleanup()
{
    FFolder.reset();
}

// With no store file, readers return the struct defaults and loadHistory zeroes the counters. None
// of these reads may create a file.
void TestStore::firstRunReadsDefaultsAndWritesNothing()
{
    const TSetup24 setup24 = readSetup24(storePath());
    QCOMPARE(setup24.grade2, false);
    QCOMPARE(setup24.card3, false);
    QCOMPARE(setup24.cardJQK, false);
    QCOMPARE(setup24.cardBackIndex, 5);
    QCOMPARE(setup24.playVoice, true);

    const TSetupPs setupPs = readSetupPs(storePath());
    QCOMPARE(setupPs.difficulty, 3);
    QCOMPARE(setupPs.playVoice, true);
    QCOMPARE(setupPs.autoNext, false);

    // Non-zero starting values prove that loadHistory overwrites the counters rather than leaving
    // them alone when the file is absent.
    THistory24 record{4, 3, 2, 1, "x"};
    loadHistory(storePath("config.ini"), "24", record);
    QCOMPARE(record.count, 0);
    QCOMPARE(record.right, 0);
    QCOMPARE(record.seconds, 0);

    QCOMPARE(folderEntries(FFolder->path()), QStringList{});
}

// Each row writes one [SETUP] section body and gives the TSetup24 and TSetupPs expected back, with
// defaults where a key is absent or unreadable.
void TestStore::readsSetupValues_data()
{
    QTest::addColumn<QByteArray>("setup"); // the lines of section "setup"
    QTest::addColumn<TSetup24>("expected24");
    QTest::addColumn<TSetupPs>("expectedPs");

    const TSetup24 d24;
    const TSetupPs dPs;
    // Any non-zero number reads as on, so 2 gives the same result as the default.
    QTest::newRow("playVoice 2 is on") << QByteArray("playVoice=2\r\n") << d24 << dPs;
    QTest::newRow("playVoice 0 is off") << QByteArray("playVoice=0\r\n")
                                        << TSetup24{false, false, false, 5, false} << dPs;
    // A word instead of a number falls back to the default. For playVoice that default is on,
    // while for Grade2 in the next row it is off.
    QTest::newRow("playVoice word reads as on") << QByteArray("playVoice=off\r\n") << d24 << dPs;
    QTest::newRow("Grade2 word reads as off") << QByteArray("Grade2=yes\r\n") << d24 << dPs;
    // Key names match in any case. PSDIFFICULTY=1 sets only the difficulty, so the other ps
    // options keep their defaults of on and off.
    QTest::newRow("keys in any case")
        << QByteArray("GRADE2=1\r\ncard3=1\r\nCARDjqk=1\r\ncardbackindex=9\r\nPSDIFFICULTY=1\r\n")
        << TSetup24{true, true, true, 9, true} << TSetupPs{1, true, false};
    // The card back index is not clamped, so 12 comes back as 12.
    QTest::newRow("card back outside 5 to 9 is kept") << QByteArray("CardBackIndex=12\r\n")
                                                      << TSetup24{false, false, false, 12, true} << dPs;
    QTest::newRow("card back word reads as 5") << QByteArray("CardBackIndex=x\r\n") << d24 << dPs;
    // psAutoNext=-1 is non-zero and so reads as on.
    QTest::newRow("number-sum options") << QByteArray("psDifficulty=4\r\npsPlayVoice=0\r\npsAutoNext=-1\r\n")
                                        << d24 << TSetupPs{4, false, true};
    // 99999999999 does not fit in an int, so the difficulty falls back to its default of 3 instead
    // of wrapping around.
    QTest::newRow("difficulty out of range reads as 3")
        << QByteArray("psDifficulty=99999999999\r\n") << d24 << dPs;
}

void TestStore::readsSetupValues()
{
    QFETCH(QByteArray, setup);
    QFETCH(TSetup24, expected24);
    QFETCH(TSetupPs, expectedPs);
    // Grade2=1 sits under [History], before [SETUP], so a match in the wrong section would show up
    // as grade2 true. The upper-case section name also checks that section names match regardless
    // of case.
    putFile(configFile(), "[History]\r\nGrade2=1\r\n[SETUP]\r\n" + setup);

    QVERIFY(readSetup24(storePath()) == expected24);
    // storePath() and storePath("config.ini") must reach the same file for both reads to see these
    // values.
    QVERIFY(readSetupPs(storePath("config.ini")) == expectedPs);
}

void TestStore::writesSetupKeysInTheirOrder()
{
    // The struct order is grade2, card3, cardJQK, cardBackIndex, playVoice, but the file puts
    // playVoice before CardBackIndex.
    const TSetup24 setup24{true, false, true, 8, false};
    writeSetup24(storePath(), setup24);
    QCOMPARE(fileBytes(configFile()), QByteArray("[setup]\r\n"
                                                 "Grade2=1\r\nCard3=0\r\nCardJQK=1\r\n"
                                                 "playVoice=0\r\nCardBackIndex=8\r\n"));

    const TSetupPs setupPs{4, true, false};
    // Writing the ps setup must keep the five 24-point keys and append its own after them, in its
    // own key order.
    writeSetupPs(storePath("config.ini"), setupPs);
    QCOMPARE(fileBytes(configFile()), QByteArray("[setup]\r\n"
                                                 "Grade2=1\r\nCard3=0\r\nCardJQK=1\r\n"
                                                 "playVoice=0\r\nCardBackIndex=8\r\n"
                                                 "psPlayVoice=1\r\npsDifficulty=4\r\npsAutoNext=0\r\n"));

    // The values read back must equal what was written, whichever spelling of the store name is
    // passed.
    QVERIFY(readSetup24(storePath()) == setup24);
    QVERIFY(readSetupPs(storePath()) == setupPs);
}

// Each row states whether the file exists beforehand, which game prefix is saved, and the exact
// bytes afterwards.
void TestStore::saveHistoryWritesOnlyItsGame_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QByteArray>("after"); // empty: no file

    // Saving with 1, 1, 9 and hints 2 writes all four 24-point keys. Hints are written only for
    // the 24-point game.
    QTest::newRow("first save creates the file")
        << false << "24"
        << QByteArray("[History]\r\n24Count=1\r\n24Right=1\r\n24Seconds=9\r\n24Hints=2\r\n");
    // The hints key is missing from the file, so it goes to the end of the section.
    QTest::newRow("24 leaves ps alone")
        << true << "24"
        << QByteArray("[History]\r\n24Count=1\r\n24Right=1\r\n24Seconds=9\r\n"
                      "psCount=7\r\npsRight=2\r\npsSeconds=30\r\n24Hints=2\r\n");
    // A ps save rewrites only the three ps counters and adds no hints key.
    QTest::newRow("ps leaves 24 alone")
        << true << "ps"
        << QByteArray("[History]\r\n24Count=5\r\n24Right=3\r\n24Seconds=90\r\n"
                      "psCount=1\r\npsRight=1\r\npsSeconds=9\r\n");
    // Prefixes match by exact case, so "PS" and the empty prefix change nothing, yet saveHistory
    // still returns true.
    QTest::newRow("PS writes nothing") << true << "PS" << kBothCounters;
    QTest::newRow("empty prefix writes nothing") << true << "" << kBothCounters;
    QTest::newRow("unknown prefix creates no file") << false << "xx" << QByteArray();
}

// Seeds the two-game file when the row asks for it, saves counters 1, 1, 9 with hints 2, and then
// compares every byte of the result.
void TestStore::saveHistoryWritesOnlyItsGame()
{
    QFETCH(bool, exists);
    QFETCH(QString, prefix);
    QFETCH(QByteArray, after);
    if (exists)
        putFile(configFile(), kBothCounters);

    QVERIFY(saveHistory(storePath("config.ini"), prefix.toStdString(), 1, 1, 9, 2));
    QCOMPARE(fileBytes(configFile()), after);
}

// A key that already exists is updated on its own line, so 24Hints stays before psCount instead of
// moving to the end.
void TestStore::saveHistoryReplacesTheHintsInPlace()
{
    putFile(configFile(), "[History]\r\n24Count=5\r\n24Right=3\r\n24Seconds=90\r\n24Hints=4\r\n"
                          "psCount=7\r\n");
    QVERIFY(saveHistory(storePath(), "24", 6, 3, 90, 5));
    QCOMPARE(fileBytes(configFile()),
             QByteArray("[History]\r\n24Count=6\r\n24Right=3\r\n24Seconds=90\r\n24Hints=5\r\n"
                        "psCount=7\r\n"));
}

// Section and key names are read in any case. Only count, right, seconds and hints are filled, and
// thisSeconds and hisFile keep their values.
void TestStore::loadHistoryFillsOnlyTheCounters()
{
    putFile(configFile(), "[HISTORY]\r\n24count=4\r\n24RIGHT=2\r\n24SECONDS=33\r\n"
                          "psCount=many\r\npsRight=1\r\n");
    // Fields in order: count, right, seconds, thisSeconds, hisFile, hints.
    THistory24 record{9, 9, 9, 17, "keep", 9};

    loadHistory(storePath("config.ini"), "24", record);
    QCOMPARE(record.count, 4);
    QCOMPARE(record.right, 2);
    QCOMPARE(record.seconds, 33);
    QCOMPARE(record.thisSeconds, 17);
    QCOMPARE(record.hisFile, std::string("keep"));
    // With no 24Hints key, hints reads as 0 even though the record held 9.
    QCOMPARE(record.hints, 0); // a file from before hints were counted

    // The prefix passed to loadHistory must match exactly, so "Ps" reads nothing and count stays
    // at 4.
    loadHistory(storePath("config.ini"), "Ps", record);
    QCOMPARE(record.count, 4);

    // psCount=many is not a number and reads as 0, and psSeconds is absent and also reads as 0.
    loadHistory(storePath("config.ini"), "ps", record);
    QCOMPARE(record.count, 0);
    QCOMPARE(record.right, 1);
    QCOMPARE(record.seconds, 0);

    putFile(configFile(), "[History]\r\n24Count=4\r\n24HINTS=5\r\n");
    loadHistory(storePath("config.ini"), "24", record);
    QCOMPARE(record.hints, 5);
    // A ps load leaves hints at whatever the previous 24 load set, here 5.
    loadHistory(storePath("config.ini"), "ps", record); // the number-sum game counts no hints
    QCOMPARE(record.hints, 5);
}

// Every spelling of the name reaches a single file, and that file is created as Config.ini.
void TestStore::storeFileNameIgnoresCase()
{
    saveHistory(storePath("config.ini"), "24", 3, 2, 1);
    writeSetup24(storePath("Config.ini"), TSetup24{});
    QCOMPARE(folderEntries(FFolder->path()), QStringList{"Config.ini"});

    THistory24 record;
    loadHistory(storePath("CONFIG.INI"), "24", record);
    QCOMPARE(record.count, 3);

    // A store file someone saved in lower case is the one used, not a second one.
    QFile::rename(configFile(), FFolder->path() + "/config.ini");
    // After the store is renamed to lower case, a save must write into config.ini rather than
    // create a second Config.ini beside it.
    saveHistory(storePath("Config.ini"), "24", 4, 2, 1);
    QCOMPARE(folderEntries(FFolder->path()), QStringList{"config.ini"});
    loadHistory(storePath(), "24", record);
    QCOMPARE(record.count, 4);
}

// A save into a folder that does not exist throws TStoreError of kind Unwritable with ENOENT, and
// the reported path already has the name folded to Config.ini.
void TestStore::refusedSaveReportsTheFoldedPath()
{
    try {
        saveHistory(storePath("missing/config.ini"), "ps", 1, 1, 1);
        QFAIL("the write to a missing folder went through");
    } catch (const TStoreError& e) {
        QCOMPARE(e.kind(), TStoreError::TKind::Unwritable);
        QCOMPARE(e.reason(), std::errc::no_such_file_or_directory);
        QCOMPARE(QString::fromStdString(e.file().string()),
                 FFolder->path() + "/missing/Config.ini");
    }
}

// The program folder always ends in exactly one '/', whether or not the caller supplied one.
void TestStore::programFolderEndsWithSeparator_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");

    QTest::newRow("without separator") << "/opt/tallyo" << "/opt/tallyo/";
    QTest::newRow("with separator") << "/opt/tallyo/" << "/opt/tallyo/";
}

void TestStore::programFolderEndsWithSeparator()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);

    setProgramFolder(folder.toStdString());
    QCOMPARE(QString::fromStdString(programFolder()), expected);
    QCOMPARE(QString::fromStdString(storePath()), expected + "Config.ini");
}

// createHistoryRecords gives the 24-point record a file path in the program folder and leaves the
// ps record's path empty.
void TestStore::recordsAreCreatedOnceForTheRun()
{
    createHistoryRecords();
    QVERIFY(history24 && historyPs);
    QCOMPARE(QString::fromStdString(history24->hisFile), FFolder->path() + "/config.ini");
    QCOMPARE(historyPs->hisFile, std::string());

    // Values changed between the two calls must survive the second call, which shows it neither
    // replaces the records nor reloads them.
    history24->count = 6;
    historyPs->right = 2;
    const THistory24* first24 = history24.get();
    createHistoryRecords();
    QCOMPARE(history24.get(), first24);
    QCOMPARE(history24->count, 6);
    QCOMPARE(historyPs->right, 2);
}

// How the program folder is prepared before the store folder is chosen.
enum class ProgramFolder { Writable, Marked, ReadOnly, ReadOnlyWithWritableStore };

// expected is a path below the test folder. portable is true only when the store stays beside the
// program.
void TestStore::storeFolderFollowsTheProgramFolder_data()
{
    QTest::addColumn<ProgramFolder>("kind");
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QString>("expected"); // below the test folder

    QTest::newRow("writable: beside the program") << ProgramFolder::Writable << "/cfg" << true << "program";
    QTest::newRow("package marker: config folder") << ProgramFolder::Marked << "/cfg" << false << "cfg/tallyo";
    // A relative XDG_CONFIG_HOME is ignored, so the choice falls back to .config under the home
    // folder.
    QTest::newRow("relative XDG_CONFIG_HOME is ignored")
        << ProgramFolder::Marked << "cfg" << false << "home/.config/tallyo";
    QTest::newRow("no XDG_CONFIG_HOME") << ProgramFolder::Marked << "" << false << "home/.config/tallyo";
    QTest::newRow("read-only: config folder") << ProgramFolder::ReadOnly << "/cfg" << false << "cfg/tallyo";
    // A Config.ini writable by all, in a folder that cannot be written, still keeps the store
    // beside the program.
    QTest::newRow("read-only with a writable Config.ini: beside the program")
        << ProgramFolder::ReadOnlyWithWritableStore << "/cfg" << true << "program";
}

void TestStore::storeFolderFollowsTheProgramFolder()
{
    QFETCH(ProgramFolder, kind);
    QFETCH(QString, xdgConfigHome);
    QFETCH(bool, portable);
    QFETCH(QString, expected);
    const QString root = FFolder->path();
    const QString program = root + "/program";
    QVERIFY(QDir().mkpath(program));
    // The marker file asks for the store to live in the home config folder even though the program
    // folder is writable.
    if (kind == ProgramFolder::Marked)
        putFile(program + "/" + kStoreInHomeMarker, "");
    if (kind == ProgramFolder::ReadOnlyWithWritableStore) {
        putFile(program + "/config.ini", "");
        QVERIFY(QFile::setPermissions(program + "/config.ini", kWritableByAll));
    }
    const bool readOnly = kind == ProgramFolder::ReadOnly || kind == ProgramFolder::ReadOnlyWithWritableStore;
    if (readOnly) {
        QVERIFY(QFile::setPermissions(root, kReadOnlyToOthers));
        // The program folder loses every write bit, including the owner's, so it is read-only for
        // any non-root user.
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                   | QFile::ExeOther));
    }
    // An absolute XDG value is moved under the test folder. A relative or empty one is passed as
    // it is.
    const std::string xdg = xdgConfigHome.startsWith('/') ? (root + xdgConfigHome).toStdString()
                                                          : xdgConfigHome.toStdString();

    const auto chosenRightly = [&] {
        const TStoreLocation chosen =
            chooseStoreFolder(program.toStdString(), xdg, (root + "/home").toStdString());
        return chosen.folder == (root + "/" + expected).toStdString() && chosen.portable == portable;
    };
    // Read-only cases run in a child bound by permissions, because root would find the folder
    // writable anyway.
    const int result = readOnly ? runBoundByPermissions([&] { return chosenRightly() ? 0 : 1; })
                                : (chosenRightly() ? 0 : 1);
    // Write access must come back, or the temporary folder could not be deleted. This happens
    // before any QSKIP.
    QFile::setPermissions(program, kOpenToAll);
    if (result < 0)
        QSKIP("no process here is bound by permission bits");
    QCOMPARE(result, 0);
    // Choosing a folder must create no Config.ini beside the program. The check is case-sensitive,
    // so the lower-case config.ini seeded above does not count.
    QCOMPARE(folderEntries(root + "/program").contains("Config.ini"), false);
}

void TestStore::firstWriteMakesTheConfigFolder()
{
    const QString config = FFolder->path() + "/config/tallyo";
    // Both config and config/tallyo are absent at this point.
    setStoreFolder(config.toStdString(), true);
    QCOMPARE(QString::fromStdString(storePath()), config + "/Config.ini");

    // Reading alone makes nothing.
    THistory24 record;
    loadHistory(storePath(), "24", record);
    QVERIFY(readSetupPs(storePath()) == TSetupPs{});
    QVERIFY(!QFileInfo::exists(FFolder->path() + "/config"));

    // The first save creates the whole folder chain and then the store file inside it.
    saveHistory(storePath("config.ini"), "24", 1, 1, 4);
    QCOMPARE(folderEntries(config), QStringList{"Config.ini"});
    loadHistory(storePath(), "24", record);
    QCOMPARE(record.seconds, 4);
}

// The folder is closed to others while the file stays writable by all. A child running as another
// user cannot add files beside the store, so it must rewrite Config.ini itself.
void TestStore::writableStoreInReadOnlyFolderIsRewrittenInPlace()
{
    const QString root = FFolder->path();
    putFile(configFile(), kBothCounters);
    QVERIFY(QFile::setPermissions(configFile(), kWritableByAll));
    QVERIFY(QFile::setPermissions(root, kReadOnlyToOthers));
    const int result = runBoundByPermissions([&] {
        // A refused write throws, which the child reports as its exit code.
        saveHistory(storePath(), "24", 6, 4, 100);
        saveHistory(storePath(), "ps", 1, 0, 0);
        return 0;
    });
    // Opening the folder again lets cleanup delete it.
    QVERIFY(QFile::setPermissions(root, kOpenToAll));
    if (result < 0)
        QSKIP("no process here is bound by permission bits");
    QCOMPARE(result, 0);
    // The five-argument saveHistory writes 24Hints=0. That key is absent from the file, so it goes
    // at the end of the section.
    QCOMPARE(fileBytes(configFile()), QByteArray("[History]\r\n24Count=6\r\n24Right=4\r\n24Seconds=100\r\n"
                                                 "psCount=1\r\npsRight=0\r\npsSeconds=0\r\n"
                                                 "24Hints=0\r\n"));
    // No temporary or backup file may remain beside the store.
    QCOMPARE(folderEntries(root), QStringList{"Config.ini"});
}

void TestStore::symbolicLinkStaysALink()
{
    const QString root = FFolder->path();
    QVERIFY(QDir().mkpath(root + "/real"));
    putFile(root + "/real/store.ini", kBothCounters);
    // A relative link target, which the save must keep unchanged and write through.
    QVERIFY(QFile::link("real/store.ini", configFile())); // relative, as a player would make it
    // dangling.ini is an absolute link to new.ini, which does not exist yet. This forms a two-link
    // chain for the second half.
    QVERIFY(QFile::link(root + "/real/new.ini", root + "/real/dangling.ini"));

    saveHistory(storePath("config.ini"), "ps", 8, 8, 8);
    QCOMPARE(QFileInfo(configFile()).symLinkTarget(), root + "/real/store.ini");
    QVERIFY(fileBytes(root + "/real/store.ini").endsWith("psCount=8\r\npsRight=8\r\npsSeconds=8\r\n"));

    // A link to a file not made yet: the first write makes it.
    QFile::remove(configFile());
    QVERIFY(QFile::link("real/dangling.ini", configFile()));
    writeSetupPs(storePath(), TSetupPs{});
    // Both links in the chain survive, and the write lands at the end of the chain as new.ini.
    QVERIFY(QFileInfo(configFile()).isSymLink());
    QVERIFY(QFileInfo(root + "/real/dangling.ini").isSymLink());
    QVERIFY(fileBytes(root + "/real/new.ini").startsWith("[setup]\r\n"));
    QCOMPARE(folderEntries(root + "/real"), (QStringList{"dangling.ini", "new.ini", "store.ini"}));
}

void TestStore::replacementKeepsOwnerAndGroup_data()
{
    // The root row needs a root run. The group row runs as the caller, or as "nobody" in an extra
    // group when the caller is root.
    QTest::addColumn<bool>("writerIsRoot"); // else a member of the file's group, not its owner
    QTest::newRow("root keeps owner and group") << true;
    QTest::newRow("a group member keeps the group") << false;
}

void TestStore::replacementKeepsOwnerAndGroup()
{
    QFETCH(bool, writerIsRoot);
    const bool root = ::geteuid() == 0;
    if (writerIsRoot && !root)
        QSKIP("only root hands a file to another owner");
    putFile(configFile(), kBothCounters);
    const QByteArray file = QFile::encodeName(configFile());
    // Returns 0 so it can also serve as a child body for runBoundByPermissions.
    const auto save = [this] {
        saveHistory(storePath(), "24", 6, 4, 100);
        return 0;
    };

    // Arbitrary ids that no account needs to own. Only root can chown a file to them.
    uid_t owner = 4242;
    gid_t group = 4343;
    if (writerIsRoot) {
        QCOMPARE(::chown(file.constData(), owner, group), 0);
        QCOMPARE(::chmod(file.constData(), 0640), 0);
        save();
    } else {
        // Root writes as "nobody" given one more group; anyone else needs a second group.
        if (!root) {
            // The first getgroups call returns the count and the second fills the list. Clamping
            // at 0 turns an error of -1 into an empty list.
            std::vector<gid_t> groups(size_t(std::max(::getgroups(0, nullptr), 0)));
            groups.resize(size_t(std::max(::getgroups(int(groups.size()), groups.data()), 0)));
            // Picks the first supplementary group that differs from the effective group, so the
            // file's group is one the writer holds only as a member.
            const auto second = std::ranges::find_if(groups, [](gid_t g) { return g != ::getegid(); });
            if (second == groups.end())
                QSKIP("the user belongs to no second group");
            group = *second;
        }
        const passwd* nobody = root ? ::getpwnam("nobody") : nullptr;
        // In this branch the expected owner afterwards is the writer, not the file's earlier
        // owner, while the group must stay the same.
        owner = nobody ? nobody->pw_uid : ::geteuid();
        QCOMPARE(::chown(file.constData(), uid_t(-1), group), 0);
        QCOMPARE(::chmod(file.constData(), 0660), 0);
        // Others must be able to write the folder, so that a child running as "nobody" can create
        // files beside the store.
        QVERIFY(QFile::setPermissions(FFolder->path(), kOpenToAll | QFile::WriteOther));
        const int result = runBoundByPermissions(save, group);
        if (result < 0)
            QSKIP("no process here is bound by permission bits");
        QCOMPARE(result, 0);
    }
    struct stat info {};
    QCOMPARE(::stat(file.constData(), &info), 0);
    QCOMPARE(info.st_uid, owner);
    QCOMPARE(info.st_gid, group);
    // Masking with 07777 drops the file-type bits and keeps only the permission bits, which must
    // match the mode set before the save.
    QCOMPARE(info.st_mode & 07777, mode_t(writerIsRoot ? 0640 : 0660));
    QVERIFY(fileBytes(configFile()).contains("24Count=6\r\n"));
}

void TestStore::staleTemporaryFilesAreRemoved()
{
    const QString root = FFolder->path();
    // deadPid() supplies the pid used for the names expected to be removed. getppid() is the
    // running parent of this test, so its names must be kept.
    const QString dead = QString::number(leftovers::deadPid());
    const QString running = QString::number(getppid());
    // A stale name has the form dot, store name in either case, dead pid, counter, .tmp. The
    // counter may have any number of digits, such as 17.
    const QStringList stale = {".Config.ini." + dead + ".0.tmp", ".config.ini." + dead + ".17.tmp"};
    // Kept names: the store itself, a live pid, another base name, no counter, a non-numeric pid
    // part, and no leading dot.
    const QStringList kept = {"Config.ini", ".Config.ini." + running + ".0.tmp",
                              ".Other.ini." + dead + ".0.tmp", ".Config.ini." + dead + ".tmp",
                              ".Config.ini.x" + dead + ".0.tmp", "Config.ini." + dead + ".0.tmp"};
    for (const QString& name : stale + kept)
        putFile(root + "/" + name, "[History]\r\n24Cou");

    removeStaleStoreFiles();
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(folderEntries(root), expected);
}

// What stands at the store path when the run begins.
enum class StoreAtStart { Missing, FolderInItsPlace, WriteOnly };

void TestStore::storeUnreadableAtStartIsNeverWritten_data()
{
    QTest::addColumn<StoreAtStart>("atStart");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no file yet: written") << StoreAtStart::Missing << false;
    QTest::newRow("folder in its place") << StoreAtStart::FolderInItsPlace << true;
    QTest::newRow("write-only file") << StoreAtStart::WriteOnly << true;
}

// Whether writes are refused is decided by the state at start. Making the file readable afterwards
// must not lift a refusal that already applies.
void TestStore::storeUnreadableAtStartIsNeverWritten()
{
    QFETCH(StoreAtStart, atStart);
    QFETCH(bool, refused);
    const QString root = FFolder->path();
    const QByteArray file = QFile::encodeName(configFile());
    if (atStart == StoreAtStart::FolderInItsPlace)
        QVERIFY(QDir(root).mkdir("Config.ini"));
    if (atStart == StoreAtStart::WriteOnly) {
        putFile(configFile(), kBothCounters);
        QCOMPARE(::chmod(file.constData(), 0200), 0);
        // Root reads past the mode, so the run is played by "nobody", who owns the file.
        const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
        if (nobody)
            QCOMPARE(::chown(file.constData(), nobody->pw_uid, nobody->pw_gid), 0);
        QVERIFY(QFile::setPermissions(root, kOpenToAll));
    }

    // The run: refused or not at start, the file then readable, and every kind of write tried.
    // Each write that goes through adds to the file, each refused one leaves it as it is.
    const auto run = [&] {
        // Each early return code marks its own failure: 1 for the wrong refusal state, 2 for a
        // failed chmod, 3 for the wrong number of refusals.
        if (refuseWritesToUnreadableStore() != refused)
            return 1;
        if (atStart == StoreAtStart::FolderInItsPlace) {
            QDir(root).rmdir("Config.ini");
            putFile(configFile(), kBothCounters);
        } else if (atStart == StoreAtStart::WriteOnly && ::chmod(file.constData(), 0600) != 0) {
            return 2;
        }
        // Only TStoreWriteRefused counts as a refusal. Any other exception escapes the lambda, and
        // in the child that exit code is 98.
        int refusals = 0;
        const auto tryWrite = [&](const std::function<void()>& write) {
            try {
                write();
            } catch (const TStoreWriteRefused&) {
                ++refusals;
            }
        };
        tryWrite([] { saveHistory(storePath("config.ini"), "24", 1, 1, 9); });
        tryWrite([] { saveHistory(storePath(), "ps", 1, 0, 9); });
        tryWrite([] { writeSetup24(storePath(), TSetup24{}); });
        tryWrite([] { writeSetupPs(storePath(), TSetupPs{}); });
        // A direct section write is one of the five kinds of write tried, and it must be refused
        // just like the others.
        tryWrite([] { openStoreForWriting(storePath()).replaceSection("Days", {{"2024-05-01", "1"}}); });
        // All five writes must be refused, or none of them.
        return refusals == (refused ? 5 : 0) ? 0 : 3;
    };
    // Only the write-only file needs a process bound by permissions. A folder in place of the file
    // cannot be read as a file by anyone, root included.
    const int result = atStart == StoreAtStart::WriteOnly ? runBoundByPermissions(run) : run();
    if (result < 0)
        QSKIP("no process here is bound by permission bits");
    QCOMPARE(result, 0);
    // A refused run leaves the seeded bytes untouched, while an allowed run begins with the first
    // 24-point save.
    if (refused)
        QCOMPARE(fileBytes(configFile()), kBothCounters);
    else
        QVERIFY(fileBytes(configFile()).startsWith("[History]\r\n24Count=1\r\n"));
}

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
