// Config.ini as a parent or a broken disk leaves it: the program starts and both games play
// on. Counters at the largest 32-bit value stay there instead of overflowing, and practice days
// beyond what a day holds read as a day can be.

#include "framePlay24.h"
#include "IniFile.h"
#include "MainFrame.h"
#include "ProgressFrame.h"
#include "ProgressOpening.h"
#include "TPracticeDays.h"
#include "TApplication.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "SkinCheckBox.h"
#include "SkinPageControl.h"
#include "SkinTimer.h"
#include "tests/support/TAppFixture.h"
#include "tests/support/ErrorBoxes.h"

#include "Autoplay.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <climits>
#include <random>

namespace {

void tap(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

QByteArray junk(qsizetype size, bool printable)
{
    std::mt19937 random(7);
    QByteArray bytes(size, '\0');
    for (char &c : bytes) {
        const int r = int(random() % (printable ? 97 : 256));
        c = printable ? (r == 96 ? '\n' : char(' ' + r)) : char(r);
    }
    return bytes;
}

void enter24()
{
    tap(FrameMain->matchMenu()->findChild<QWidget *>("btnPlay"));
    QVERIFY(Play24Frame && frmMain->currentFrame() == Play24Frame);
}

void solveHand24()
{
    TPlay24Frame *screen = Play24Frame;
    for (int step = 0; step < 3 && screen->cards()->canplay; ++step) {
        const std::optional<autoplay::TStep> next = autoplay::nextStep24(*screen->cards());
        QVERIFY(next);
        for (QWidget *control : autoplay::stepTaps(*screen->board(), *next))
            tap(control);
    }
    QVERIFY(!screen->cards()->canplay); // solved, whatever the store said
}

// A 24-point visit: a hand solved, a new hand, the setup confirmed, back home.
void play24()
{
    enter24();
    solveHand24();
    TPlay24Frame *screen = Play24Frame;
    QVERIFY(screen->pnlOK->isVisible());
    const std::int32_t count = history24->count;
    tap(screen->btnPlayNew);
    QCOMPARE(history24->count, count == INT_MAX ? INT_MAX : count + 1);
    QVERIFY(screen->cards()->chkCanP24(screen->cards()->cardcount));
    tap(screen->btnSetup);
    tap(screen->btnSetupOK);
    QVERIFY(screen->pnlMainSetup->isHidden() || !errorBoxes().isEmpty());
    tap(screen->btnSetupCancel); // closes the panel if a refused write left it open
    if (screen->pnlMainSetup->isVisible())
        tap(screen->btnSetup);
    tap(screen->btnBack);
    QCOMPARE(frmMain->currentFrame(), FrameMain.data());
}

// A number-sum visit: a puzzle solved and counted, the settings confirmed, back home.
void playSum()
{
    TSkinPageControl *pages = FrameMain->pcMain;
    const QPoint tab = pages->tabRect(pages->indexOf(FrameMain->tsPingshu)).center();
    QWidget *bar = pages->childAt(tab);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->mapFrom(pages, tab));
    tap(FrameMain->matchMenu()->findChild<QWidget *>("btnPlay"));
    TPlayPinshuFrame *screen = PlayPinshuFrame;
    QVERIFY(screen && frmMain->currentFrame() == screen);
    QVERIFY(autoplay::targetReachable(*pinshu));
    const std::int32_t right = historyPs->right;
    while (pinshu->canplay) {
        QWidget *card = autoplay::nextCardOfSum(*screen->board());
        QVERIFY(card);
        tap(card);
    }
    // The solve is counted at the tick.
    QCOMPARE(historyPs->right, right == INT_MAX ? INT_MAX : right + 1);
    // The verdict display ends; queued, so the tick reaches the board through the event loop as
    // the timer's does.
    QVERIFY(screen->board()->TimerShowResult->isEnabled());
    QMetaObject::invokeMethod(screen->board(), "TimerShowResultTimer", Qt::QueuedConnection);
    QCoreApplication::processEvents();
    QCOMPARE(historyPs->right, right == INT_MAX ? INT_MAX : right + 1);
    tap(screen->btnSetup);
    tap(screen->btnSetupOK);
    if (screen->pnlMainSetup->isVisible())
        tap(screen->btnSetupCancel);
    QVERIFY(autoplay::targetReachable(*pinshu));
    tap(screen->btnBack);
}

} // namespace

class tst_Hostile : public QObject {
    Q_OBJECT

private slots:
    void playsOnWithAnyConfig_data();
    void playsOnWithAnyConfig();
    void folderInPlaceOfTheFileShowsTheErrorAndPlaysOn();
    void storeUnreadableAtStartIsNeverWrittenNorShownAgain();
    void countersStopAtTheLargestValue_data();
    void countersStopAtTheLargestValue();
};

void tst_Hostile::playsOnWithAnyConfig_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<int>("cardBack"); // what the setup's confirmation stores
    QTest::newRow("huge numbers")
        << QByteArray("[History]\r\n24Count=99999999999999999999\r\n24Right=2147483648\r\n"
                      "psCount=1e9\r\n[setup]\r\nCardBackIndex=2147483647\r\n"
                      "psDifficulty=99999999999\r\n") << 5;
    QTest::newRow("negative numbers")
        << QByteArray("[setup]\r\nCardBackIndex=-7\r\npsDifficulty=-2\r\n[History]\r\n"
                      "24Count=-5\r\n24Right=-2147483648\r\npsSeconds=-1\r\n") << 5;
    QTest::newRow("words") << QByteArray("[setup]\r\nGrade2=yes\r\nCard3=\r\nCardBackIndex=blue\r\n"
                                         "psDifficulty=hard\r\n[History]\r\n24Count=many\r\n") << 5;
    QTest::newRow("card back and level above range")
        << QByteArray("[setup]\r\nCardBackIndex=42\r\npsDifficulty=7\r\n") << 5;
    QTest::newRow("card back and level below range")
        << QByteArray("[setup]\r\nCardBackIndex=0\r\npsDifficulty=0\r\nGrade2=1\r\nCardJQK=1\r\n") << 5;
    QTest::newRow("card back of a suit") << QByteArray("[setup]\r\nCardBackIndex=3\r\n") << 5;
    QTest::newRow("card back just past the last") << QByteArray("[setup]\r\nCardBackIndex=10\r\n") << 5;
    QTest::newRow("last card back") << QByteArray("[setup]\r\nCardBackIndex=9\r\n") << 9;
    QTest::newRow("megabytes of junk") << junk(3 << 20, true) << 5;
    QTest::newRow("binary bytes") << junk(64 << 10, false) + "\n[History]\n24Count=4\n" << 5;
    QTest::newRow("no trailing line end") << QByteArray("[History]\r\n24Count=3\r\n24Right=1") << 5;
    const QByteArray today = QByteArray::fromStdString(practiceDayKey(localToday()));
    QTest::newRow("days beyond what a day holds")
        << "[Days24]\r\n" + today + "=1,1,2147483647,0\r\n[DaysPs]\r\n" + today
               + "=2147483647,2147483647,2147483647,2147483647\r\n" << 5;
}

void tst_Hostile::playsOnWithAnyConfig()
{
    QFETCH(QByteArray, config);
    QFETCH(int, cardBack);
    TAppFixture app;
    QFile file(app.programFile("Config.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(config);
    file.close();

    play24();
    playSum();
    QVERIFY(errorBoxes().isEmpty());

    // The file holds the records now; what we did not write is still there.
    for (const auto &[prefix, record] : {std::pair("24", history24.get()), std::pair("ps", historyPs.get())}) {
        THistory24 stored;
        loadHistory(history24->hisFile, prefix, stored);
        QCOMPARE(stored.right, record->right);
        QCOMPARE(stored.seconds, record->seconds);
    }
    QCOMPARE(readSetup24(history24->hisFile).cardBackIndex, cardBack);
    const QByteArray after = app.configBytes();
    const QByteArray firstLine = config.left(config.indexOf('\n'));
    QVERIFY(after.startsWith(firstLine));
    QVERIFY(after.size() >= config.size());

    // The progress view sums what it reads without a negative or overflowing figure.
    for (TPracticeGame game : {TPracticeGame::Points24, TPracticeGame::NumberSum}) {
        openProgress(game);
        QTRY_COMPARE(frmMain->currentFrame(), ProgressFrame.data());
        const QString summary = ProgressFrame->lbSummary->text();
        QVERIFY2(!summary.contains(QLatin1Char('-')), qPrintable(summary));
        for (const TPracticeDay &day : ProgressFrame->shownDays())
            QVERIFY(day.tally == boundedDay(day.tally));
    }
}

void tst_Hostile::folderInPlaceOfTheFileShowsTheErrorAndPlaysOn()
{
    TAppFixture app;
    QVERIFY(QDir(app.programFile({})).mkdir("Config.ini"));

    enter24();
    TPlay24Frame *screen = Play24Frame;
    QCOMPARE(screen->chkVoice->isChecked(), true); // the defaults
    solveHand24();
    const QList<QMessageBox *> boxes = errorBoxes();
    QCOMPARE(boxes.size(), 1);
    const QString refused =
        QStringLiteral("无法保存到 %1：那里有一个同名的文件夹。").arg(app.programFile("Config.ini"));
    QCOMPARE(boxes[0]->text(), refused);
    // The hand is finished and counted once; the records keep the new values.
    QCOMPARE(history24->right, 1);
    QVERIFY(screen->pnlOK->isVisible());
    QVERIFY(!screen->TimerTime->isEnabled());
    closeErrorBoxes();

    play24(); // a second hand, the setup: the game goes on, the refused writes told in one box
    QCOMPARE(errorBoxes().size(), 1);
    QCOMPARE(errorBoxes()[0]->text(), refused);
    QCOMPARE(history24->right, 2);
    closeErrorBoxes();
    playSum();
    QVERIFY(!errorBoxes().isEmpty());
    QCOMPARE(historyPs->right, 1);
    QVERIFY(QFileInfo(app.programFile("Config.ini")).isDir());
    closeErrorBoxes();
}

void tst_Hostile::storeUnreadableAtStartIsNeverWrittenNorShownAgain()
{
    // Found unreadable as the program starts, which start-up tells once.
    TAppFixture app;
    QVERIFY(QDir(app.programFile({})).mkdir("Config.ini"));
    QVERIFY(refuseWritesToUnreadableStore());

    enter24();
    solveHand24();
    QVERIFY(errorBoxes().isEmpty());
    QCOMPARE(history24->right, 1);
    tap(Play24Frame->btnBack);

    // Readable in the middle of the run: the history in it is still never written over.
    QVERIFY(QDir(app.programFile({})).rmdir("Config.ini"));
    const QByteArray history = "[History]\r\n24Count=40\r\n24Right=30\r\n24Seconds=900\r\n";
    QFile file(app.programFile("Config.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(history);
    file.close();
    play24();
    playSum();
    QVERIFY(errorBoxes().isEmpty());
    QCOMPARE(app.configBytes(), history);
}

void tst_Hostile::countersStopAtTheLargestValue_data()
{
    QTest::addColumn<int>("start");
    QTest::newRow("at the largest value") << INT_MAX;
    QTest::newRow("one below it") << INT_MAX - 1;
}

void tst_Hostile::countersStopAtTheLargestValue()
{
    QFETCH(int, start);
    TAppFixture app;
    const QByteArray value = QByteArray::number(start);
    QByteArray config = "[History]\r\n";
    for (const char *key : {"24Count", "24Right", "24Seconds", "psCount", "psRight", "psSeconds"})
        config += key + ("=" + value) + "\r\n";
    QFile file(app.programFile("Config.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(config);
    file.close();

    enter24();
    history24->thisSeconds = INT_MAX - 1;
    emit Play24Frame->TimerTime->timeout();
    emit Play24Frame->TimerTime->timeout();
    QCOMPARE(history24->thisSeconds, INT_MAX);
    solveHand24(); // with INT_MAX seconds on the clock
    tap(Play24Frame->btnBack);
    play24(); // deals twice more and solves again
    playSum();

    for (const THistory24 *record : {history24.get(), historyPs.get()}) {
        QCOMPARE(record->count, INT_MAX);
        QCOMPARE(record->right, INT_MAX);
    }
    QCOMPARE(history24->seconds, INT_MAX);
    THistory24 stored;
    loadHistory(history24->hisFile, "24", stored);
    QCOMPARE(stored.right, INT_MAX);
    QCOMPARE(stored.seconds, INT_MAX);
    QVERIFY(errorBoxes().isEmpty());
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    tst_Hostile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostile.moc"
