// The progress view, opened from the 24-point practice screen: the days it shows against the
// store, as bars and as text, the game switch, the practice clock stopped and carried on, its
// own clearing and the CSV copy; and the view without its chart module.

#include "P24ScreenDriver.h"
#include "MessageBoxFrame.h"
#include "ProgressFrame.h"
#include "SkinListBox.h"
#include "SkinScreens.h"
#include "TPracticeDays.h"
#include "tests/support/TAppFixture.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <tuple>

using namespace p24test;

namespace chr = std::chrono;

namespace {

// Counts whole days back from the local date, so daysAgo(0) is today and a span such as 29 days
// crosses month ends with no special case.
TDate daysAgo(int days)
{
    return TDate(chr::sys_days(localToday()) - chr::days(days));
}

// A month of 24-point days (day i: i+2 dealt, i solved, 60*i seconds, skipping every fifth)
// and three number-sum days.
QByteArray monthOfDays()
{
    // Lines end in CRLF, the same endings the clearing test later expects to find unchanged in the
    // [History] and [DaysPs] sections.
    QByteArray text = "[History]\r\n24Count=9\r\n24Right=4\r\n24Seconds=300\r\n[Days24]\r\n";
    for (int ago = 29; ago >= 1; --ago) {
        // Days 25, 20, 15, 10 and 5 back are left out, so 24 of the 29 days are stored and those
        // five read as not played.
        if (ago % 5 == 0)
            continue;
        // For ago 3 this writes dealt 5, solved 3, 180 seconds and 0 hints, the values the CSV
        // test looks for.
        const std::string line = practiceDayKey(daysAgo(ago)) + '='
                                 + practiceDayValue({ago + 2, ago, 60 * ago, 0}) + "\r\n";
        text += QByteArray::fromStdString(line);
    }
    text += "[DaysPs]\r\n";
    for (int ago : {3, 1})
        text += QByteArray::fromStdString(practiceDayKey(daysAgo(ago))) + "=4,3,50,0\r\n";
    return text;
}

QString monthDay(TDate date)
{
    // Month and day are turned into unsigned numbers before formatting, giving the day heading
    // that starts each list row.
    return QStringLiteral("%1月%2日").arg(unsigned(date.month())).arg(unsigned(date.day()));
}

} // namespace

class tst_Progress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theCountersRowOpensTheDaysOfTheGame();
    void theChartShowsTheDaysOfTheWindow_data();
    void theChartShowsTheDaysOfTheWindow();
    void playNotYetBookedShowsAndTheClockCarriesOn();
    void clearingTheDaysAsksAndKeepsTheCounters();
    void theCsvHoldsBothGames();
    void withoutTheModuleTheDaysShowAsText();

private:
    // A tap where the counters row shows, found as a finger finds it.
    void openView()
    {
        // The tap goes to the parent of the counters label, mapped into window coordinates and
        // sent through the window handle, so the window itself decides which widget is hit.
        QWidget *row = FScreen->lbHistory->parentWidget();
        const QPoint at = row->mapTo(&FApp->window(), row->rect().center());
        QTest::mouseClick(FApp->window().windowHandle(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(FApp->window().currentFrame(), ProgressFrame.data());
    }
    QStringList rows() const { return ProgressFrame->lboxDays->lines(); }
    TMessageBoxFrame *shownBox() const
    {
        for (TMessageBoxFrame *box : FApp->window().findChildren<TMessageBoxFrame *>()) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    }

    std::unique_ptr<TAppFixture> FApp;
    TPlay24Frame *FScreen = nullptr;
    std::unique_ptr<TScriptedDeals> FDeals;
};

void tst_Progress::initTestCase()
{
    // Set once for every test; the test that empties it puts this folder back right after opening
    // the view.
    TProgressFrame::setModuleFolder(QStringLiteral(TALLYO_MODULE_DIR));
}

void tst_Progress::init()
{
    FApp = std::make_unique<TAppFixture>();
    QFile config(FApp->programFile(QStringLiteral("Config.ini")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The store is written before entering practice, so the screen and the view read this month of
    // days; entering then deals one hand that is not yet booked.
    config.write(monthOfDays());
    config.close();
    FScreen = enterPractice();
    QVERIFY(FScreen);
    FDeals = std::make_unique<TScriptedDeals>(FScreen->board());
}

void tst_Progress::cleanup()
{
    // The deals go first, before the fixture that holds the window and the board they were made
    // for.
    FDeals.reset();
    FApp.reset();
}

void tst_Progress::theCountersRowOpensTheDaysOfTheGame()
{
    openView();
    QVERIFY(ProgressFrame->hasChart());
    QCOMPARE(ProgressFrame->game(), TPracticeGame::Points24);
    // Newest first, today with the hand dealt on entering; a day not played says so.
    QCOMPARE(rows().size(), 7);
    QCOMPARE(rows().at(0), monthDay(daysAgo(0)) + QStringLiteral("：做了1题，答对0题，用时0秒"));
    QCOMPARE(rows().at(1), monthDay(daysAgo(1)) + QStringLiteral("：做了3题，答对1题，用时60秒"));
    QCOMPARE(rows().at(5), monthDay(daysAgo(5)) + QStringLiteral("：没有练习"));
    QCOMPARE(rows().at(6), monthDay(daysAgo(6)) + QStringLiteral("：做了8题，答对6题，用时360秒"));
    // 1+2+3+4+6 solved of 3+4+5+6+8 dealt, 960 seconds.
    QCOMPARE(ProgressFrame->lbSummary->text(),
             QStringLiteral("24点近7天：做了27题，答对16题，正确率59%，共16分钟"));
    // A screen reader hears the summary as the view arrives.
    QVERIFY(arrivalText(ProgressFrame).contains(ProgressFrame->lbSummary->text()));

    tap(ProgressFrame->btnGamePs);
    QCOMPARE(ProgressFrame->game(), TPracticeGame::NumberSum);
    QCOMPARE(rows().at(1), monthDay(daysAgo(1)) + QStringLiteral("：做了4题，答对3题，用时50秒"));
    QCOMPARE(rows().at(3), monthDay(daysAgo(3)) + QStringLiteral("：做了4题，答对3题，用时50秒"));

    QTest::keyClick(&FApp->window(), Qt::Key_Escape);
    QTRY_COMPARE(FApp->window().currentFrame(), static_cast<QWidget *>(FScreen));
    // The key P opens it too, on the game in front.
    QTest::keyClick(FScreen, Qt::Key_P);
    QTRY_COMPARE(FApp->window().currentFrame(), ProgressFrame.data());
    // Back on the 24-point game although the view was last left on number sums.
    QCOMPARE(ProgressFrame->game(), TPracticeGame::Points24);
}

void tst_Progress::theChartShowsTheDaysOfTheWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("days");
    QTest::newRow("7天") << "btnDays7" << 7;
    QTest::newRow("14天") << "btnDays14" << 14;
    QTest::newRow("30天") << "btnDays30" << 30;
}

void tst_Progress::theChartShowsTheDaysOfTheWindow()
{
    QFETCH(QString, button);
    QFETCH(int, days);
    openView();
    tap(control<TSkinButton>(ProgressFrame, qPrintable(button)));
    QCOMPARE(rows().size(), days);

    auto *view = ProgressFrame->findChild<QChartView *>();
    QVERIFY(view);
    auto *series = qobject_cast<QBarSeries *>(view->chart()->series().constFirst());
    QVERIFY(series);
    const QBarSet *dealt = series->barSets().at(0);
    const QBarSet *solved = series->barSets().at(1);
    QCOMPARE(dealt->count(), days);
    const std::vector<TPracticeDay> stored =
        readPracticeDays(FApp->programFile("Config.ini").toStdString(), TPracticeGame::Points24);
    // Bar i stands for days-1-i days back, so bars run oldest to newest and the last is today; a
    // day missing from the store counts as zero, and for 7 days bar 0 is six days back, with 8
    // dealt and 6 solved.
    for (int i = 0; i < days; ++i) {
        const TDate date = daysAgo(days - 1 - i);
        const auto day = std::ranges::find(stored, date, &TPracticeDay::date);
        const TDayTally tally = day == stored.end() ? TDayTally{} : day->tally;
        const int dealtToday = i == days - 1 ? 1 : 0; // the hand dealt on entering
        QCOMPARE(dealt->at(i), qreal(tally.dealt + dealtToday));
        QCOMPARE(solved->at(i), qreal(tally.solved));
    }
}

void tst_Progress::playNotYetBookedShowsAndTheClockCarriesOn()
{
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4}, {2});
    emit FScreen->TimerTime->timeout();
    const std::tuple<int, int, int> steps[] = {{0, OpMultiply, 1}, {2, OpAdd, 3}, {5, OpAdd, 4}};
    // Four fours: two are multiplied, two are added, then 16 and 8 are added to make 24.
    for (auto [a, op, b] : steps) {
        tapCard(FScreen->board(), a);
        tapOperator(FScreen->board(), op);
        tapCard(FScreen->board(), b);
    }
    // Booked with the solve: the first hand of the visit and this one, and the clock's second.
    QCOMPARE(iniValue(FApp->configBytes(), QString::fromStdString(practiceDayKey(localToday()))),
             QStringLiteral("2,1,1,0"));
    tap(FScreen->pnlOK);
    // After the success panel is dismissed, a third hand is dealt and the clock ticks once more;
    // neither is in the store yet.
    dealWithNewHand(FScreen, *FDeals, {1, 2, 3, 4});
    emit FScreen->TimerTime->timeout();
    QVERIFY(FScreen->TimerTime->isEnabled());
    const QString counters = FScreen->lbHistory->text();

    openView();
    QVERIFY(!FScreen->TimerTime->isEnabled());
    // The row adds this unbooked play to the stored 2,1,1: 3 dealt, 1 solved and 2 seconds.
    QCOMPARE(rows().at(0), monthDay(localToday()) + QStringLiteral("：做了3题，答对1题，用时2秒"));

    tap(ProgressFrame->btnBack);
    QTRY_COMPARE(FApp->window().currentFrame(), static_cast<QWidget *>(FScreen));
    QTRY_VERIFY(FScreen->TimerTime->isEnabled());
    QCOMPARE(FScreen->lbHistory->text(), counters);
}

void tst_Progress::clearingTheDaysAsksAndKeepsTheCounters()
{
    const QByteArray before = FApp->configBytes();
    openView();
    tap(ProgressFrame->btnClearDays);
    TMessageBoxFrame *box = shownBox();
    QVERIFY(box);
    QCOMPARE(box->message(), QStringLiteral("确定要清除24点的练习进度吗?"));
    // Declining leaves every byte of the store as it was.
    tap(control<TSkinButton>(box, "btnBox1")); // 不要清除
    QCOMPARE(FApp->configBytes(), before);

    tap(ProgressFrame->btnClearDays);
    box = shownBox();
    QVERIFY(box);
    tap(control<TSkinButton>(box, "btnBox0")); // 是
    const QByteArray after = FApp->configBytes();
    QVERIFY(!after.contains("[Days24]"));
    // Only the [Days24] section goes; the counters and the number-sum days remain at the start.
    QVERIFY(after.startsWith("[History]\r\n24Count=9\r\n24Right=4\r\n24Seconds=300\r\n[DaysPs]\r\n"));
    QCOMPARE(rows().at(1), monthDay(daysAgo(1)) + QStringLiteral("：没有练习"));
    QCOMPARE(rows().at(0), monthDay(daysAgo(0)) + QStringLiteral("：没有练习")); // nor unbooked
}

void tst_Progress::theCsvHoldsBothGames()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("days.csv"));
    // The chooser returns a path in a temporary folder without asking, and the empty chooser is
    // put back right after the export.
    TProgressFrame::setExportPathChooser([file](QWidget *) { return file; });
    openView();
    tap(ProgressFrame->btnExport);
    TProgressFrame::setExportPathChooser({});

    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The file begins with the UTF-8 byte order mark, skipped by mid(3) below, then the header
    // row.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF" "date,game,dealt,solved,seconds,hints\r\n"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // The header, the stored days, today's hand dealt on entering, the empty rest after the last.
    QCOMPARE(lines.size(), 1 + 24 + 2 + 1 + 1);
    QCOMPARE(lines.at(lines.size() - 2),
             QString::fromStdString(practiceDayKey(localToday())) + QStringLiteral(",24点,1,0,0,0"));
    const QString key3 = QString::fromStdString(practiceDayKey(daysAgo(3)));
    const int at = lines.indexOf(key3 + QStringLiteral(",24点,5,3,180,0"));
    QVERIFY(at > 0);
    // Rows of one date sit together, the 24-point row before the number-sum row.
    QCOMPARE(lines.at(at + 1), key3 + QStringLiteral(",凑数,4,3,50,0"));
    // Data rows start from the oldest stored day; its first 10 characters are the date field.
    QCOMPARE(lines.at(1).left(10), QString::fromStdString(practiceDayKey(daysAgo(29))));
}

void tst_Progress::withoutTheModuleTheDaysShowAsText()
{
    QTemporaryDir empty;
    // An empty folder holds no chart module, so the view opens with text alone; the folder is
    // restored straight after openView, before any check below can fail and return early.
    TProgressFrame::setModuleFolder(empty.path());
    openView();
    TProgressFrame::setModuleFolder(QStringLiteral(TALLYO_MODULE_DIR));
    QVERIFY(!ProgressFrame->hasChart());
    QVERIFY(!ProgressFrame->findChild<QChartView *>());
    QVERIFY(ProgressFrame->pnlChart->isHidden());
    QCOMPARE(rows().at(1), monthDay(daysAgo(1)) + QStringLiteral("：做了3题，答对1题，用时60秒"));
}

QTEST_MAIN(tst_Progress)
#include "tst_progress.moc"
