// The practice frame both games stand on, driven in each game as a child meets it: the counters
// row and its tap, the seconds, the switching between the board, the answers and the settings,
// the box that clears the counters, and the help text's scroll bar.

#include "MainFrame.h"
#include "TApplication.h"
#include "TPracticeFrame.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "LabelRow.h"
#include "MultiColorLabel.h"
#include "SkinButton.h"
#include "SkinPageControl.h"
#include "SkinPanel.h"
#include "SkinTheme.h"
#include "SkinTimer.h"
#include "tests/support/ClearCountersBox.h"
#include "tests/support/TAppFixture.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {
// This clicks the centre of `control` itself, even where another widget covers it, whereas
// touchOver below clicks whatever lies on top.
void tap(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

// A finger at the middle of `control`, landing on whatever takes taps there.
void touchOver(QWidget *control)
{
    // The centre is mapped into window coordinates, and the window's topmost child at that spot is
    // the one clicked.
    QWidget *window = control->window();
    const QPoint spot = control->mapTo(window, control->rect().center());
    QWidget *top = window->childAt(spot);
    // On failure, QVERIFY returns from this helper only, so the caller goes on and fails at its
    // own later check.
    QVERIFY(top);
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(window, spot));
}

void tick(TPracticeFrame *screen, int seconds)
{
    // Each call runs the slot TimerTimeTimer by name once, standing for one second without waiting
    // on the real 1000 ms timer.
    for (int second = 0; second < seconds; ++second)
        QMetaObject::invokeMethod(screen, "TimerTimeTimer");
}

// This is the live record of the game on screen: historyPs for the sum game, history24 for 24
// points.
THistory24 &record(bool sumGame) { return sumGame ? *historyPs : *history24; }
const char *storePrefix(bool sumGame) { return sumGame ? "ps" : "24"; }

THistory24 storedCounters(bool sumGame)
{
    THistory24 stored;
    // Both games are read back from history24's file, and the prefix "ps" or "24" picks that
    // game's counters within it.
    loadHistory(history24->hisFile, storePrefix(sumGame), stored);
    return stored;
}

QWidget *boardOf(TPracticeFrame *screen)
{
    // A null name matches any object, so this returns a direct child of pnlP24, which the tests
    // treat as the board.
    return screen->pnlP24->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

void addGameRows()
{
    QTest::addColumn<bool>("sumGame");
    // false selects the 24-point game and true the sum game.
    QTest::newRow("24rar") << false;
    QTest::newRow("dada") << true;
}
} // namespace

class tst_PracticeFrame : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bothGamesWearOneLayout_data() { addGameRows(); }
    void bothGamesWearOneLayout();
    void countersRowShowsTheRecordAndReportsATap_data() { addGameRows(); }
    void countersRowShowsTheRecordAndReportsATap();
    void secondsCountFromEachDeal_data() { addGameRows(); }
    void secondsCountFromEachDeal();
    void onePanelAtATimeWithItsCommands_data();
    void onePanelAtATimeWithItsCommands();
    void clearingTheCountersAsksFirst_data();
    void clearingTheCountersAsksFirst();
    void helpTextKeepsTheSkinScrollBar_data() { addGameRows(); }
    void helpTextKeepsTheSkinScrollBar();

private:
    // Chooses the game's tab and taps 自己练习.
    TPracticeFrame *enter(bool sumGame);

    // init() runs before every data row and cleanup() after it, so each row gets a fresh fixture
    // that is destroyed before the next row.
    std::unique_ptr<TAppFixture> FApp;
};

void tst_PracticeFrame::init() { FApp = std::make_unique<TAppFixture>(); }

void tst_PracticeFrame::cleanup() { FApp.reset(); }

TPracticeFrame *tst_PracticeFrame::enter(bool sumGame)
{
    // The tab is switched in code, and only 自己练习 (btnPlay in that tab's menu) is tapped.
    FrameMain->pcMain->setActivePage(sumGame ? FrameMain->tsPingshu : FrameMain->ts24);
    tap(FrameMain->matchMenu()->findChild<QWidget *>(QStringLiteral("btnPlay")));
    // This is null when the tap did not bring up a practice frame, which fails the caller at its
    // first check or use.
    return qobject_cast<TPracticeFrame *>(FApp->window().currentFrame());
}

// The toolbar and the top band of their designed heights, 退出 at the toolbar's right, the
// four commands side by side, each a finger's target (44 x 44 at least, apart from the others),
// and the centre with its side margins, in the 359 x 733 window.
void tst_PracticeFrame::bothGamesWearOneLayout()
{
    QFETCH(bool, sumGame);
    TPracticeFrame *screen = enter(sumGame);
    QCOMPARE(screen->size(), QSize(359, 733));

    QCOMPARE(screen->pnlTopToolbar->geometry(), QRect(0, 0, 359, 38));
    QCOMPARE(screen->pnlTopToolbar->fillColor(), QColor(0x7F, 0xF5, 0xF1));
    const QRect back = screen->btnBack->geometry();
    QCOMPARE(back.size(), QSize(54, 33));
    // 退出 must reach within 8 px of the right edge and stay inside the 38 px toolbar.
    QVERIFY(back.right() >= 359 - 8 && back.top() >= 0 && back.bottom() < 38);
    QCOMPARE(screen->btnBack->text(), QStringLiteral("退出"));
    QCOMPARE(screen->btnBack->look().fill, TSkinPalette::Coral);

    QCOMPARE(screen->pnlTop->geometry(), QRect(0, 38, 359, 184));
    QCOMPARE(screen->pnlTop->fillColor(), QColor(0xFF, 0xDE, 0xAD, 0xB4));
    QCOMPARE(screen->pnlTitle->geometry().top(), 36);
    QCOMPARE(screen->pnlTitle->height(), 43);
    // The title is centred within 2 px of x = 179, which is 359 / 2 rounded down.
    QVERIFY(qAbs(screen->pnlTitle->geometry().center().x() - 359 / 2) <= 2);

    const struct {
        TSkinPanel *panel;
        TSkinButton *button;
        QString caption;
        QColor fill;
    } commands[] = {
        {screen->pnlPlayNew, screen->btnPlayNew, QStringLiteral("换 牌"), QColor(0x4D, 0xC0, 0x60)},
        {screen->pnlShowAnswer, screen->btnShowAnswer, QStringLiteral("看答案"),
         TSkinPalette::DarkViolet},
        {screen->pnlHint, screen->btnHint, QStringLiteral("提示"), TSkinPalette::HintTeal},
        {screen->pnlSetup, screen->btnSetup, QStringLiteral("设置"), TSkinPalette::Coral},
    };
    // left holds the previous panel's right edge, so each panel must start at least 10 px after
    // it, and the first at x ≥ 10.
    int left = 0;
    for (const auto &command : commands) {
        QCOMPARE(command.panel->geometry().top(), 126);
        QCOMPARE(command.panel->height(), 48);
        QVERIFY(command.panel->width() >= 70); // 78 of 392, across 359
        QVERIFY(command.panel->x() >= left + 10);
        left = command.panel->geometry().right();
        QCOMPARE(command.button->look().font, screen->btnPlayNew->look().font);
        // Each button fills its panel exactly, and all of them share 换 牌's font.
        QCOMPARE(command.button->geometry(), command.panel->rect());
        QCOMPARE(command.button->text(), command.caption);
        QCOMPARE(command.button->look().fill, command.fill);
    }

    // The centre has a 20 px margin on each side (20 + 319 + 20 = 359) and runs from the band's
    // bottom at 222 to 10 px above the window's bottom, giving a height of 501.
    QCOMPARE(screen->pnlCenter->geometry(), QRect(20, 222, 319, 733 - 222 - 10));
    // The board, the answers and the settings all occupy the same area, and only one shows at a
    // time.
    for (QWidget *panel : {static_cast<QWidget *>(screen->pnlP24),
                           static_cast<QWidget *>(screen->pnlAnswer),
                           static_cast<QWidget *>(screen->pnlMainSetup)})
        QCOMPARE(panel->geometry(), screen->pnlCenter->rect());
}

void tst_PracticeFrame::countersRowShowsTheRecordAndReportsATap()
{
    QFETCH(bool, sumGame);
    // This stores 6 dealt, 2 right and 30 seconds; entering deals one more so the row reads 6 + 1
    // = 7, and 换 牌 makes it 8 while right stays 2.
    saveHistory(history24->hisFile, storePrefix(sumGame), 6, 2, 30);
    TPracticeFrame *screen = enter(sumGame);
    QVERIFY(screen);
    QCOMPARE(screen->lbHistory->text(), QStringLiteral("已做题数：7　解答正确：2"));
    tap(screen->btnPlayNew);
    QCOMPARE(screen->lbHistory->text(), QStringLiteral("已做题数：8　解答正确：2"));

    // Anywhere on the row, over either line, is one tap (it opens the progress view, left
    // again with the back key); a command beside it is none.
    QSignalSpy taps(screen, &TPracticeFrame::countersTapped);
    // Each line opens the progress view, and ReturnFrame goes back so the next line meets the
    // practice frame again.
    for (QWidget *line : {static_cast<QWidget *>(screen->lbHistory),
                          static_cast<QWidget *>(screen->lbTime)}) {
        touchOver(line);
        QCOMPARE(FApp->window().currentFrame()->objectName(), QStringLiteral("ProgressFrame"));
        FApp->window().ReturnFrame();
        QCOMPARE(FApp->window().currentFrame(), screen);
    }
    // A tap over 设置 adds no count, leaving two in all, one per line, and opens the settings
    // instead.
    touchOver(screen->btnSetup);
    QCOMPARE(taps.count(), 2);
    QVERIFY(screen->pnlMainSetup->isVisible());
}

void tst_PracticeFrame::secondsCountFromEachDeal()
{
    QFETCH(bool, sumGame);
    TPracticeFrame *screen = enter(sumGame);
    // The seconds start running as soon as the frame is entered, at one tick a second.
    QCOMPARE(screen->TimerTime->interval(), 1000);
    QVERIFY(screen->TimerTime->isEnabled());
    tick(screen, 3);
    QCOMPARE(screen->lbTime->text(), QStringLiteral("用时3秒"));
    QCOMPARE(record(sumGame).thisSeconds, 3);

    tap(screen->btnPlayNew);
    // A new deal sets the deal's seconds to 0 at once, but the label keeps showing 3 until the
    // next tick writes 1.
    QCOMPARE(record(sumGame).thisSeconds, 0);
    QVERIFY(screen->TimerTime->isEnabled());
    QCOMPARE(screen->lbTime->text(), QStringLiteral("用时3秒")); // until the next tick
    tick(screen, 1);
    QCOMPARE(screen->lbTime->text(), QStringLiteral("用时1秒"));
}

void tst_PracticeFrame::onePanelAtATimeWithItsCommands_data()
{
    QTest::addColumn<bool>("sumGame");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("closer");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("caption");      // of btnShowAnswer while the panel shows
    QTest::addColumn<bool>("answersEnabled");  // while the panel shows
    QTest::addColumn<bool>("setupEnabled");    // while the panel shows
    QTest::addColumn<bool>("secondsAfter");    // running once the panel closed
    // Each game gets three rows: the answers closed by their own button, the settings closed by 取
    // 消, and the settings closed by tapping 设置 again.
    for (bool sumGame : {false, true}) {
        const char *game = sumGame ? "dada" : "24rar";
        QTest::addRow("%s: answers, 看好了", game)
            << sumGame << "btnShowAnswer" << "btnShowAnswer" << "pnlAnswer" << "看好了" << true
            << false << false;
        QTest::addRow("%s: settings, 取 消", game)
            << sumGame << "btnSetup" << "btnSetupCancel" << "pnlMainSetup" << "看答案" << false
            << true << true;
        QTest::addRow("%s: settings, 设置 again", game)
            << sumGame << "btnSetup" << "btnSetup" << "pnlMainSetup" << "看答案" << false << true
            << true;
    }
}

void tst_PracticeFrame::onePanelAtATimeWithItsCommands()
{
    QFETCH(bool, sumGame);
    QFETCH(QString, opener);
    QFETCH(QString, closer);
    QFETCH(QString, panel);
    QFETCH(QString, caption);
    QFETCH(bool, answersEnabled);
    QFETCH(bool, setupEnabled);
    QFETCH(bool, secondsAfter);

    TPracticeFrame *screen = enter(sumGame);
    QWidget *board = boardOf(screen);
    QVERIFY(board && board->isVisible());
    TSkinPanel *shown = screen->findChild<TSkinPanel *>(panel);
    // other is whichever of the two panels this row does not open.
    TSkinPanel *other = shown == screen->pnlAnswer ? screen->pnlMainSetup : screen->pnlAnswer;

    tap(screen->findChild<TSkinButton *>(opener));
    QVERIFY(shown->isVisible());
    QVERIFY(other->isHidden() && board->isHidden());
    QCOMPARE(screen->btnShowAnswer->text(), caption);
    // While a panel shows, a new deal is blocked on both the panel and its button.
    QVERIFY(!screen->pnlPlayNew->isEnabled() && !screen->btnPlayNew->isEnabled());
    QCOMPARE(screen->pnlShowAnswer->isEnabled(), answersEnabled);
    QCOMPARE(screen->pnlSetup->isEnabled(), setupEnabled);
    QVERIFY(!screen->pnlHint->isEnabled()); // a hint is for the board in view
    QVERIFY(screen->btnBack->isEnabled());
    // The seconds stop while a panel covers the board; secondsAfter says whether they resume once
    // it closes, which they do after the settings but not after the answers.
    QVERIFY(!screen->TimerTime->isEnabled());

    tap(screen->findChild<TSkinButton *>(closer));
    QVERIFY(shown->isHidden() && other->isHidden());
    QVERIFY(board->isVisible());
    QCOMPARE(screen->btnShowAnswer->text(), QStringLiteral("看答案"));
    QVERIFY(screen->pnlPlayNew->isEnabled() && screen->pnlShowAnswer->isEnabled()
            && screen->pnlHint->isEnabled() && screen->pnlSetup->isEnabled());
    QCOMPARE(screen->TimerTime->isEnabled(), secondsAfter);
}

void tst_PracticeFrame::clearingTheCountersAsksFirst_data()
{
    QTest::addColumn<bool>("sumGame");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("cleared");
    for (bool sumGame : {false, true}) {
        const char *game = sumGame ? "dada" : "24rar";
        // Button 0 is 是 and clears the counters, while button 1 is 不要清除 and keeps them.
        QTest::addRow("%s: 是", game) << sumGame << 0 << true;
        QTest::addRow("%s: 不要清除", game) << sumGame << 1 << false;
    }
}

void tst_PracticeFrame::clearingTheCountersAsksFirst()
{
    QFETCH(bool, sumGame);
    QFETCH(int, button);
    QFETCH(bool, cleared);

    saveHistory(history24->hisFile, storePrefix(sumGame), 6, 2, 30);
    TPracticeFrame *screen = enter(sumGame);
    // Two ticks give the running deal 2 seconds, which clearing must leave alone either way.
    tick(screen, 2);
    answerClearCountersBox(*FApp, screen, button);
    // A failure inside answerClearCountersBox returns from that helper only, so this check stops
    // the test before it reads the screen.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(FApp->window().currentFrame(), screen);
    QVERIFY(screen->pnlMainSetup->isVisible()); // the settings stay open
    const THistory24 stored = storedCounters(sumGame);
    if (cleared) {
        QCOMPARE(screen->lbHistory->text(), QStringLiteral("已做题数：0　解答正确：0"));
        // The stored count, right answers and seconds must add up to 0.
        QCOMPARE(stored.count + stored.right + stored.seconds, 0);
    } else {
        // When the counters are kept, the label still counts the stored 6 plus the deal made on
        // entry.
        QCOMPARE(screen->lbHistory->text(), QStringLiteral("已做题数：7　解答正确：2"));
        QCOMPARE(stored.count, 6);
        QCOMPARE(stored.right, 2);
        QCOMPARE(stored.seconds, 30);
    }
    QCOMPARE(record(sumGame).thisSeconds, 2);
    QCOMPARE(screen->lbTime->text(), QStringLiteral("用时2秒"));
}

// A style sheet on the help text would reach its scroll bar and draw it blank; the bar is the
// skin's, and where the text is longer than its box it shows the skin's thumb at the top.
void tst_PracticeFrame::helpTextKeepsTheSkinScrollBar()
{
    QFETCH(bool, sumGame);
    TPracticeFrame *screen = enter(sumGame);
    tap(screen->btnSetup);
    QScrollBar *bar = screen->memoHelp->verticalScrollBar();
    // A style sheet reaching the bar would give it a different style object, so the bar's style
    // must be the application's own.
    QCOMPARE(bar->style(), QApplication::style());
    // The bar shows only when the text is longer than its box; otherwise there is no thumb to
    // check.
    if (bar->isVisible()) {
        const QImage image = bar->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        // The sample is taken at the bar's horizontal middle, 2 logical pixels down and scaled to
        // device pixels, where the thumb sits when scrolled to the top.
        QCOMPARE(image.pixelColor(int(bar->width() / 2 * scale), int(2 * scale)),
                 TSkinPalette::ScrollThumb);
    }
}

int main(int argc, char **argv)
{
    // The tests run under the program's own TApplication, with the command line handed on to
    // QTest.
    TApplication app(argc, argv);
    tst_PracticeFrame test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_practice_frame.moc"
