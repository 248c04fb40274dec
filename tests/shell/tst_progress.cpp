// The progress view, opened from the 24-point practice screen: the counters row as its key, the
// days it shows against the store, as bars and as a table that fits the phone, the summary's
// lines, the game switch, the practice clock stopped and carried on, its
// own clearing and the CSV copy; and the view without its chart module. And the day record
// the view reads: booked however the child leaves or the program ends, counting only time in
// front of an open hand, and a quick double tap on a command counting once.

#include "tests/p24/screens/P24ScreenDriver.h"
#include "CountersKey.h"
#include "LabelRow.h"
#include "EndOnSignal.h"
#include "MessageBoxFrame.h"
#include "MultiColorLabel.h"
#include "PhraseLabel.h"
#include "ProgressBars.h"
#include "ProgressDayList.h"
#include "ProgressExport.h"
#include "ProgressFrame.h"
#include "ProgressWording.h"
#include "SkinPageControl.h"
#include "SkinScreens.h"
#include "TPracticeDays.h"
#include "ProgressDates.h"
#include "tests/support/PlayerTexts.h"
#include "tests/support/ShownMessageBox.h"
#include "tests/support/TAppFixture.h"

#include <QAccessible>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QStackedBarSeries>
#include <QTemporaryDir>

#include <climits>
#include <csignal>
#include <optional>
#include <tuple>

using namespace p24test;

Q_DECLARE_METATYPE(TDayTotals)
Q_DECLARE_METATYPE(TDayTally)

namespace chr = std::chrono;

namespace {

TDate daysAgo(int days)
{
    return TDate(chr::sys_days(localToday()) - chr::days(days));
}

// A month of 24-point days (day i: i+2 dealt, i solved, 60*i seconds, skipping every fifth)
// and three number-sum days.
QByteArray monthOfDays()
{
    QByteArray text = "[History]\r\n24Count=9\r\n24Right=4\r\n24Seconds=300\r\n[Days24]\r\n";
    for (int ago = 29; ago >= 1; --ago) {
        if (ago % 5 == 0)
            continue;
        const std::string line = practiceDayKey(daysAgo(ago)) + '='
                                 + practiceDayValue({ago + 2, ago, 60 * ago, 0}) + "\r\n";
        text += QByteArray::fromStdString(line);
    }
    text += "[DaysPs]\r\n";
    for (int ago : {3, 1})
        text += QByteArray::fromStdString(practiceDayKey(daysAgo(ago))) + "=4,3,50,0\r\n";
    return text;
}

QString todayKey()
{
    return QString::fromStdString(practiceDayKey(localToday()));
}

// A press and a release on `control` with the system's time stamps: `at` ms.
void tapAtTime(QWidget *control, quint64 at)
{
    const QPointF middle = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(middle);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, middle, middle, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        event.setTimestamp(at);
        QApplication::sendEvent(control, &event);
    }
}

} // namespace

class tst_Progress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theCountersRowOpensTheDaysOfTheGame();
    void theCountersRowLooksLikeAKeyWithTheLargestCounters();
    void timeIsSaidOneWayAndHintsAreShown_data();
    void timeIsSaidOneWayAndHintsAreShown();
    void theSummaryBreaksBetweenPhrasesOnly_data();
    void theSummaryBreaksBetweenPhrasesOnly();
    void everyDayRowFitsThePhoneWhole();
    void theChartShowsTheDaysOfTheWindow_data();
    void theChartShowsTheDaysOfTheWindow();
    void playNotYetBookedShowsAndTheClockCarriesOn();
    void clearingTheDaysAsksAndKeepsTheCounters();
    void theCsvHoldsBothGames_data();
    void theCsvHoldsBothGames();
    void theWordsReadInEnglish_data();
    void theWordsReadInEnglish();
    void theViewHoldsNoChineseInEnglish_data();
    void theViewHoldsNoChineseInEnglish();
    void withoutTheModuleTheDaysShowAsText();

    void leavingOrEndingBooksWhatWasPlayed_data();
    void leavingOrEndingBooksWhatWasPlayed();
    void timeAwayFromAnOpenHandIsNotTheDays();
    void clearingLeavesNothingOfTheGame();
    void clearingTheDaysOfAScreenThatIsGone();
    void aQuickDoubleTapOnACommandCountsOnce_data();
    void aQuickDoubleTapOnACommandCountsOnce();

private:
    // A tap where the counters row shows, found as a finger finds it.
    void openView()
    {
        QWidget *row = FScreen->lbHistory->parentWidget();
        const QPoint at = row->mapTo(&FApp->window(), row->rect().center());
        QTest::mouseClick(FApp->window().windowHandle(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(FApp->window().currentFrame(), ProgressFrame.data());
    }
    QStringList rows() const { return ProgressFrame->lboxDays->lines(); }
    // The program again from its start, speaking `language`, on the store init() writes.
    void restartIn(const QString &language)
    {
        cleanup();
        FLanguage.emplace(language);
        init();
    }
    TMessageBoxFrame *shownBox() const { return shownMessageBox(FApp->window()); }

    std::unique_ptr<TAppFixture> FApp;
    TPlay24Frame *FScreen = nullptr;
    std::unique_ptr<TScriptedDeals> FDeals;
    std::optional<playertexts::TLanguageScope> FLanguage;
};

void tst_Progress::initTestCase()
{
    TProgressBars::setModuleFolder(QStringLiteral(TALLYO_MODULE_DIR));
}

void tst_Progress::init()
{
    FApp = std::make_unique<TAppFixture>();
    QFile config(FApp->programFile(QStringLiteral("Config.ini")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(monthOfDays());
    config.close();
    FScreen = enterPractice();
    QVERIFY(FScreen);
    FDeals = std::make_unique<TScriptedDeals>(FScreen->board());
}

void tst_Progress::cleanup()
{
    FDeals.reset();
    FApp.reset();
    FLanguage.reset();
}

void tst_Progress::theCountersRowOpensTheDaysOfTheGame()
{
    openView();
    QVERIFY(ProgressFrame->hasChart());
    QCOMPARE(ProgressFrame->game(), TPracticeGame::Points24);
    // Newest first, today with the hand dealt on entering; a day not played says so.
    QCOMPARE(rows().size(), 7);
    QCOMPARE(rows().at(0), monthDay(daysAgo(0)) + QStringLiteral("：做了1题，答对0题，用时不到1分钟"));
    QCOMPARE(rows().at(1), monthDay(daysAgo(1)) + QStringLiteral("：做了3题，答对1题，用时1分钟"));
    QCOMPARE(rows().at(5), monthDay(daysAgo(5)) + QStringLiteral("：没有练习"));
    QCOMPARE(rows().at(6), monthDay(daysAgo(6)) + QStringLiteral("：做了8题，答对6题，用时6分钟"));
    // What a parent sees of the same days: a table of five columns.
    QCOMPARE(ProgressFrame->lboxDays->header(), (QStringList{"日期", "做题", "答对", "提示", "用时"}));
    QCOMPARE(ProgressFrame->lboxDays->cells(1),
             (QStringList{monthDay(daysAgo(1)), "3", "1", "0", "1分钟"}));
    QCOMPARE(ProgressFrame->lboxDays->cells(5), (QStringList{monthDay(daysAgo(5)), "没有练习"}));
    // 1+2+3+4+6 solved of 3+4+5+6+8 dealt, 960 seconds.
    QCOMPARE(ProgressFrame->lbSummary->text(),
             QStringLiteral("24点近7天：做了27题，答对16题，正确率59%，共16分钟"));
    // A screen reader hears the summary as the view arrives.
    QVERIFY(arrivalText(ProgressFrame).contains(ProgressFrame->lbSummary->text()));

    tap(ProgressFrame->btnGamePs);
    QCOMPARE(ProgressFrame->game(), TPracticeGame::NumberSum);
    QCOMPARE(rows().at(1), monthDay(daysAgo(1)) + QStringLiteral("：做了4题，答对3题，用时不到1分钟"));
    QCOMPARE(rows().at(3), monthDay(daysAgo(3)) + QStringLiteral("：做了4题，答对3题，用时不到1分钟"));

    QTest::keyClick(&FApp->window(), Qt::Key_Escape);
    QTRY_COMPARE(FApp->window().currentFrame(), static_cast<QWidget *>(FScreen));
    // The key P opens it too, on the game in front.
    QTest::keyClick(FScreen, Qt::Key_P);
    QTRY_COMPARE(FApp->window().currentFrame(), ProgressFrame.data());
    QCOMPARE(ProgressFrame->game(), TPracticeGame::Points24);
}

// Ten-digit counters and seconds at the phone's width: the key drawn around the row holds the
// row whole, its chevron clear of the text and inside the window; to a screen reader it is the
// button 练习进度, and a tap on the chevron opens the view.
void tst_Progress::theCountersRowLooksLikeAKeyWithTheLargestCounters()
{
    QCOMPARE(FApp->window().width(), 359);
    history24->count = INT_MAX - 1;
    history24->right = INT_MAX;
    tap(FScreen->btnPlayNew);
    history24->thisSeconds = INT_MAX - 1;
    emit FScreen->TimerTime->timeout();
    QCOMPARE(FScreen->lbHistory->item(1).text(), QString::number(INT_MAX));
    QCOMPARE(FScreen->lbTime->item(1).text(), QString::number(INT_MAX));

    auto *key = FScreen->findChild<TCountersKey *>(QStringLiteral("pnlCountersKey"));
    QVERIFY(key);
    QVERIFY(key->isVisible());
    QWidget *row = FScreen->pnlCounters;
    QCOMPARE(key->parentWidget(), row->parentWidget());
    QVERIFY(key->geometry().contains(row->geometry()));
    QVERIFY(FApp->window().rect().contains(QRect(key->mapTo(&FApp->window(), QPoint()),
                                                 key->size())));
    for (TMultiColorLabel *line : {FScreen->lbHistory, FScreen->lbTime})
        QVERIFY2(line->shownWidth() <= line->width(), qPrintable(line->text()));
    const QRectF chevron = key->chevronRect();
    QVERIFY(QRectF(key->rect()).contains(chevron));
    QWidget *window = &FApp->window();
    const int textEnds =
        key->mapFrom(window, FScreen->lbTime->mapTo(window, QPoint(FScreen->lbTime->width(), 0))).x();
    QVERIFY2(chevron.left() > textEnds,
             qPrintable(QStringLiteral("chevron at %1, text to %2").arg(chevron.left()).arg(textEnds)));

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(key);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("练习进度"));

    const QPoint at = key->mapTo(&FApp->window(), chevron.center().toPoint());
    QTest::mouseClick(FApp->window().windowHandle(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(FApp->window().currentFrame(), ProgressFrame.data());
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
    QChart *chart = view->chart();
    auto *series = qobject_cast<QStackedBarSeries *>(chart->series().constFirst());
    QVERIFY(series);
    // A bar a day: the problems solved at its foot, the rest of those dealt above them.
    const QBarSet *solved = series->barSets().at(0);
    const QBarSet *unsolved = series->barSets().at(1);
    QCOMPARE(solved->count(), days);
    const std::vector<TPracticeDay> stored =
        readPracticeDays(FApp->programFile("Config.ini").toStdString(), TPracticeGame::Points24);
    for (int i = 0; i < days; ++i) {
        const TDate date = daysAgo(days - 1 - i);
        const auto day = std::ranges::find(stored, date, &TPracticeDay::date);
        const TDayTally tally = day == stored.end() ? TDayTally{} : day->tally;
        const int dealtToday = i == days - 1 ? 1 : 0; // the hand dealt on entering
        QCOMPARE(solved->at(i), qreal(tally.solved));
        QCOMPARE(solved->at(i) + unsolved->at(i), qreal(tally.dealt + dealtToday));
    }

    // Qt's own captions, which it cuts to "…" under narrow bars, are not drawn. Ours are whole
    // and each under the bar of the day it names, apart from each other and inside the chart;
    // today has one, and no bar is more than a week from the next caption.
    QVERIFY(!chart->axes(Qt::Horizontal).constFirst()->labelsVisible());
    QCoreApplication::processEvents(); // the captions follow the plot area a moment later
    QList<QGraphicsSimpleTextItem *> captions;
    for (QGraphicsItem *item : view->scene()->items()) {
        if (item->data(0) == QStringLiteral("dayCaption") && item->isVisible())
            captions.append(static_cast<QGraphicsSimpleTextItem *>(item));
    }
    std::ranges::sort(captions, {}, [](const QGraphicsItem *item) { return item->scenePos().x(); });
    QVERIFY(!captions.isEmpty());
    int lastDay = -1;
    qreal lastRight = -1;
    for (const QGraphicsSimpleTextItem *caption : captions) {
        const QRectF box = caption->sceneBoundingRect();
        QVERIFY(chart->geometry().contains(box));
        QVERIFY2(box.left() > lastRight, qPrintable(caption->text()));
        const int day = qRound(chart->mapToValue(box.center(), series).x());
        QVERIFY(day >= 0 && day < days);
        QVERIFY(qAbs(chart->mapToPosition(QPointF(day, 0), series).x() - box.center().x()) < 1);
        QCOMPARE(caption->text(),
                 QStringLiteral("%1日").arg(unsigned(daysAgo(days - 1 - day).day())));
        QVERIFY(day - lastDay <= 7);
        lastDay = day;
        lastRight = box.right();
    }
    QCOMPARE(lastDay, days - 1);
}

void tst_Progress::playNotYetBookedShowsAndTheClockCarriesOn()
{
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4}, {2});
    emit FScreen->TimerTime->timeout();
    const std::tuple<int, int, int> steps[] = {{0, OpMultiply, 1}, {2, OpAdd, 3}, {5, OpAdd, 4}};
    for (auto [a, op, b] : steps) {
        tapCard(FScreen->board(), a);
        tapOperator(FScreen->board(), op);
        tapCard(FScreen->board(), b);
    }
    // Booked with the solve: the first hand of the visit and this one, and the clock's second.
    QCOMPARE(iniValue(FApp->configBytes(), QString::fromStdString(practiceDayKey(localToday()))),
             QStringLiteral("2,1,1,0"));
    tap(FScreen->pnlOK);
    dealWithNewHand(FScreen, *FDeals, {1, 2, 3, 4});
    emit FScreen->TimerTime->timeout();
    QVERIFY(FScreen->TimerTime->isEnabled());
    const QString counters = FScreen->lbHistory->text();

    openView();
    QVERIFY(!FScreen->TimerTime->isEnabled());
    QCOMPARE(rows().at(0), monthDay(localToday()) + QStringLiteral("：做了3题，答对1题，用时不到1分钟"));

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
    // What goes and what stays: the counters are not this box's.
    QCOMPARE(box->detail(), QStringLiteral("每天的练习进度都将删除。\n已做题数和解答正确会保留。"));
    tap(control<TSkinButton>(box, "btnBox1")); // 不要清除
    QCOMPARE(FApp->configBytes(), before);

    tap(ProgressFrame->btnClearDays);
    box = shownBox();
    QVERIFY(box);
    tap(control<TSkinButton>(box, "btnBox0")); // 是
    const QByteArray after = FApp->configBytes();
    QVERIFY(!after.contains("[Days24]"));
    QVERIFY(after.startsWith("[History]\r\n24Count=9\r\n24Right=4\r\n24Seconds=300\r\n[DaysPs]\r\n"));
    QCOMPARE(rows().at(1), monthDay(daysAgo(1)) + QStringLiteral("：没有练习"));
    QCOMPARE(rows().at(0), monthDay(daysAgo(0)) + QStringLiteral("：没有练习")); // nor unbooked
}

void tst_Progress::theCsvHoldsBothGames_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "zh";
    QTest::newRow("English") << "en";
}

// The file is the same whatever the language: the games by their codes, not their names.
void tst_Progress::theCsvHoldsBothGames()
{
    QFETCH(QString, language);
    if (language != QLatin1String("zh"))
        restartIn(language);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("days.csv"));
    setProgressExportChooser([file](QWidget *) { return file; });
    openView();
    tap(ProgressFrame->btnExport);
    setProgressExportChooser({});

    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF" "date,game,dealt,solved,seconds,hints\r\n"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // The header, the stored days, today's hand dealt on entering, the empty rest after the last.
    QCOMPARE(lines.size(), 1 + 24 + 2 + 1 + 1);
    QCOMPARE(lines.at(lines.size() - 2),
             QString::fromStdString(practiceDayKey(localToday())) + QStringLiteral(",24points,1,0,0,0"));
    const QString key3 = QString::fromStdString(practiceDayKey(daysAgo(3)));
    const int at = lines.indexOf(key3 + QStringLiteral(",24points,5,3,180,0"));
    QVERIFY(at > 0);
    QCOMPARE(lines.at(at + 1), key3 + QStringLiteral(",numbersum,4,3,50,0"));
    QCOMPARE(lines.at(1).left(10), QString::fromStdString(practiceDayKey(daysAgo(29))));
}

void tst_Progress::timeIsSaidOneWayAndHintsAreShown_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("hints");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("summary");
    QTest::newRow("no time") << 0 << 0 << "做了2题，答对1题，用时不到1分钟"
                             << "近7天：做了2题，答对1题，正确率50%，共不到1分钟";
    QTest::newRow("under a minute, a hint") << 26 << 1 << "做了2题，答对1题，提示1次，用时不到1分钟"
                                            << "近7天：做了2题，答对1题，正确率50%，提示1次，共不到1分钟";
    QTest::newRow("a minute") << 60 << 0 << "做了2题，答对1题，用时1分钟"
                              << "近7天：做了2题，答对1题，正确率50%，共1分钟";
    QTest::newRow("minutes and seconds") << 86 << 3 << "做了2题，答对1题，提示3次，用时1分26秒"
                                         << "近7天：做了2题，答对1题，正确率50%，提示3次，共1分26秒";
    QTest::newRow("hours and minutes") << 3725 << 0 << "做了2题，答对1题，用时1小时2分"
                                       << "近7天：做了2题，答对1题，正确率50%，共1小时2分";
    QTest::newRow("whole hours") << 7200 << 0 << "做了2题，答对1题，用时2小时"
                                 << "近7天：做了2题，答对1题，正确率50%，共2小时";
}

void tst_Progress::timeIsSaidOneWayAndHintsAreShown()
{
    QFETCH(int, seconds);
    QFETCH(int, hints);
    QFETCH(QString, line);
    QFETCH(QString, summary);
    const TPracticeDay day{localToday(), {2, 1, seconds, hints}};
    QCOMPARE(progressDayLine(day), monthDay(localToday()) + QStringLiteral("：") + line);
    QCOMPARE(progressDayCells(day), (QStringList{monthDay(localToday()), "2", "1",
                                                 QString::number(hints), line.section("用时", 1)}));
    const TProgressReport report{{day}, addedUp({day})};
    QCOMPARE(progressSummary(QStringLiteral("近7天"), report), summary);
}

void tst_Progress::theWordsReadInEnglish_data()
{
    QTest::addColumn<TDayTally>("tally");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("summary");
    QTest::newRow("one problem") << TDayTally{1, 0, 0, 0} << "Dec 17: 1 problem, 0 right, time under 1 min"
                                 << "1 problem, 0 right, 0% correct, under 1 min in all";
    QTest::newRow("hints, minutes and seconds")
        << TDayTally{2, 1, 86, 3} << "Dec 17: 2 problems, 1 right, 3 hints, time 1 min 26 s"
        << "2 problems, 1 right, 50% correct, 3 hints, 1 min 26 s in all";
    QTest::newRow("a hint, hours") << TDayTally{2, 2, 3725, 1}
                                   << "Dec 17: 2 problems, 2 right, 1 hint, time 1 h 2 min"
                                   << "2 problems, 2 right, 100% correct, 1 hint, 1 h 2 min in all";
    QTest::newRow("not played") << TDayTally{} << "Dec 17: no practice" << "no practice yet";
}

// English counts in the right form, the time said one way, the date as English writes it.
void tst_Progress::theWordsReadInEnglish()
{
    QFETCH(TDayTally, tally);
    QFETCH(QString, line);
    QFETCH(QString, summary);
    playertexts::TLanguageScope english(QStringLiteral("en"));
    using namespace std::chrono;
    const TPracticeDay day{2026y / December / 17d, tally};
    QCOMPARE(progressDayLine(day), line);
    QCOMPARE(progressDayCells(day).constFirst(), QStringLiteral("Dec 17"));
    QCOMPARE(progressSpan(TPracticeGame::NumberSum, 30), QStringLiteral("Number Sum, last 30 days"));
    const TProgressReport report{{day}, addedUp({day})};
    QCOMPARE(progressSummary(QStringLiteral("Last week"), report),
             QStringLiteral("Last week: ") + summary);
}

void tst_Progress::theViewHoldsNoChineseInEnglish_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("a week") << "btnDays7";
    QTest::newRow("a month") << "btnDays30";
    QTest::newRow("the number sum") << "btnGamePs";
    QTest::newRow("the review list") << "btnReview";
    QTest::newRow("the clear box") << "btnClearDays";
    QTest::newRow("nothing played") << "cleared";
}

// Every text of the view, its chart and its clear box is English and fits its button, and the
// box's yes still clears.
void tst_Progress::theViewHoldsNoChineseInEnglish()
{
    QFETCH(QString, state);
    restartIn(QStringLiteral("en"));
    openView();
    if (state == QLatin1String("cleared")) {
        tap(ProgressFrame->btnClearDays);
        tap(control<TSkinButton>(shownBox(), "btnBox0"));
        QVERIFY(!FApp->configBytes().contains("[Days24]"));
        QCOMPARE(ProgressFrame->lbSummary->text(),
                 QStringLiteral("24 Points, last 7 days: no practice yet"));
    } else {
        tap(control<TSkinButton>(ProgressFrame, qPrintable(state)));
    }
    QWidget *shown = ProgressFrame;
    if (state == QLatin1String("btnClearDays")) {
        TMessageBoxFrame *box = shownBox();
        QVERIFY(box);
        QCOMPARE(box->message(), QStringLiteral("Clear the progress of 24 Points?"));
        shown = box;
    }
    QVERIFY2(playertexts::chineseTexts(shown).isEmpty(),
             qPrintable(playertexts::chineseTexts(shown).join(u'|')));
    QVERIFY(!playertexts::hasChinese(ProgressFrame->lboxDays->header().join(QString())));
    for (int row = 0; row < ProgressFrame->lboxDays->count(); ++row)
        QVERIFY(!playertexts::hasChinese(ProgressFrame->lboxDays->cells(row).join(QString())));
    // The chart's words are drawn by the chart, outside the widgets.
    auto *view = ProgressFrame->findChild<QChartView *>();
    QVERIFY(view);
    for (QGraphicsItem *item : view->scene()->items()) {
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            QVERIFY2(!playertexts::hasChinese(text->text()), qPrintable(text->text()));
    }
    const auto *series = static_cast<QStackedBarSeries *>(view->chart()->series().constFirst());
    QCOMPARE(series->barSets().at(0)->label(), QStringLiteral("Right"));
    QCOMPARE(series->barSets().at(1)->label(), QStringLiteral("Missed"));

    // The longer English captions fit their buttons.
    for (TSkinButton *button : shown->findChildren<TSkinButton *>()) {
        if (button->isVisible())
            QVERIFY2(playertexts::captionFitsWhole(button), qPrintable(button->text()));
    }
    if (state == QLatin1String("btnDays7")) {
        QCOMPARE(ProgressFrame->btnDays30->text(), QStringLiteral("30 days"));
        QCOMPARE(rows().at(0), englishMonthDay(daysAgo(0))
                                   + QStringLiteral(": 1 problem, 0 right, time under 1 min"));
        QCOMPARE(rows().at(1),
                 englishMonthDay(daysAgo(1)) + QStringLiteral(": 3 problems, 1 right, time 1 min"));
        QCOMPARE(ProgressFrame->lbSummary->text(),
                 QStringLiteral("24 Points, last 7 days: 27 problems, 16 right, 59% correct, 16 min in all"));
    }
}

void tst_Progress::theSummaryBreaksBetweenPhrasesOnly_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<TDayTotals>("totals");
    QTest::newRow("a week with hints") << 7 << TDayTotals{59, 32, 1553, 8};
    QTest::newRow("a fortnight, hours") << 14 << TDayTotals{251, 152, 7320, 16};
    QTest::newRow("a month of many") << 30 << TDayTotals{123456, 98765, 4000000, 12345};
    QTest::newRow("nothing played") << 30 << TDayTotals{};
}

// At the window's width, every line of the summary is a run of whole phrases that fits it, and
// the lines fit the label's height.
void tst_Progress::theSummaryBreaksBetweenPhrasesOnly()
{
    QFETCH(int, days);
    QFETCH(TDayTotals, totals);
    openView();
    TPhraseLabel *summary = ProgressFrame->lbSummary;
    const QStringList phrases = progressSummaryPhrases(
        QStringLiteral("24点近%1天").arg(days), TProgressReport{{}, totals});
    summary->setPhrases(phrases);
    QCOMPARE(summary->text(), phrases.join(QString()));

    const QStringList lines = summary->lines();
    const QFontMetricsF metrics(summary->shownFont());
    QVERIFY(lines.size() * metrics.lineSpacing() <= summary->height());
    qsizetype next = 0;
    for (const QString &line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= summary->width(), qPrintable(line));
        QString whole;
        while (whole.size() < line.size() && next < phrases.size())
            whole += phrases.at(next++);
        QVERIFY2(whole == line, qPrintable(QStringLiteral("a phrase split at: ") + line));
    }
    QCOMPARE(next, phrases.size());
}

// Days of wide figures at the phone's width: every cell is whole in its column at the list's
// own font, in the view's width, with the scroll bar of a week or of a month; a day's hints
// show in their column and in its sentence.
void tst_Progress::everyDayRowFitsThePhoneWhole()
{
    QFile config(FApp->programFile(QStringLiteral("Config.ini")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[History]\r\n24Count=9\r\n24Right=4\r\n24Seconds=300\r\n[Days24]\r\n");
    const std::pair<int, TDayTally> days[] = {{4, {12, 7, 3599, 0}},
                                              {2, {5, 3, 59, 1}},
                                              {1, {99999, 99999, 86399, 999}}};
    for (const auto &[ago, tally] : days)
        config.write(QByteArray::fromStdString(practiceDayKey(daysAgo(ago)) + '='
                                               + practiceDayValue(tally) + "\r\n"));
    config.close();
    openView();
    TProgressDayList *list = ProgressFrame->lboxDays;
    QCOMPARE(rows().at(1), monthDay(daysAgo(1))
                               + QStringLiteral("：做了99999题，答对99999题，提示999次，用时23小时59分"));
    QCOMPARE(list->cells(2).at(3), QStringLiteral("1"));

    for (TSkinButton *span : {ProgressFrame->btnDays7, ProgressFrame->btnDays30}) {
        tap(span);
        const QFontMetrics metrics(list->font());
        const int across = list->viewport()->width();
        QVERIFY(list->mapTo(&FApp->window(), QPoint(list->width(), 0)).x() <= 359);
        for (int row = 0; row < list->count(); ++row) {
            const QStringList cells = list->cells(row);
            const QList<QRect> rects = list->cellRects(row);
            QCOMPARE(rects.size(), cells.size());
            for (qsizetype cell = 0; cell < cells.size(); ++cell) {
                QVERIFY(rects.at(cell).left() >= 0 && rects.at(cell).right() < across);
                QVERIFY2(metrics.horizontalAdvance(cells.at(cell)) <= rects.at(cell).width(),
                         qPrintable(cells.at(cell)));
            }
        }
        // The header names the columns over the rows, as wide as they are.
        QWidget *header = list->headerBar();
        QCOMPARE(header->width(), across);
        QCOMPARE(header->geometry().bottom() + 1, list->viewport()->geometry().top());
    }
}

void tst_Progress::withoutTheModuleTheDaysShowAsText()
{
    QTemporaryDir empty;
    TProgressBars::setModuleFolder(empty.path());
    openView();
    TProgressBars::setModuleFolder(QStringLiteral(TALLYO_MODULE_DIR));
    QVERIFY(!ProgressFrame->hasChart());
    QVERIFY(!ProgressFrame->findChild<QChartView *>());
    QVERIFY(ProgressFrame->pnlChart->isHidden());
    QCOMPARE(rows().at(1), monthDay(daysAgo(1)) + QStringLiteral("：做了3题，答对1题，用时1分钟"));
}

void tst_Progress::leavingOrEndingBooksWhatWasPlayed_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("退出") << "btnBack";
    QTest::newRow("the back key") << "Escape";
    QTest::newRow("the other game") << "other game";
    QTest::newRow("the window closed") << "close";
    QTest::newRow("a logout's SIGTERM") << "SIGTERM";
}

// Two hands dealt after the first and a hint, none solved, three seconds on the clock: the day
// holds them however the child leaves, and the counters keep their own rule (saved at a solve).
void tst_Progress::leavingOrEndingBooksWhatWasPlayed()
{
    QFETCH(QString, end);
    TEndOnSignal ending(&FApp->window());
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    tap(FScreen->btnHint);
    for (int second = 0; second < 3; ++second)
        emit FScreen->TimerTime->timeout();
    QCOMPARE(iniValue(FApp->configBytes(), todayKey()), QString());

    if (end == QLatin1String("btnBack")) {
        tap(FScreen->btnBack);
    } else if (end == QLatin1String("Escape")) {
        QTest::keyClick(&FApp->window(), Qt::Key_Escape);
    } else if (end == QLatin1String("other game")) {
        tap(FScreen->btnBack);
        QTRY_COMPARE(FApp->window().currentFrame(), static_cast<QWidget *>(FrameMain));
        TSkinPageControl *pages = FrameMain->pcMain;
        const QPoint sumTab = pages->tabRect(pages->indexOf(FrameMain->tsPingshu)).center();
        QWidget *bar = pages->childAt(sumTab);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->mapFrom(pages, sumTab));
        tap(control<TSkinButton>(FrameMain->matchMenu(), "btnPlay"));
        QTRY_VERIFY(FApp->window().currentFrame()
                    == TPracticeFrame::screenOf(TPracticeGame::NumberSum));
    } else if (end == QLatin1String("close")) {
        FApp->window().close();
    } else {
        std::raise(SIGTERM);
        QTRY_VERIFY(!FApp->window().isVisible());
    }
    QTRY_COMPARE(iniValue(FApp->configBytes(), todayKey()), QStringLiteral("3,0,3,1"));
    QCOMPARE(iniValue(FApp->configBytes(), QStringLiteral("24Count")), QStringLiteral("9"));
}

// The hand's own clock runs on after 退出 and over a solved hand when the settings close; the
// day counts neither, nor the seconds while the view is in front.
void tst_Progress::timeAwayFromAnOpenHandIsNotTheDays()
{
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    emit FScreen->TimerTime->timeout();
    solveFourFours(FScreen->board());
    tap(FScreen->pnlOK);
    QCOMPARE(iniValue(FApp->configBytes(), todayKey()), QStringLiteral("2,1,1,0"));

    tap(FScreen->btnSetup);
    tap(FScreen->btnSetupCancel);
    QVERIFY(FScreen->TimerTime->isEnabled()); // as the settings close, also on a solved hand
    emit FScreen->TimerTime->timeout();

    tap(FScreen->btnBack);
    QTRY_COMPARE(FApp->window().currentFrame(), static_cast<QWidget *>(FrameMain));
    const int shownSeconds = history24->thisSeconds;
    emit FScreen->TimerTime->timeout(); // the hand's clock runs on at home
    QCOMPARE(history24->thisSeconds, shownSeconds + 1);
    QCOMPARE(static_cast<TPracticeFrame *>(FScreen)->unbookedDay(), TDayTally{});
    QCOMPARE(iniValue(FApp->configBytes(), todayKey()), QStringLiteral("2,1,1,0"));
}

// After 清除进度 nothing of the cleared game remains: not the booked days, not what was played
// since, not the seconds that tick after it.
void tst_Progress::clearingLeavesNothingOfTheGame()
{
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    emit FScreen->TimerTime->timeout();
    openView();
    tap(ProgressFrame->btnClearDays);
    tap(control<TSkinButton>(shownBox(), "btnBox0")); // 是
    QCOMPARE(ProgressFrame->lbSummary->text(), QStringLiteral("24点近7天：还没有练习"));
    emit FScreen->TimerTime->timeout(); // a tick that reaches the screen behind the view

    tap(ProgressFrame->btnBack);
    QTRY_COMPARE(FApp->window().currentFrame(), static_cast<QWidget *>(FScreen));
    tap(FScreen->btnBack);
    QTRY_VERIFY(!FScreen->isVisible());
    QVERIFY(!FApp->configBytes().contains("[Days24]"));
}

void tst_Progress::clearingTheDaysOfAScreenThatIsGone()
{
    openView();
    delete FScreen;
    FScreen = nullptr;
    tap(ProgressFrame->btnClearDays);
    tap(control<TSkinButton>(shownBox(), "btnBox0")); // 是
    QVERIFY(!FApp->configBytes().contains("[Days24]"));
    QCOMPARE(rows().at(0), monthDay(daysAgo(0)) + QStringLiteral("：没有练习"));
}

void tst_Progress::aQuickDoubleTapOnACommandCountsOnce_data()
{
    QTest::addColumn<int>("gap"); // ms between the two presses
    QTest::addColumn<int>("deals");
    QTest::newRow("a double tap") << 80 << 1;
    QTest::newRow("two taps") << QApplication::doubleClickInterval() + 50 << 2;
}

// 换 牌 deals once for a double tap, and 看答案 stays open; two taps apart act twice.
void tst_Progress::aQuickDoubleTapOnACommandCountsOnce()
{
    QFETCH(int, gap);
    QFETCH(int, deals);
    const int dealt = history24->count;
    FDeals->script(handDraws({4, 4, 4, 4}, handDraws({4, 4, 4, 4})));
    tapAtTime(FScreen->btnPlayNew, 10000);
    tapAtTime(FScreen->btnPlayNew, 10000 + quint64(gap));
    QCOMPARE(history24->count, dealt + deals);

    tapAtTime(FScreen->btnShowAnswer, 20000);
    tapAtTime(FScreen->btnShowAnswer, 20000 + quint64(gap));
    QCOMPARE(FScreen->pnlAnswer->isVisible(), deals == 1);
}

QTEST_MAIN(tst_Progress)
#include "tst_progress.moc"
