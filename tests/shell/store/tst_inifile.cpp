/*
 * Tests TIniFile's reading and writing of a Config.ini-style file through Qt Test's data-driven
 * slots. Each _data slot lists byte fixtures; the matching slot writes them with putFile into a
 * fresh QTemporaryDir, builds a TIniFile on that path, and compares what readInteger or readBool
 * returns, or the bytes left on disk. Reads tolerate different line ends, blanks, letter case and
 * a byte order mark, and where a key or section repeats, the first one wins. Writes change only
 * the line they touch, or else append, or create the file. A refused write must throw TStoreError
 * and leave the old file and the folder listing as they were, and a name that could not be read
 * back must throw std::invalid_argument before any file is made.
 */
#include "IniFile.h"

#include "StoreTestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>

namespace {

// Gives the std::string path TIniFile takes. The default name is the one putFile writes, so most
// tests pass only the folder; fileNameMatchesExistingFileInAnyCase passes other spellings.
std::string path(const QTemporaryDir& dir, const char* name = "Config.ini")
{
    return (dir.path() + "/" + name).toStdString();
}

// The store error `write` raises, if any.
std::optional<TStoreError> errorOf(const std::function<void()>& write)
{
    // Catching by type and returning the caught error lets the caller restore permissions and the
    // file size limit before checking anything. An exception of any other type still propagates.
    try {
        write();
    } catch (const TStoreError& e) {
        return e;
    }
    // No error means the write returned normally, which refusedWriteLeavesOldFileWhole then fails
    // with QVERIFY(error).
    return std::nullopt;
}

} // namespace

// Slots with a matching _data slot run once per row that it adds; the others run once.
class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    void findsEntriesForgivingly_data();
    void findsEntriesForgivingly();
    void readsOnlyWholeInt32Values_data();
    void readsOnlyWholeInt32Values();
    void readsBooleansAsIntegers_data();
    void readsBooleansAsIntegers();
    void writesReplaceInPlaceOrAppend_data();
    void writesReplaceInPlaceOrAppend();
    void writeSequenceKeepsEveryOtherLine();
    void writeStartsFromTheFileNotTheSnapshot();
    void fileNameMatchesExistingFileInAnyCase();
    void refusedWriteLeavesOldFileWhole_data();
    void refusedWriteLeavesOldFileWhole();
    void rejectsNamesThatCannotBeReadBack_data();
    void rejectsNamesThatCannotBeReadBack();
};

void TestIniFile::findsEntriesForgivingly_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expected"); // -1 is the default

    QTest::newRow("plain CRLF") << QByteArray("[setup]\r\nGrade2=7\r\n") << "setup" << "Grade2" << 7;
    QTest::newRow("LF only") << QByteArray("[a]\nx=1\ny=2\n") << "a" << "y" << 2;
    QTest::newRow("no line end at the end") << QByteArray("[a]\r\nx=3") << "a" << "x" << 3;
    // Spaces and tabs around the brackets, the section name, the key and the value are all trimmed
    // before matching.
    QTest::newRow("blanks around names and values")
        << QByteArray(" \t[ setup ] \r\n  Grade2 \t=  7 \r\n") << "setup" << "Grade2" << 7;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[a]\r\nx=4\r\n") << "a" << "x" << 4;
    // The mark is skipped, but the entry after it still sits before any section, so it is not
    // found under [a].
    QTest::newRow("byte order mark on an entry before any section")
        << QByteArray("\xEF\xBB\xBFx=4\r\n[a]\r\n") << "a" << "x" << -1;
    QTest::newRow("section and key in other case")
        << QByteArray("[HISTORY]\r\n24SECONDS=90\r\n") << "History" << "24seconds" << 90;
    QTest::newRow("duplicate key: first counts") << QByteArray("[a]\r\nx=1\r\nX=2\r\n") << "a" << "x" << 1;
    // The later "[A]" counts as the same section as "[a]", yet its x=2 is ignored because the
    // first section already has x.
    QTest::newRow("duplicate section: first counts")
        << QByteArray("[a]\r\nx=1\r\n[b]\r\n[A]\r\nx=2\r\ny=3\r\n") << "a" << "x" << 1;
    // A repeated section is not merged into the first one: y lives only in the second [A], so the
    // lookup misses.
    QTest::newRow("key only in a later duplicate section")
        << QByteArray("[a]\r\nx=1\r\n[A]\r\ny=3\r\n") << "a" << "y" << -1;
    QTest::newRow("key in another section") << QByteArray("[a]\r\nx=1\r\n[b]\r\n") << "b" << "x" << -1;
    QTest::newRow("key before any section") << QByteArray("x=1\r\n[a]\r\n") << "a" << "x" << -1;
    QTest::newRow("commented-out entry") << QByteArray("[a]\r\n;x=1\r\n# x=2\r\n") << "a" << "x" << -1;
    // Neither "junk" (no '=') nor the unclosed "[b" ends section a, and "=9" with an empty key is
    // skipped, so x=5 is still found in [a].
    QTest::newRow("junk and a half header are skipped")
        << QByteArray("[a]\r\njunk\r\n[b\r\n=9\r\nx=5\r\n") << "a" << "x" << 5;
    // The stray CR before each CRLF does not end up in the value, so "6" is read cleanly.
    QTest::newRow("CR CR LF line end") << QByteArray("[a]\r\r\nx=6\r\r\n") << "a" << "x" << 6;
    QTest::newRow("empty file") << QByteArray() << "a" << "x" << -1;
}

void TestIniFile::findsEntriesForgivingly()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(int, expected);
    QTemporaryDir dir;
    putFile(dir.path() + "/Config.ini", content);

    // The default of -1 lets a row express "not found".
    TIniFile ini(path(dir));
    QCOMPARE(ini.readInteger(section.toStdString(), key.toStdString(), -1), expected);
}

void TestIniFile::readsOnlyWholeInt32Values_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected"); // 42 is the default

    QTest::newRow("positive") << QByteArray("17") << 17;
    QTest::newRow("negative") << QByteArray("-17") << -17;
    QTest::newRow("plus sign") << QByteArray("+17") << 17;
    // Leading zeros are read as base ten, not octal: "010" gives 10.
    QTest::newRow("leading zeros are decimal") << QByteArray("010") << 10;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int, so
    // -2147483648 would not be an int expression.
    QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483647 - 1);
    // A value outside the 32-bit range falls back to the default instead of wrapping.
    QTest::newRow("one past largest") << QByteArray("2147483648") << 42;
    QTest::newRow("one past smallest") << QByteArray("-2147483649") << 42;
    QTest::newRow("huge") << QByteArray("99999999999999999999") << 42;
    QTest::newRow("empty") << QByteArray("") << 42;
    QTest::newRow("word") << QByteArray("word") << 42;
    // A value is taken whole or not at all: "12abc" gives the default, not 12.
    QTest::newRow("trailing text") << QByteArray("12abc") << 42;
    QTest::newRow("fraction") << QByteArray("1.5") << 42;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << 42;
    QTest::newRow("blank inside") << QByteArray("1 2") << 42;
    QTest::newRow("sign alone") << QByteArray("-") << 42;
    QTest::newRow("two signs") << QByteArray("+-5") << 42;
    QTest::newRow("blank after sign") << QByteArray("- 5") << 42;
}

void TestIniFile::readsOnlyWholeInt32Values()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    QTemporaryDir dir;
    putFile(dir.path() + "/Config.ini", "[a]\r\nx=" + value + "\r\n");

    TIniFile ini(path(dir));
    QCOMPARE(ini.readInteger("a", "x", 42), expected);
}

void TestIniFile::readsBooleansAsIntegers_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("expected");

    QTest::newRow("1") << QByteArray("1") << false << true;
    // readBool reads the value as an integer, and any non-zero value is true.
    QTest::newRow("2 is true") << QByteArray("2") << false << true;
    QTest::newRow("-1 is true") << QByteArray("-1") << false << true;
    QTest::newRow("0") << QByteArray("0") << true << false;
    // A value that is not an integer gives the default, whatever it is.
    QTest::newRow("word, default true") << QByteArray("word") << true << true;
    QTest::newRow("word, default false") << QByteArray("word") << false << false;
    QTest::newRow("'true' is not an integer") << QByteArray("true") << false << false;
}

void TestIniFile::readsBooleansAsIntegers()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, def);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    putFile(dir.path() + "/Config.ini", "[a]\r\nx=" + value + "\r\n");

    TIniFile ini(path(dir));
    QCOMPARE(ini.readBool("a", "x", def), expected);
}

void TestIniFile::writesReplaceInPlaceOrAppend_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // after writing a/x = 7

    // A missing file is created holding the section and the entry, with CRLF line ends.
    QTest::newRow("missing file is created") << false << QByteArray() << QByteArray("[a]\r\nx=7\r\n");
    QTest::newRow("empty file") << true << QByteArray() << QByteArray("[a]\r\nx=7\r\n");
    // The replaced line keeps the file's key spelling "X" and section "[A]" but loses the blanks
    // around the key and the value.
    QTest::newRow("value replaced, key spelling kept")
        << true << QByteArray("[A]\r\n  X = 1 \r\ny=2\r\n") << QByteArray("[A]\r\nX=7\r\ny=2\r\n");
    // The rewritten line ends in CRLF, while the untouched lines keep their LF.
    QTest::newRow("replaced LF line gets CRLF, others keep LF")
        << true << QByteArray("[a]\nx=1\ny=2\n") << QByteArray("[a]\nx=7\r\ny=2\n");
    // A new key goes after the section's last entry (y=2), ahead of the junk line and the blank
    // line.
    QTest::newRow("appended after the section's last entry")
        << true << QByteArray("[a]\r\ny=2\r\njunk\r\n\r\n[b]\r\n")
        << QByteArray("[a]\r\ny=2\r\nx=7\r\njunk\r\n\r\n[b]\r\n");
    // When the section has no entries, the new key goes right after its header, before the comment
    // line.
    QTest::newRow("appended right after an empty section's header")
        << true << QByteArray("[a]\n; note\n[b]\n") << QByteArray("[a]\nx=7\r\n; note\n[b]\n");
    QTest::newRow("last line without line end gets one")
        << true << QByteArray("[a]\r\ny=2") << QByteArray("[a]\r\ny=2\r\nx=7\r\n");
    // A section that is absent is appended at the end, after a line end is added to the last line.
    QTest::newRow("section appended at the end")
        << true << QByteArray("[b]\r\nx=1") << QByteArray("[b]\r\nx=1\r\n[a]\r\nx=7\r\n");
    QTest::newRow("only the first duplicate key changes")
        << true << QByteArray("[a]\r\nx=1\r\nx=2\r\n") << QByteArray("[a]\r\nx=7\r\nx=2\r\n");
    QTest::newRow("new key goes to the first duplicate section")
        << true << QByteArray("[a]\r\n[a]\r\n") << QByteArray("[a]\r\nx=7\r\n[a]\r\n");
    // The byte order mark stays in front of the header line.
    QTest::newRow("byte order mark kept on a replaced first line")
        << true << QByteArray("\xEF\xBB\xBF[a]\r\n") << QByteArray("\xEF\xBB\xBF[a]\r\nx=7\r\n");
}

void TestIniFile::writesReplaceInPlaceOrAppend()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString file = dir.path() + "/Config.ini";
    if (exists)
        putFile(file, before);

    TIniFile ini(file.toStdString());
    ini.writeInteger("a", "x", 7);
    QCOMPARE(fileBytes(file), after);
    // Reading through the same object after its own write sees the new value.
    QCOMPARE(ini.readInteger("a", "x", 0), 7);
}

void TestIniFile::writeSequenceKeepsEveryOtherLine()
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/Config.ini";
    // The fixture mixes a comment, blank lines, junk, an LF-only line, names in other case and a
    // final comment without a line end; the expected bytes keep each untouched line exactly.
    putFile(file, "; Tallyo settings\r\n"
                  "\r\n"
                  "[Setup]\r\n"
                  "grade2=0\r\n"
                  "this line is junk\r\n"
                  "  Card3 = 1 \n"
                  "\r\n"
                  "[Other]\r\n"
                  "Grade2=5\r\n"
                  "[history]\r\n"
                  "24SECONDS=12\r\n"
                  "; trailing note");

    TIniFile ini(file.toStdString());
    // "setup"/"Grade2" matches "[Setup]"/"grade2" regardless of case, so that line is replaced
    // keeping the spelling grade2, and true is written as 1.
    ini.writeBool("setup", "Grade2", true);
    // CardBackIndex is absent, so it is appended after Card3, the last entry of [Setup], before
    // the blank line.
    ini.writeInteger("setup", "CardBackIndex", 7);
    ini.writeInteger("History", "24Seconds", 40);
    ini.writeInteger("History", "24Count", 3);
    // [Sounds] is absent, so it goes to the end; the trailing note first gains a CRLF.
    ini.writeInteger("Sounds", "volume", -5);

    QCOMPARE(fileBytes(file), QByteArray("; Tallyo settings\r\n"
                                         "\r\n"
                                         "[Setup]\r\n"
                                         "grade2=1\r\n"
                                         "this line is junk\r\n"
                                         "  Card3 = 1 \n"
                                         "CardBackIndex=7\r\n"
                                         "\r\n"
                                         "[Other]\r\n"
                                         "Grade2=5\r\n"
                                         "[history]\r\n"
                                         "24SECONDS=40\r\n"
                                         "24Count=3\r\n"
                                         "; trailing note\r\n"
                                         "[Sounds]\r\n"
                                         "volume=-5\r\n"));
    // No temporary or backup file is left next to Config.ini after the five writes.
    QCOMPARE(folderEntries(dir.path()), QStringList{"Config.ini"});
}

void TestIniFile::writeStartsFromTheFileNotTheSnapshot()
{
    QTemporaryDir dir;
    const std::string file = path(dir);
    TIniFile first(file);
    // first reads while the file is still missing.
    QCOMPARE(first.readInteger("a", "x", 0), 0); // takes its snapshot of the missing file

    // Another TIniFile writes x between first's read and first's write.
    TIniFile(file).writeInteger("a", "x", 1);
    // first's write must start from the file as it is now, or the x=1 just written would be lost.
    first.writeInteger("a", "y", 2);

    QCOMPARE(fileBytes(dir.path() + "/Config.ini"), QByteArray("[a]\r\nx=1\r\ny=2\r\n"));
    // After its own write, first's reads also see the other object's x=1.
    QCOMPARE(first.readInteger("a", "x", 0), 1);
}

void TestIniFile::fileNameMatchesExistingFileInAnyCase()
{
    QTemporaryDir dir;
    putFile(dir.path() + "/Config.ini", "[a]\r\nx=1\r\n");

    // The existing "Config.ini" is found when asked for as "CONFIG.INI".
    QCOMPARE(TIniFile(path(dir, "CONFIG.INI")).readInteger("a", "x", 0), 1);
    TIniFile(path(dir, "config.ini")).writeInteger("a", "x", 2);

    // The write under "config.ini" changed the existing file and created no second file.
    QCOMPARE(folderEntries(dir.path()), QStringList{"Config.ini"});
    QCOMPARE(fileBytes(dir.path() + "/Config.ini"), QByteArray("[a]\r\nx=2\r\n"));
}

// Each value names one way the write in refusedWriteLeavesOldFileWhole is made to fail.
enum class Refusal { NoSuchFolder, ReadOnlyFolder, ReadOnlyFile, UnreadableFile, DiskFullMidWrite };

void TestIniFile::refusedWriteLeavesOldFileWhole_data()
{
    using TKind = TStoreError::TKind;
    QTest::addColumn<Refusal>("refusal");
    // What the error says went wrong, so the player can be told why.
    QTest::addColumn<TKind>("kind");
    // The expected error_code from reason(). The unreadable-file row expects a default-constructed
    // code.
    QTest::addColumn<std::error_code>("reason");

    const auto code = [](std::errc e) { return std::make_error_code(e); };
    QTest::newRow("no such folder")
        << Refusal::NoSuchFolder << TKind::Unwritable << code(std::errc::no_such_file_or_directory);
    QTest::newRow("read-only folder and file")
        << Refusal::ReadOnlyFolder << TKind::Unwritable << code(std::errc::permission_denied);
    QTest::newRow("read-only file")
        << Refusal::ReadOnlyFile << TKind::Unwritable << code(std::errc::permission_denied);
    QTest::newRow("unreadable file") << Refusal::UnreadableFile << TKind::Unreadable << std::error_code();
    // Hitting the file size limit is expected to be reported as std::errc::file_too_large (EFBIG).
    QTest::newRow("disk full mid-write")
        << Refusal::DiskFullMidWrite << TKind::Unwritable << code(std::errc::file_too_large);
}

void TestIniFile::refusedWriteLeavesOldFileWhole()
{
    QFETCH(Refusal, refusal);
    QFETCH(TStoreError::TKind, kind);
    QFETCH(std::error_code, reason);
    QTemporaryDir dir;
    // For NoSuchFolder the folder is never created, so both the file and its folder are missing.
    const QString folder = dir.path() + (refusal == Refusal::NoSuchFolder ? "/missing" : "/store");
    const QString file = folder + "/Config.ini";
    const QByteArray old = "; keep me\r\n[setup]\r\nGrade2=0\r\n";
    // Owner read, write and execute is restored on the folder and file afterwards, so the checks
    // can read them and QTemporaryDir can remove them.
    const auto anyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (refusal != Refusal::NoSuchFolder) {
        QVERIFY(QDir().mkpath(folder));
        putFile(file, old);
    }
    // The permission-based rows are skipped when permissionsBind shows the process can write
    // anyway, as root can.
    if ((refusal == Refusal::ReadOnlyFolder || refusal == Refusal::ReadOnlyFile
         || refusal == Refusal::UnreadableFile) && !permissionsBind(dir.path()))
        QSKIP("this process may write past permission bits");

    rlimit oldLimit{};
    switch (refusal) {
    case Refusal::NoSuchFolder:
        break;
    case Refusal::ReadOnlyFolder:
        // The folder loses write permission and the file becomes read-only, so neither replacing
        // nor editing the file is allowed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(file, QFile::ReadOwner);
        break;
    case Refusal::ReadOnlyFile:
        QFile::setPermissions(file, QFile::ReadOwner);
        break;
    case Refusal::UnreadableFile:
        // The file becomes write-only: it cannot be read, and this row expects an Unreadable error
        // rather than an Unwritable one.
        QFile::setPermissions(file, QFile::WriteOwner);
        break;
    case Refusal::DiskFullMidWrite:
        // The file size limit makes write() fail part-way, as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        rlimit small = oldLimit;
        // 16 bytes is less than the new file needs, so the write stops part-way through.
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
        break;
    }

    const std::optional<TStoreError> error =
        errorOf([&] { TIniFile(file.toStdString()).writeBool("setup", "Grade2", true); });

    // The limit and the permissions are restored before any check, because a failing QVERIFY or
    // QCOMPARE returns from the slot and would skip the restore.
    if (refusal == Refusal::DiskFullMidWrite)
        setrlimit(RLIMIT_FSIZE, &oldLimit);
    QFile::setPermissions(folder, anyone);
    QFile::setPermissions(file, anyone);
    QVERIFY(error);
    QCOMPARE(error->kind(), kind);
    QCOMPARE(error->reason(), reason);
    // The error names the exact path that was passed in.
    QCOMPARE(QString::fromStdString(error->file().string()), file);
    // The old bytes must survive whole. A missing file reads as empty, and folderEntries of a
    // missing folder is empty.
    QCOMPARE(fileBytes(file), refusal == Refusal::NoSuchFolder ? QByteArray() : old);
    const QStringList left = refusal == Refusal::NoSuchFolder ? QStringList{} : QStringList{"Config.ini"};
    // Only Config.ini remains, so a failed write leaves no partial or temporary file beside it.
    QCOMPARE(folderEntries(folder), left);
}

void TestIniFile::rejectsNamesThatCannotBeReadBack_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");

    // An empty section name has no header that could be read back.
    QTest::newRow("empty section") << "" << "x";
    QTest::newRow("']' in section") << "a]b" << "x";
    QTest::newRow("line break in section") << "a\nb" << "x";
    QTest::newRow("empty key") << "a" << "";
    QTest::newRow("'=' in key") << "a" << "x=y";
    // Reading trims a trailing blank, so "x " would come back as "x".
    QTest::newRow("blank at end of key") << "a" << "x ";
    // A line starting with ';' reads as a comment.
    QTest::newRow("key read as comment") << "a" << ";x";
    // A line starting with '[' reads as a section header.
    QTest::newRow("key read as section") << "a" << "[x]";
}

void TestIniFile::rejectsNamesThatCannotBeReadBack()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QTemporaryDir dir;

    TIniFile ini(path(dir));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             ini.writeInteger(section.toStdString(), key.toStdString(), 1));
    // The name is rejected before anything is created, so the folder stays empty.
    QCOMPARE(folderEntries(dir.path()), QStringList{});
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
