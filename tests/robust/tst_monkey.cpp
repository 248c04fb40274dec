// A monkey plays the real window: thousands of seeded events (taps on whatever the current
// screen offers, the back key, tab changes, setup panels, answers, clearing, timer ticks, now
// and then a right move, second taps inside a verdict or success display and quick double taps
// while the screens slide; 提示 and the key H; the progress view opened from the counters row
// and the key P, its game, span and 清除进度 answered both ways; and now and then the program
// ended by SIGTERM, as a logout ends it, and started again on the same store), and after every
// one the rules that must always hold are checked, the day record among them against the
// monkey's own count (DayWitness.h). At the end it reports what the whole run covered.
//
//   TALLYO_MONKEY_EVENTS  number of events (default 3000)
//   TALLYO_MONKEY_SEED    seed of the run (default: a fixed one, so every run of the suite
//                         plays the same events); a failure prints it

#include "framePlayPinshu.h"
#include "uFramePinshu.h"
#include "UntPcards.h"
#include "EndOnSignal.h"
#include "framePlay24.h"
#include "uFrame24.h"
#include "IniFile.h"
#include "MainFrame.h"
#include "ProgressExport.h"
#include "ProgressFrame.h"
#include "TApplication.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "MessageBoxFrame.h"
#include "SkinButton.h"
#include "SkinPageControl.h"
#include "SkinPanel.h"
#include "SkinTimer.h"
#include "tests/support/TAppFixture.h"

#include "Autoplay.h"
#include "DayWitness.h"
#include "tests/numbersum/screens/PinshuScreens.h"
#include "tests/support/ErrorBoxes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>

#include <csignal>
#include <deque>
#include <optional>
#include <random>
#include <tuple>

namespace {

// The games' draws come from the run's seed too, so a seed replays the whole run.
class TSeededRandom final : public TRandomSource {
public:
    explicit TSeededRandom(std::uint64_t seed) : FEngine(seed) {}
    int uniform(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(FEngine); }
    void reseedFromClock() override {} // stays on the seeded sequence

private:
    std::mt19937_64 FEngine;
};

constexpr std::uint64_t kDefaultSeed = 20240611;

std::uint64_t envNumber(const char *name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

bool shown(const QWidget *widget, const QWidget *screen)
{
    return widget && widget->isVisibleTo(screen);
}

class TMonkey {
public:
    TMonkey(TAppFixture &app, std::uint64_t seed)
        : FApp(app), FWindow(&app.window()), FConfig(app.programFile(QStringLiteral("Config.ini"))),
          FDays(FConfig), FEngine(seed ^ 0x9E3779B97F4A7C15ull)
    {
        new TEndOnSignal(FWindow); // as the program's main installs it
    }

    // Plays one event; its description goes to the recent list.
    void play()
    {
        const int roll = pick(100);
        if (pick(kRestartOdds) == 0)
            endAndStartAgain();
        else if (displayOnShow() && pick(2)) {
            note(QStringLiteral("second tap inside a display"));
            tapSomething();
        } else if (roll < 2)
            quickDoubleTap();
        else if (roll < 46)
            tapSomething();
        else if (roll < 59)
            fireTimer();
        else if (roll < 65)
            backKey();
        else if (roll < 70)
            changeTab();
        else if (roll < 83)
            rightMove();
        else if (roll < 88)
            setupPanel();
        else if (roll < 91)
            clearCounters();
        else if (roll < 95)
            hint();
        else
            progressView();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What breaks a rule after the last event; empty when all hold.
    QString brokenRule();

    // Follows what the last event did, for the rules and the run's report.
    void account();
    QString coverage() const;

    QString recent() const { return QStringList(FRecent.begin(), FRecent.end()).join(" | "); }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FEngine); }
    void note(const QString &what)
    {
        FRecent.push_back(what);
        if (FRecent.size() > 12)
            FRecent.pop_front();
    }

    QWidget *screen() const { return FWindow->currentFrame(); }

    // A finger on `widget`'s centre meets whatever lies on top there. The day's witness looks
    // after every tap: one event may hold two.
    void tap(QWidget *widget)
    {
        const QPoint centre = widget->mapTo(FWindow, widget->rect().center());
        QWidget *top = FWindow->childAt(centre);
        if (!top)
            top = FWindow;
        note(QStringLiteral("tap %1 (%2)").arg(widget->objectName(), top->objectName()));
        QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(FWindow, centre));
        FDays.follow();
    }

    // A visible, enabled control of the current screen: named most of the time, any widget
    // now and then.
    QWidget *someControl()
    {
        QWidget *current = screen();
        if (!current)
            return nullptr;
        const bool namedOnly = pick(5) != 0;
        QList<QWidget *> candidates;
        for (QWidget *w : current->findChildren<QWidget *>()) {
            if (w->isVisibleTo(current) && w->isEnabled() && !w->rect().isEmpty()
                && (!namedOnly || !w->objectName().isEmpty()))
                candidates << w;
        }
        return candidates.isEmpty() ? nullptr : candidates[pick(int(candidates.size()))];
    }

    void tapSomething()
    {
        if (QWidget *control = someControl())
            tap(control);
        else
            note(QStringLiteral("nothing to tap"));
    }

    // Two taps on one spot with no time between them, while screens slide as they do for the
    // player; when a slide started, the run waits for it to end.
    void quickDoubleTap()
    {
        QWidget *control = someControl();
        if (!control) {
            note(QStringLiteral("nothing to double-tap"));
            return;
        }
        note(QStringLiteral("double tap"));
        const QWidget *before = screen();
        TfrmMain::setSwitchDuration(kSlideMs);
        QPointer<QWidget> first(control);
        const QPoint spot = control->mapTo(FWindow, control->rect().center());
        for (int tapNumber = 0; tapNumber < 2; ++tapNumber) {
            QWidget *top = FWindow->childAt(spot);
            if (!top)
                top = FWindow;
            note(QStringLiteral("tap (%1)").arg(top->objectName()));
            QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(FWindow, spot));
            FDays.follow();
        }
        TfrmMain::setSwitchDuration(0);
        if (screen() != before)
            QTest::qWait(kSlideMs + 60);
    }

    // A verdict of the sum board or the 24-point success picture is on show.
    static bool displayOnShow()
    {
        if (PlayPinshuFrame && PlayPinshuFrame->board()
            && PlayPinshuFrame->board()->TimerShowResult->isEnabled())
            return true;
        return Play24Frame && Play24Frame->pnlOK->isVisible();
    }

    // The practice screen in front, if one is.
    TPracticeFrame *practiceInFront() const
    {
        for (TPracticeGame game : {TPracticeGame::Points24, TPracticeGame::NumberSum}) {
            if (TPracticeFrame *practice = TPracticeFrame::screenOf(game);
                practice && practice == screen())
                return practice;
        }
        return nullptr;
    }

    void fireTimer()
    {
        QList<TSkinTimer *> running;
        for (TSkinTimer *timer : FWindow->findChildren<TSkinTimer *>()) {
            if (timer->isEnabled())
                running << timer;
        }
        if (running.isEmpty()) {
            note(QStringLiteral("no timer running"));
            return;
        }
        TSkinTimer *timer = running[pick(int(running.size()))];
        note(QStringLiteral("tick %1").arg(timer->objectName()));
        emit timer->timeout();
    }

    void sendKey(int key, QEvent::Type type, quint64 time, bool repeat)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(FWindow, &event);
    }

    // A key pressed and let go.
    void pressKey(int key)
    {
        FKeyTime += 1000;
        sendKey(key, QEvent::KeyPress, FKeyTime, false);
        sendKey(key, QEvent::KeyRelease, FKeyTime + 100, false);
    }

    void backKey()
    {
        const int key = pick(2) ? Qt::Key_Escape : Qt::Key_Back;
        // Now and then held down, with the first repeat left unmarked as X11 may send it.
        const bool held = pick(4) == 0;
        note(QStringLiteral("back key %1%2").arg(key).arg(held ? " held" : ""));
        FKeyTime += 1000;
        sendKey(key, QEvent::KeyPress, FKeyTime, false);
        for (int repeat = 0; held && repeat < 5; ++repeat) {
            FKeyTime += 40;
            sendKey(key, QEvent::KeyRelease, FKeyTime, repeat > 0);
            sendKey(key, QEvent::KeyPress, FKeyTime, repeat > 0);
        }
        sendKey(key, QEvent::KeyRelease, FKeyTime + 100, false);
    }

    // 提示 on the board of the practice screen in front, tapped or by its key H.
    void hint()
    {
        QWidget *button = nullptr;
        if (Play24Frame && screen() == Play24Frame && Play24Frame->board())
            button = Play24Frame->btnHint;
        else if (PlayPinshuFrame && screen() == PlayPinshuFrame && PlayPinshuFrame->board())
            button = PlayPinshuFrame->btnHint;
        if (!button) {
            tapSomething();
        } else if (pick(2)) {
            ++FHintTaps;
            tap(button);
        } else {
            ++FHintKeys;
            note(QStringLiteral("key H"));
            pressKey(Qt::Key_H);
        }
    }

    // From a practice screen the progress view opens by the counters row or the key P; in the
    // view, a game, a span, 清除进度 answered either way, or 返回.
    void progressView()
    {
        if (TPracticeFrame *practice = practiceInFront()) {
            if (pick(2)) {
                ++FViewByRow;
                tap(practice->pnlCounters);
            } else {
                ++FViewByKey;
                note(QStringLiteral("key P"));
                pressKey(Qt::Key_P);
            }
            return;
        }
        auto *view = qobject_cast<TProgressFrame *>(screen());
        if (!view) {
            tapSomething();
            return;
        }
        switch (pick(4)) {
        case 0:
            ++FGameSwitches;
            tap(pick(2) ? view->btnGame24 : view->btnGamePs);
            break;
        case 1: {
            ++FSpans;
            TSkinButton *spans[] = {view->btnDays7, view->btnDays14, view->btnDays30,
                                    view->btnReview};
            tap(spans[pick(4)]);
            break;
        }
        case 2:
            if (view->reviewShown()) { // 清除进度 gives way to the review list
                tap(view->btnDays7);
                break;
            }
            tap(view->btnClearDays);
            if (auto *box = qobject_cast<TMessageBoxFrame *>(screen())) {
                const bool yes = pick(2);
                ++(yes ? FDaysClearYes : FDaysClearNo);
                if (QWidget *button = box->findChild<QWidget *>(yes ? "btnBox0" : "btnBox1"))
                    tap(button);
            }
            break;
        default:
            tap(view->btnBack);
        }
    }

    // The program ends as a logout ends it, by SIGTERM, and starts again on the same store.
    void endAndStartAgain()
    {
        note(QStringLiteral("SIGTERM, start again"));
        ++FRestarts;
        std::raise(SIGTERM);
        QDeadlineTimer deadline(30000);
        while (FWindow->isVisible() && !deadline.hasExpired())
            QTest::qWait(10);
        if (FWindow->isVisible()) {
            FEndingFailed = true;
            return;
        }
        FApp.restart();
        FWindow = &FApp.window();
        new TEndOnSignal(FWindow);
        FDays.started();
        F24.rebase(FConfig, "24");
        FSum.rebase(FConfig, "ps");
    }

    void changeTab()
    {
        if (!FrameMain || screen() != FrameMain) {
            tapSomething();
            return;
        }
        TSkinPageControl *pages = FrameMain->pcMain;
        TSkinTabSheet *sheet = pick(2) ? FrameMain->ts24 : FrameMain->tsPingshu;
        const QPoint centre = pages->tabRect(pages->indexOf(sheet)).center();
        QWidget *bar = pages->childAt(centre);
        note(QStringLiteral("tab %1").arg(sheet->objectName()));
        if (bar)
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->mapFrom(pages, centre));
    }

    // A step towards the answer, so that hands and puzzles get solved as well as abandoned.
    void rightMove()
    {
        if (Play24Frame && screen() == Play24Frame && Play24Frame->board()
            && Play24Frame->cards())
            rightStep24(*Play24Frame->board(), *Play24Frame->cards());
        else if (PlayPinshuFrame && screen() == PlayPinshuFrame && PlayPinshuFrame->board()
                 && pinshu)
            rightCardOfSum(*PlayPinshuFrame->board());
        else
            tapSomething();
    }

    void rightStep24(TFrame24 &board, const TCards &cards)
    {
        const std::optional<autoplay::TStep> step =
            cards.canplay && cards.AbcCount == 0 ? autoplay::nextStep24(cards) : std::nullopt;
        if (!step) {
            tapSomething();
            return;
        }
        note(QStringLiteral("right step"));
        for (QWidget *control : autoplay::stepTaps(board, *step))
            tap(control);
    }

    void rightCardOfSum(TFramePinshu &board)
    {
        QWidget *card = pinshu->canplay ? autoplay::nextCardOfSum(board) : nullptr;
        if (card)
            tap(card);
        else
            tapSomething();
    }

    // The setup panel of the current practice screen: opened, a few taps inside, then
    // confirmed, cancelled, or left to the following events.
    void setupPanel()
    {
        QWidget *current = screen();
        TSkinButton *open = current ? current->findChild<TSkinButton *>("btnSetup") : nullptr;
        if (!open || !open->isVisibleTo(current) || !open->isEnabled()) {
            tapSomething();
            return;
        }
        tap(open);
        const QString names[] = {"chk2Grade", "chk3card", "chkJQK", "chkVoice", "imgSeleBack",
                                 "chkAutoNext", "btnDifficulty1", "btnDifficulty2",
                                 "btnDifficulty3", "btnDifficulty4"};
        for (int i = pick(4); i > 0; --i) {
            QWidget *control = current->findChild<QWidget *>(names[pick(10)]);
            if (control && control->isVisibleTo(current) && control->isEnabled())
                tap(control);
        }
        const char *close = pick(3) ? "btnSetupOK" : "btnSetupCancel";
        QWidget *button = current->findChild<QWidget *>(close);
        if (button && button->isVisibleTo(current) && button->isEnabled() && pick(5))
            tap(button);
    }

    void clearCounters()
    {
        QWidget *current = screen();
        QWidget *clear = current ? current->findChild<QWidget *>("btnClearHistory") : nullptr;
        if (!clear || !clear->isVisibleTo(current) || !clear->isEnabled()) {
            tapSomething();
            return;
        }
        tap(clear);
        if (auto *box = qobject_cast<TMessageBoxFrame *>(screen())) {
            // Mostly "是"; sometimes "不要清除".
            if (QWidget *button = box->findChild<QWidget *>(pick(4) ? "btnBox0" : "btnBox1"))
                tap(button);
        }
    }

    // The counters in the store, parsed again only when its bytes changed.
    void readStoredCounters()
    {
        QFile file(FConfig);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (FStoreRead && bytes == FStoreBytes)
            return;
        FStoreBytes = bytes;
        FStoreRead = true;
        FStored24 = {};
        FStoredPs = {};
        loadHistory(FConfig.toStdString(), "24", FStored24);
        loadHistory(FConfig.toStdString(), "ps", FStoredPs);
    }

    static constexpr int kSlideMs = 180;
    static constexpr int kRestartOdds = 400; // one event in this many ends the program
    quint64 FKeyTime = 0; // time stamps of the monkey's key events

    // What one game went through, over the whole run.
    struct TGameTally {
        int dealt = 0;
        int solved = 0;
        int clearings = 0;
        int lastCount = 0;
        int lastRight = 0;
        // Follows the record's counters: a drop to zero is a clearing, a rise is counted.
        // Returns the solves counted by the last event.
        int follow(const THistory24 &record)
        {
            int newlySolved = 0;
            if (record.count < lastCount || record.right < lastRight) {
                ++clearings;
                lastCount = lastRight = 0;
            }
            dealt += record.count - lastCount;
            newlySolved = record.right - lastRight;
            solved += newlySolved;
            lastCount = record.count;
            lastRight = record.right;
            return newlySolved;
        }
        // The program started again: the record holds the stored counters once the game's
        // screen has loaded them.
        void rebase(const QString &config, const char *prefix)
        {
            THistory24 stored;
            loadHistory(config.toStdString(), prefix, stored);
            lastCount = stored.count;
            lastRight = stored.right;
        }
    };
    TGameTally F24;
    TGameTally FSum;
    int FWrongVerdicts = 0;
    int FTicks = 0;
    int FSuccesses = 0;
    int FScreenChanges = 0;
    int FUncountedTicks = 0;  // ticks seen on the sum board and not counted yet
    int FCountedWithoutTick = 0;
    int FSuccessWithoutCount = 0;
    QPointer<QWidget> FLastScreen;
    QPointer<TFramePinshu> FVerdictBoard; // the board and verdict of the display last seen
    int FVerdictShown = -1;
    QPointer<QWidget> FSuccessPicture; // the success picture last seen on show
    // The monkey's own actions, for the report.
    int FHintTaps = 0;
    int FHintKeys = 0;
    int FViewByRow = 0;
    int FViewByKey = 0;
    int FGameSwitches = 0;
    int FSpans = 0;
    int FDaysClearYes = 0;
    int FDaysClearNo = 0;
    int FRestarts = 0;
    bool FEndingFailed = false;

    QByteArray FStoreBytes;
    bool FStoreRead = false;
    THistory24 FStored24;
    THistory24 FStoredPs;

    TAppFixture &FApp;
    TfrmMain *FWindow;
    QString FConfig;
    TDayWitness FDays;
    std::mt19937_64 FEngine;
    std::deque<QString> FRecent;
};

QString countersBroken(const THistory24 *record, const char *game)
{
    if (!record)
        return {};
    if (record->count < 0 || record->right < 0 || record->seconds < 0 || record->thisSeconds < 0)
        return QStringLiteral("%1 counter below zero").arg(game);
    return {};
}

// The commands of a practice screen follow the panel in front: board, answers or settings.
QString modeBroken(QWidget *screen, QWidget *setupPanel, QWidget *answerPanel, QWidget *playNew,
                   QWidget *showAnswer, QWidget *setup, QWidget *back, const TSkinTimer *seconds)
{
    const bool inSetup = shown(setupPanel, screen);
    const bool inAnswers = shown(answerPanel, screen);
    if (inSetup && inAnswers)
        return QStringLiteral("answers and settings both shown");
    const bool expected[3] = {!inSetup && !inAnswers, !inSetup, !inAnswers};
    const QWidget *commands[3] = {playNew, showAnswer, setup};
    for (int i = 0; i < 3; ++i) {
        if (commands[i]->isEnabled() != expected[i])
            return QStringLiteral("%1 enabled %2 in mode %3")
                .arg(commands[i]->objectName())
                .arg(commands[i]->isEnabled())
                .arg(inSetup ? "settings" : inAnswers ? "answers" : "playing");
    }
    if (!back->isEnabled())
        return QStringLiteral("back button disabled");
    if ((inSetup || inAnswers) && seconds->isEnabled())
        return QStringLiteral("seconds running in mode %1").arg(inSetup ? "settings" : "answers");
    return {};
}

void TMonkey::account()
{
    if (screen() != FLastScreen) {
        ++FScreenChanges;
        FLastScreen = screen();
    }
    FDays.follow();
    // A new verdict display: the same board shows another picture, or another board shows one.
    TFramePinshu *board = PlayPinshuFrame ? PlayPinshuFrame->board() : nullptr;
    const int verdict = board && board->TimerShowResult->isEnabled()
                            ? board->imgResult->imageIndex() : -1;
    if (verdict >= 0 && (verdict != FVerdictShown || board != FVerdictBoard)) {
        if (verdict == 0) {
            ++FTicks;
            ++FUncountedTicks;
            FDays.solved(TPracticeGame::NumberSum);
        } else {
            ++FWrongVerdicts;
        }
    }
    FVerdictShown = verdict;
    FVerdictBoard = board;
    // A record holds the stored counters once its game's screen has loaded them.
    if (historyPs && PlayPinshuFrame) {
        const int counted = FSum.follow(*historyPs);
        FUncountedTicks -= counted;
        if (FUncountedTicks < 0) {
            FCountedWithoutTick -= FUncountedTicks;
            FUncountedTicks = 0;
        }
    }

    // The 24-point success picture comes with the solve counted in the same tap. It stays on
    // show (not hidden) while another screen covers it.
    QWidget *picture =
        Play24Frame && !Play24Frame->pnlOK->isHidden() ? Play24Frame->pnlOK : nullptr;
    const int solved24 = history24 && Play24Frame ? F24.follow(*history24) : 0;
    if (picture && picture != FSuccessPicture) {
        ++FSuccesses;
        FDays.solved(TPracticeGame::Points24);
        if (solved24 != 1)
            ++FSuccessWithoutCount;
    }
    FSuccessPicture = picture;
}

QString TMonkey::coverage() const
{
    return QStringLiteral("24 hands dealt %1, solved %2, cleared %3; sum puzzles dealt %4, "
                          "solved %5 (%6 ticks), wrong verdicts %7, cleared %8; "
                          "success pictures %9; screen changes %10")
        .arg(F24.dealt).arg(F24.solved).arg(F24.clearings)
        .arg(FSum.dealt).arg(FSum.solved).arg(FTicks).arg(FWrongVerdicts).arg(FSum.clearings)
        .arg(FSuccesses).arg(FScreenChanges)
        + QStringLiteral("\n  提示 taps %1, H keys %2; progress view opened by the counters row "
                         "%3, by P %4; games switched %5, spans chosen %6; 清除进度 是 %7, "
                         "不要清除 %8; ended by SIGTERM and started again %9\n  ")
              .arg(FHintTaps).arg(FHintKeys).arg(FViewByRow).arg(FViewByKey)
              .arg(FGameSwitches).arg(FSpans).arg(FDaysClearYes).arg(FDaysClearNo).arg(FRestarts)
        + FDays.report();
}

QString TMonkey::brokenRule()
{
    if (FEndingFailed)
        return QStringLiteral("SIGTERM left the window open");
    if (const QStringList errors = shownErrors(); !errors.isEmpty())
        return QStringLiteral("error box: ") + errors.first();
    if (!screen() || !screen()->isVisible())
        return QStringLiteral("no screen shown");

    for (const QString &rule : {countersBroken(history24.get(), "24"),
                                countersBroken(historyPs.get(), "ps")}) {
        if (!rule.isEmpty())
            return rule;
    }

    // The file holds what the records hold: the right answers and seconds at every moment,
    // the problems dealt up to the deals since the last write.
    if (history24 && historyPs) {
        const QStringList leftovers =
            QDir(QFileInfo(FConfig).path()).entryList({".Config.ini.*"}, QDir::Hidden | QDir::Files);
        if (!leftovers.isEmpty())
            return QStringLiteral("temporary file left: ") + leftovers.join(", ");
        readStoredCounters();
        const std::tuple<const char *, const THistory24 *, const THistory24 &, bool> games[] = {
            {"24", history24.get(), FStored24, Play24Frame != nullptr},
            {"ps", historyPs.get(), FStoredPs, PlayPinshuFrame != nullptr}};
        for (const auto &[prefix, record, stored, loaded] : games) {
            if (!loaded) // the record holds the stored counters once its screen loaded them
                continue;
            if (stored.right != record->right || stored.seconds != record->seconds
                || stored.count > record->count)
                return QStringLiteral("%1 stored %2/%3/%4, held %5/%6/%7")
                    .arg(prefix)
                    .arg(stored.count).arg(stored.right).arg(stored.seconds)
                    .arg(record->count).arg(record->right).arg(record->seconds);
        }
    }

    if (Play24Frame && Play24Frame->cards() && Play24Frame->cards()->CardTempNum[1] != 0) {
        const TCards &cards = *Play24Frame->cards();
        if (!cards.chkCanP24(cards.cardcount))
            return QStringLiteral("a 24-point hand without an answer");
    }
    // The settings panel tries levels out on the puzzle; the board is hidden meanwhile.
    const bool sumSettingsOpen = PlayPinshuFrame && shown(PlayPinshuFrame->pnlMainSetup, PlayPinshuFrame);
    if (pinshu && pinshu->SumNum() > 0 && !sumSettingsOpen && !autoplay::targetReachable(*pinshu))
        return QStringLiteral("a number-sum target no set of cards reaches");

    if (Play24Frame && screen() == Play24Frame) {
        TPlay24Frame *p = Play24Frame;
        const QString rule = modeBroken(p, p->pnlMainSetup, p->pnlAnswer, p->pnlPlayNew,
                                        p->pnlShowAnswer, p->pnlSetup, p->btnBack, p->TimerTime);
        if (!rule.isEmpty())
            return QStringLiteral("24: ") + rule;
        if (shown(p->pnlAnswer, p) && p->cards()) {
            for (int slot = 0; slot < 6; ++slot) {
                if (p->cards()->getCard(slot).CardState() == CardStateOpen)
                    return QStringLiteral("24: a card open beside the answers");
            }
        }
    }
    if (PlayPinshuFrame && screen() == PlayPinshuFrame) {
        TPlayPinshuFrame *p = PlayPinshuFrame;
        const QString rule = modeBroken(p, p->pnlMainSetup, p->pnlAnswer, p->pnlPlayNew,
                                        p->pnlShowAnswer, p->pnlSetup, p->btnBack, p->TimerTime);
        if (!rule.isEmpty())
            return QStringLiteral("sum: ") + rule;
        TFramePinshu *board = p->board();
        if (board && shown(board, p) && !sumSettingsOpen) {
            const QString mismatch = PinshuScreens::boardMismatch(*board);
            if (!mismatch.isEmpty())
                return QStringLiteral("sum: ") + mismatch;
        }
        if (board && board->imgResult->imageIndex() >= 0
            && (!board->TimerShowResult->isEnabled() || pinshu->canplay))
            return QStringLiteral("sum: a verdict picture over an open puzzle or after its display");
    }
    // Every solve the child saw ticked is counted once: while its display runs at most one
    // waits to be counted, and none once it has ended.
    const bool tickOnShow = FVerdictShown == 0;
    if (FCountedWithoutTick > 0)
        return QStringLiteral("sum: a solve counted without a tick, or counted twice");
    if (FUncountedTicks > (tickOnShow ? 1 : 0))
        return QStringLiteral("sum: a ticked solve was never counted");
    if (FSuccessWithoutCount > 0)
        return QStringLiteral("24: a success picture without exactly one solve counted");
    return FDays.brokenRule(screen());
}

} // namespace

class tst_Monkey : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void randomPlayKeepsEveryRule();
};

void tst_Monkey::cleanupTestCase()
{
    setBoardRandomSource(nullptr);
    setPinshuRandomSource(nullptr);
}

void tst_Monkey::randomPlayKeepsEveryRule()
{
    const std::uint64_t seed = envNumber("TALLYO_MONKEY_SEED", kDefaultSeed);
    const std::uint64_t events = envNumber("TALLYO_MONKEY_EVENTS", 3000);
    qInfo("monkey: seed %llu, %llu events", qulonglong(seed), qulonglong(events));

    // The desktop's save dialog is no control of ours to tap: the player cancels it.
    setProgressExportChooser([](QWidget *) { return QString(); });
    TSeededRandom gameRandom(seed);
    setBoardRandomSource(&gameRandom);
    setPinshuRandomSource(&gameRandom);
    TAppFixture app;
    TMonkey monkey(app, seed);

    for (std::uint64_t event = 1; event <= events; ++event) {
        monkey.play();
        monkey.account();
        const QString rule = monkey.brokenRule();
        if (!rule.isEmpty()) {
            const QString report = QStringLiteral("TALLYO_MONKEY_SEED=%1, event %2: %3\nlast events: %4")
                                       .arg(seed).arg(event).arg(rule, monkey.recent());
            QFAIL(qPrintable(report));
        }
    }
    qInfo("monkey: %llu events played; %s", qulonglong(events), qPrintable(monkey.coverage()));
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    tst_Monkey test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monkey.moc"
