/*
 * Drives the number-sum practice screen end to end through an app fixture, checking its widgets,
 * the in-memory counters in historyPs and pinshu, and what reached the config store. Each test
 * enters the screen as a player would, through the main window's tab and the setup menu's play
 * button, with deals drawn from a scripted or seeded random source. init builds a fresh fixture
 * for every test, and cleanup destroys it before unhooking and freeing the random source. Seconds
 * pass by invoking the screen's timer slot directly, and verdict displays are ended through a
 * helper, so only the double-tap test waits on real time.
 */
#include "tests/numbersum/screens/PinshuScreens.h"
#include "tests/p24/engine/ScriptedRandom.h"
#include "tests/support/ClearCountersBox.h"
#include "tests/support/FingerTaps.h"
#include "tests/support/TAppFixture.h"
#include "tests/support/ErrorBoxes.h"

#include "p24setupFrame.h"
#include "MainFrame.h"
#include "MessageBoxFrame.h"
#include "MultiColorLabel.h"
#include "SkinCheckBox.h"
#include "SkinListBox.h"
#include "SkinPageControl.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <memory>

using namespace PinshuScreens;

namespace {
// The answer lines listed for the scripted level-3 deal. QStringList comparison is ordered, so the
// listing order is part of what the answer tests check.
const QStringList kLevel3Answers = {"5+12+3", "12+8", "5+7+8", "3+9+8"};

// Each call of the timer slot stands for one elapsed second. For example, tick(screen, 5) followed
// by a solve books 5 seconds, which is what the verdict-display test asserts.
void tick(TPlayPinshuFrame *screen, int seconds)
{
    // The slot is called by name through the meta-object system, so TimerTimeTimer must stay an
    // invokable slot under that exact name.
    for (int i = 0; i < seconds; ++i)
        QMetaObject::invokeMethod(screen, "TimerTimeTimer");
}

// Taps 12 and 8: a right answer to the scripted level-3 deal.
void solve(TFramePinshu *board)
{
    tap(board->card2);
    tap(board->card6);
    // Image index 0 is the right-answer picture. A wrong sum shows 1, and -1 means no verdict is
    // on the board.
    QCOMPARE(board->imgResult->imageIndex(), 0);
}

// Reads the dealt count as text from row 1 of lbHistory. Shown values can lag historyPs during a
// verdict display, so tests compare both.
QString shownCount(TPlayPinshuFrame *screen) { return screen->lbHistory->item(1).text(); }
// Reads the right-answer count as text from row 3 of the same list.
QString shownRight(TPlayPinshuFrame *screen) { return screen->lbHistory->item(3).text(); }

// Row values for the refused-write test, and for the tick test on the next line.
enum class TWhenRefused { Solve, Confirm, Clearing };
enum class TAfterTick { DisplayEnds, NewPuzzle, WindowClosed };
} // namespace
// Declaring these metatypes lets QTest::addColumn and QFETCH carry the enums. The macro has to be
// used at global scope, which is why it sits after the anonymous namespace closes.
Q_DECLARE_METATYPE(TWhenRefused)
Q_DECLARE_METATYPE(TAfterTick)

class TestPinshuPractice : public QObject {
    Q_OBJECT

private slots:
    // Gives every test its own app fixture, so no screen, counter or config file carries over
    // between tests.
    void init();
    void cleanup();

    // The test slots run in declaration order. Each _data slot feeds the rows of the test with the
    // same name.
    void dadaMenuOpensTheScreenAndEveryVisitDeals();
    void everyDealCountsButOnlySolvesStoreTheCounters();
    void secondsCountOnlyWhilePlayingTheSolvedPuzzle();
    void aSecondTapDuringTheVerdictDisplay_data();
    void aSecondTapDuringTheVerdictDisplay();
    void answersThenBackLeaveThePuzzleClosed();
    void confirmStoresTheSettingsAndDeals_data();
    void confirmStoresTheSettingsAndDeals();
    void aLevelTappedWithoutConfirmIsKeptUnsaved_data();
    void aLevelTappedWithoutConfirmIsKeptUnsaved();
    void clearingTheCountersAsksFirst_data();
    void clearingTheCountersAsksFirst();
    void everyVisitStartsPlayingOnOneBoard_data();
    void everyVisitStartsPlayingOnOneBoard();
    void storeIsReadOnlyWhenTheScreenIsCreated();
    void aTickedSolveIsStoredAtTheTick_data();
    void aTickedSolveIsStoredAtTheTick();
    void aRefusedWriteIsShownAndPlayGoesOn_data();
    void aRefusedWriteIsShownAndPlayGoesOn();
    void storedLevelOutsideTheTableChangesNothing();
    void aQuickSecondTapOnAClosingButtonMissesTheBoard_data();
    void aQuickSecondTapOnAClosingButtonMissesTheBoard();

private:
    // Returns the practice screen after navigating to it, or nullptr when the main frame's menu is
    // not a setup frame.
    TPlayPinshuFrame *enter();
    // Installs a scripted source that repeats the level-3 deal. The count must cover every deal
    // the test triggers.
    void scriptDeals(int deals);

    // Owns the random source. The screen holds only the raw pointer passed to
    // setPinshuRandomSource.
    std::unique_ptr<TAppFixture> FApp;
    std::unique_ptr<TRandomSource> FRandom;
};

void TestPinshuPractice::init() { FApp = std::make_unique<TAppFixture>(); }

void TestPinshuPractice::cleanup()
{
    // The fixture and its screens go first, then the global hook is cleared, and only then is the
    // source freed. In this order, no screen is left holding a pointer to a freed source.
    FApp.reset();
    setPinshuRandomSource(nullptr);
    FRandom.reset();
}

void TestPinshuPractice::scriptDeals(int deals)
{
    // One deal is needed per visit, per new-puzzle tap, per confirm, and per automatic next
    // puzzle. For example, the counting test needs four: entry, new puzzle, confirm and auto-next.
    FRandom = std::make_unique<TScriptedRandom>(repeated(level3Deal(), deals));
    setPinshuRandomSource(FRandom.get());
}

// Chooses the "dada" tab and taps 自己练习, as a player does.
TPlayPinshuFrame *TestPinshuPractice::enter()
{
    FrameMain->pcMain->setActivePage(FrameMain->tsPingshu);
    // The menu is looked up after switching pages, because matchMenu depends on the active page.
    auto *menu = qobject_cast<TFrameP24setup *>(FrameMain->matchMenu());
    if (!menu)
        return nullptr;
    tap(menu->btnPlay);
    // This is a single global screen, so every visit returns the same object; only its board is
    // rebuilt.
    return PlayPinshuFrame;
}

void TestPinshuPractice::dadaMenuOpensTheScreenAndEveryVisitDeals()
{
    // Two deals, one for each visit.
    scriptDeals(2);
    TPlayPinshuFrame *screen = enter();
    QVERIFY(screen);
    QCOMPARE(FApp->window().currentFrame(), screen);
    QVERIFY(screen->board()->isVisible());
    QVERIFY(screen->pnlP24->isAncestorOf(screen->board()));
    // The scripted deal's target sum is 20.
    QCOMPARE(screen->board()->pnlSum->caption(), QStringLiteral("20"));
    QVERIFY(pinshu->canplay);
    QVERIFY(screen->TimerTime->isEnabled());
    QCOMPARE(shownCount(screen), QStringLiteral("1"));

    tap(screen->btnBack);
    QCOMPARE(FApp->window().currentFrame(), FrameMain.data());
    // Back always lands on the 24-point tab, not on the tab the player came from.
    QCOMPARE(FrameMain->pcMain->activePage(), FrameMain->ts24);
    // The board is destroyed on leaving, so the next visit must build a new one.
    QVERIFY(!screen->board());

    QCOMPARE(enter(), screen); // the same screen, a new board, one more deal
    QVERIFY(screen->board());
    QCOMPARE(shownCount(screen), QStringLiteral("2"));
    QCOMPARE(historyPs->count, 2);
}

void TestPinshuPractice::everyDealCountsButOnlySolvesStoreTheCounters()
{
    // Four deals: the entry, the new-puzzle tap, the confirm, and the automatic next puzzle after
    // the solve.
    scriptDeals(4);
    TPlayPinshuFrame *screen = enter();
    tap(screen->btnPlayNew);
    tap(screen->btnSetup);
    tap(screen->btnSetupOK);
    // Entry, new puzzle and confirm each count one deal, giving 3.
    QCOMPARE(historyPs->count, 3);
    QCOMPARE(shownCount(screen), QStringLiteral("3"));
    // Deals alone store nothing. The counters reach the config file only with a solve.
    QVERIFY(!FApp->configBytes().contains("psCount"));

    // Auto-next is set on the engine directly, so the settings panel needs no extra deal.
    pinshu->AutoNext = true;
    solve(screen->board());
    endVerdictDisplay(screen->board());
    // Stored with the solve, before the automatic next puzzle was dealt and counted.
    const THistory24 stored = storedCounters();
    QCOMPARE(stored.count, 3);
    QCOMPARE(stored.right, 1);
    QCOMPARE(historyPs->count, 4);
    QCOMPARE(shownCount(screen), QStringLiteral("4"));
    QCOMPARE(shownRight(screen), QStringLiteral("1"));
    QVERIFY(pinshu->canplay);
    // A fresh board follows the automatic deal, so the card tapped in the solve is no longer
    // pushed.
    QVERIFY(!screen->board()->card2->isPushed());
    QVERIFY(screen->TimerTime->isEnabled());
}

void TestPinshuPractice::secondsCountOnlyWhilePlayingTheSolvedPuzzle()
{
    scriptDeals(2);
    TPlayPinshuFrame *screen = enter();
    TFramePinshu *board = screen->board();
    // Two seconds on the clock. Opening the settings stops it and cancelling restarts it, without
    // dealing again.
    tick(screen, 2);
    tap(screen->btnSetup);
    QVERIFY(!screen->TimerTime->isEnabled());
    tap(screen->btnSetupCancel);
    QVERIFY(screen->TimerTime->isEnabled());
    tick(screen, 1);
    // Twelve plus nine passes twenty, so this tap pair is a wrong answer.
    tap(board->card2);
    tap(board->card5); // wrong: the seconds run on
    QVERIFY(screen->TimerTime->isEnabled());
    tick(screen, 1);
    endVerdictDisplay(board);
    // The clock reads 2 + 1 + 1 = 4, because the wrong verdict did not stop it.
    QCOMPARE(screen->lbTime->item(1).text(), QStringLiteral("4"));

    solve(board);
    // Only a right answer stops the clock.
    QVERIFY(!screen->TimerTime->isEnabled());
    endVerdictDisplay(board);
    // The solve books all 4 seconds spent on this puzzle, the wrong try included.
    QCOMPARE(historyPs->seconds, 4);
    QCOMPARE(storedCounters().seconds, 4);

    tap(screen->btnPlayNew);
    // A new puzzle resets the per-puzzle seconds while the running total stays at 4.
    QCOMPARE(historyPs->thisSeconds, 0);
    QCOMPARE(screen->lbTime->item(1).text(), QStringLiteral("4")); // until the first tick
    tick(screen, 1);
    QCOMPARE(screen->lbTime->item(1).text(), QStringLiteral("1"));
    QCOMPARE(historyPs->seconds, 4);
}

namespace {
// Row values for the verdict-display test. Declared in their own anonymous namespace next to their
// only user.
enum class TVerdict { Right, Wrong };
enum class TSecondTap { NewPuzzle, EnterKey, Answers, SettingsOtherLevelCancel, BackButton, BackKey };
} // namespace
Q_DECLARE_METATYPE(TVerdict)
Q_DECLARE_METATYPE(TSecondTap)

void TestPinshuPractice::aSecondTapDuringTheVerdictDisplay_data()
{
    QTest::addColumn<TVerdict>("verdict");
    QTest::addColumn<TSecondTap>("secondTap");
    QTest::addColumn<bool>("autoNext");
    QTest::addColumn<int>("dealt");       // puzzles dealt, the first one included
    QTest::addColumn<bool>("leftOpen");   // the puzzle on the board takes taps afterwards

    // Describes each second tap: how many deals it leads to after a right answer, and whether the
    // puzzle stays open after a right or a wrong one.
    const struct {
        const char *name;
        TSecondTap tap;
        int dealtAfterRight;
        bool openAfterRight;
        bool openAfterWrong;
    } taps[] = {
        {"new puzzle", TSecondTap::NewPuzzle, 2, true, true},
        {"Enter", TSecondTap::EnterKey, 2, true, true},
        {"answers", TSecondTap::Answers, 1, false, false},
        {"settings, other level, cancel", TSecondTap::SettingsOtherLevelCancel, 1, false, true},
        {"back button", TSecondTap::BackButton, 1, false, false},
        {"back key", TSecondTap::BackKey, 1, false, true}, // the display ends off screen
    };
    // Six taps, two auto-next settings and two verdicts give 24 rows.
    for (const auto &tap : taps) {
        for (bool autoNext : {false, true}) {
            const char *next = autoNext ? ", auto-next" : "";
            QTest::addRow("right, %s%s", tap.name, next)
                << TVerdict::Right << tap.tap << autoNext << tap.dealtAfterRight
                << tap.openAfterRight;
            QTest::addRow("wrong, %s%s", tap.name, next)
                << TVerdict::Wrong << tap.tap << autoNext
                << (tap.tap == TSecondTap::NewPuzzle || tap.tap == TSecondTap::EnterKey ? 2 : 1)
                << tap.openAfterWrong;
        }
    }
}

// A second tap inside the 800 ms verdict display: the display ends with it (no verdict over the
// next puzzle), one tap deals once, a ticked solve is counted and stored exactly once however
// the child goes on, the board keeps the dealt puzzle's cards, and a peeked puzzle stays shut.
void TestPinshuPractice::aSecondTapDuringTheVerdictDisplay()
{
    QFETCH(TVerdict, verdict);
    QFETCH(TSecondTap, secondTap);
    QFETCH(bool, autoNext);
    QFETCH(int, dealt);
    QFETCH(bool, leftOpen);

    // Three deals, which cover the entry plus at most one more deal per row.
    scriptDeals(3);
    TPlayPinshuFrame *screen = enter();
    // A QPointer is used because leaving with 退出 destroys the board, and the pointer then reads
    // null.
    QPointer<TFramePinshu> board = screen->board();
    pinshu->AutoNext = autoNext;
    // Five seconds, so a right answer must book exactly 5.
    tick(screen, 5);
    if (verdict == TVerdict::Right) {
        solve(board);
    } else {
        tap(board->card2);
        tap(board->card5); // 12 + 9 passes 20
        // Index 1 is the wrong-answer picture.
        QCOMPARE(board->imgResult->imageIndex(), 1);
    }

    switch (secondTap) {
    case TSecondTap::NewPuzzle:
        tap(screen->btnPlayNew);
        break;
    case TSecondTap::EnterKey:
        QTest::keyClick(&FApp->window(), Qt::Key_Return);
        break;
    case TSecondTap::Answers:
        tap(screen->btnShowAnswer);
        // Opening the answers has already stopped the verdict display's timer.
        QVERIFY(!board->TimerShowResult->isEnabled());
        tap(screen->btnShowAnswer); // 看好了
        break;
    case TSecondTap::SettingsOtherLevelCancel:
        tap(screen->btnSetup);
        tap(screen->btnDifficulty1); // four cards, for the next deal only
        // Tapping a level in the settings likewise stops the display.
        QVERIFY(!board->TimerShowResult->isEnabled());
        tap(screen->btnSetupCancel);
        break;
    case TSecondTap::BackButton:
        tap(screen->btnBack);
        break;
    case TSecondTap::BackKey:
        QTest::keyClick(&FApp->window(), Qt::Key_Escape);
        break;
    }
    // Whatever display still runs (only the back key leaves one behind) ends now.
    if (board && board->TimerShowResult->isEnabled())
        endVerdictDisplay(board);

    // For example, a right answer gives solved = 1, so right is 1 both in memory and in the store,
    // and seconds is 5. A wrong answer gives 0 for all three.
    const int solved = verdict == TVerdict::Right ? 1 : 0;
    QCOMPARE(historyPs->right, solved);
    QCOMPARE(storedCounters().right, solved);
    QCOMPARE(historyPs->seconds, 5 * solved);
    QCOMPARE(historyPs->count, dealt);
    if (!board)
        return; // left with 退出: the board is gone
    // No verdict picture is left over the board.
    QCOMPARE(board->imgResult->imageIndex(), -1);
    // An empty mismatch report means the board still shows the dealt puzzle's cards.
    QCOMPARE(boardMismatch(*board), QString());
    // The canplay flag is what opens or shuts the puzzle to taps.
    QCOMPARE(pinshu->canplay, leftOpen);
    // The mask check only applies to a closed puzzle on the screen that is still shown.
    if (leftOpen || FApp->window().currentFrame() != screen)
        return;
    // A closed puzzle stays closed: a finger on its cards meets the mask.
    const int picked = selectedSum();
    QWidget &window = FApp->window();
    // Maps the middle of card1 into window coordinates, so childAt finds whatever widget lies on
    // top there.
    const QPoint onCard = board->card1->mapTo(&window, board->card1->rect().center());
    QWidget *top = window.childAt(onCard);
    // Something other than the card covers that spot.
    QVERIFY(top && top != board->card1);
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(&window, onCard));
    // The click reached no card, so nothing was picked.
    QCOMPARE(selectedSum(), picked);
    QCOMPARE(historyPs->right, solved);
}

void TestPinshuPractice::answersThenBackLeaveThePuzzleClosed()
{
    scriptDeals(2);
    TPlayPinshuFrame *screen = enter();
    for (int look = 0; look < 2; ++look) { // a second look lists the answers once again
        tap(screen->btnShowAnswer);
        QCOMPARE(screen->btnShowAnswer->text(), QStringLiteral("看好了"));
        QCOMPARE(screen->lboxAnswer->lines(), kLevel3Answers);
        QVERIFY(screen->pnlAnswer->isVisible());
        QVERIFY(!screen->board()->isVisible());
        // While the answers are shown, dealing and settings are blocked, the clock stops and the
        // puzzle is shut.
        QVERIFY(!screen->pnlPlayNew->isEnabled() && !screen->btnPlayNew->isEnabled());
        QVERIFY(!screen->pnlSetup->isEnabled());
        QVERIFY(!screen->TimerTime->isEnabled());
        QVERIFY(!pinshu->canplay);

        tap(screen->btnShowAnswer);
        QCOMPARE(screen->btnShowAnswer->text(), QStringLiteral("看答案"));
        QVERIFY(!screen->pnlAnswer->isVisible());
        QVERIFY(screen->board()->isVisible());
        QVERIFY(screen->pnlPlayNew->isEnabled() && screen->pnlSetup->isEnabled());
        // Closing the answers shows the board again, but the peeked puzzle stays shut and untimed.
        QVERIFY(!pinshu->canplay);
        QVERIFY(!screen->TimerTime->isEnabled());
    }
    // Peeking neither deals nor counts as a right answer.
    QCOMPARE(historyPs->count, 1);
    QCOMPARE(historyPs->right, 0);

    tap(screen->btnPlayNew);
    // Only a new deal reopens play and restarts the clock.
    QVERIFY(pinshu->canplay);
    QVERIFY(screen->TimerTime->isEnabled());
}

void TestPinshuPractice::confirmStoresTheSettingsAndDeals_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<int>("cards");
    QTest::newRow("unchanged settings") << false << 6;
    QTest::newRow("level 1, automatic next, no sound") << true << 4;
}

void TestPinshuPractice::confirmStoresTheSettingsAndDeals()
{
    QFETCH(bool, change);
    QFETCH(int, cards);
    // A seeded source is used because the deal after confirm may be at level 1, which the scripted
    // level-3 draws would not fit.
    FRandom = std::make_unique<TSeededRandom>(11u);
    setPinshuRandomSource(FRandom.get());
    TPlayPinshuFrame *screen = enter();

    tap(screen->btnSetup);
    QVERIFY(screen->pnlMainSetup->isVisible());
    // A fresh store starts at level 3 with voice on.
    QVERIFY(screen->btnDifficulty3->isPushed());
    QVERIFY(screen->chkVoice->isChecked());
    // The play and answer panels are disabled while the settings are open.
    QVERIFY(!screen->pnlPlayNew->isEnabled() && !screen->pnlShowAnswer->isEnabled());
    if (change) {
        tap(screen->btnDifficulty1);
        tap(screen->chkAutoNext);
        tap(screen->chkVoice);
        QVERIFY(!screen->btnDifficulty3->isPushed());
    }
    tap(screen->btnSetupOK);

    const TSetupPs stored = readSetupPs(history24->hisFile);
    // The fields are level, voice and auto-next, as the store test's {2, false, true} check of
    // voice off and auto-next on shows. The change row turns auto-next on and voice off.
    QCOMPARE(stored, (change ? TSetupPs{1, false, true} : TSetupPs{3, true, false}));
    QCOMPARE(pinshu->CardNum(), cards);
    // With four cards, the fifth card slot is empty.
    QCOMPARE(screen->board()->card5->text().isEmpty(), cards == 4);
    // Entry plus the confirm's deal gives a count of 2.
    QCOMPARE(historyPs->count, 2);
    QVERIFY(!screen->pnlMainSetup->isVisible());
    QVERIFY(screen->board()->isVisible());
    QVERIFY(screen->pnlPlayNew->isEnabled() && screen->pnlShowAnswer->isEnabled());
    QVERIFY(pinshu->canplay);
    QVERIFY(screen->TimerTime->isEnabled());
}

void TestPinshuPractice::aLevelTappedWithoutConfirmIsKeptUnsaved_data()
{
    QTest::addColumn<QString>("closer");
    QTest::newRow("取 消") << QStringLiteral("btnSetupCancel");
    QTest::newRow("设置 again") << QStringLiteral("btnSetup");
    // An empty name stands for the back key.
    QTest::newRow("back key") << QString();
    QTest::newRow("退出") << QStringLiteral("btnBack");
}

// However the settings close, a tapped level stays in force, unsaved, and the next deal uses it;
// the puzzle on the board keeps the cards, the sum and the answers it was dealt with.
void TestPinshuPractice::aLevelTappedWithoutConfirmIsKeptUnsaved()
{
    QFETCH(QString, closer);
    // A level-3 deal, then a level-1 deal: cards 9 8 2 4, target 9 + 8.
    std::vector<int> draws = level3Deal();
    draws.insert(draws.end(), {8, 7, 1, 3, 0, 0, 1});
    FRandom = std::make_unique<TScriptedRandom>(draws);
    setPinshuRandomSource(FRandom.get());
    TPlayPinshuFrame *screen = enter();
    tap(screen->btnSetup);
    tap(screen->btnDifficulty1);
    tap(screen->chkAutoNext);
    // Both the back key and 退出 leave the screen, not just the settings.
    const bool leaves = closer.isEmpty() || closer == QStringLiteral("btnBack");
    if (closer.isEmpty())
        QTest::keyClick(&FApp->window(), Qt::Key_Escape);
    else
        tap(screen->findChild<TSkinButton *>(closer));

    QCOMPARE(pinshu->difficulty, 1);
    QVERIFY(screen->btnDifficulty1->isPushed() && !screen->btnDifficulty3->isPushed());
    QVERIFY(!pinshu->AutoNext); // the check box's change is dropped
    // No setting is stored; leaving the screen books only the practice day.
    QVERIFY(!FApp->configBytes().contains("[setup]"));
    // Closing the settings deals nothing, so only the entry deal is counted.
    QCOMPARE(historyPs->count, 1);
    if (leaves) {
        QCOMPARE(FApp->window().currentFrame(), FrameMain.data());
        // Coming back deals the level-1 puzzle.
        QCOMPARE(enter(), screen);
    } else {
        QVERIFY(!screen->pnlMainSetup->isVisible());
        TFramePinshu *board = screen->board();
        QCOMPARE(boardMismatch(*board), QString());
        // The board still holds the level-3 puzzle with six cards, even though the level is now 1.
        QCOMPARE(pinshu->CardNum(), 6);
        tap(board->card6);
        // Card 6 of the level-3 deal is 8.
        QCOMPARE(selectedSum(), 8);
        tap(screen->btnShowAnswer);
        QCOMPARE(screen->lboxAnswer->lines(), kLevel3Answers);
        tap(screen->btnShowAnswer);
        tap(screen->btnSetup);
        // The auto-next change was dropped, while the level tap stayed.
        QVERIFY(!screen->chkAutoNext->isChecked());
        QVERIFY(screen->btnDifficulty1->isPushed());
        tap(screen->btnSetupCancel);
        tap(screen->btnPlayNew);
    }
    // Entry plus one level-1 deal gives 2, whichever closer was used.
    QCOMPARE(historyPs->count, 2);
    QCOMPARE(pinshu->CardNum(), 4);
    QCOMPARE(pinshu->MaxNum(), 9);
    QCOMPARE(screen->board()->pnlSum->caption(), QStringLiteral("17"));
    QCOMPARE(boardMismatch(*screen->board()), QString());
    // Every scripted draw was used, so the second deal really drew the level-1 draws.
    QVERIFY(static_cast<TScriptedRandom &>(*FRandom).allUsed());
    QVERIFY(!FApp->configBytes().contains("[setup]"));
}

void TestPinshuPractice::clearingTheCountersAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("yes") << QStringLiteral("是");
    QTest::newRow("keep them") << QStringLiteral("不要清除");
}

void TestPinshuPractice::clearingTheCountersAsksFirst()
{
    QFETCH(QString, answer);
    scriptDeals(1);
    TPlayPinshuFrame *screen = enter();
    // Three seconds, so the kept counters show seconds 3.
    tick(screen, 3);
    solve(screen->board());
    endVerdictDisplay(screen->board());
    // Snapshot of the config file, used to prove that declining changes no byte.
    const QByteArray before = FApp->configBytes();

    // Button index 0 answers 是, and 1 keeps the counters.
    answerClearCountersBox(*FApp, screen, answer == QStringLiteral("是") ? 0 : 1);
    // The box helper reports its own failures, and returning stops the checks below from piling up
    // on top of them.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(FApp->window().currentFrame(), screen);
    // The box returns to the open settings panel, not to the board.
    QVERIFY(screen->pnlMainSetup->isVisible());
    const bool cleared = answer == QStringLiteral("是");
    QCOMPARE(shownCount(screen), cleared ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(shownRight(screen), cleared ? QStringLiteral("0") : QStringLiteral("1"));
    const THistory24 stored = storedCounters();
    QCOMPARE(stored.count, cleared ? 0 : 1);
    QCOMPARE(stored.right, cleared ? 0 : 1);
    QCOMPARE(stored.seconds, cleared ? 0 : 3);
    if (!cleared)
        QCOMPARE(FApp->configBytes(), before);
    // Clearing leaves the current puzzle's own seconds alone.
    QCOMPARE(historyPs->thisSeconds, 3);
}

void TestPinshuPractice::everyVisitStartsPlayingOnOneBoard_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("backKey");
    QTest::newRow("answers open, 退出") << QStringLiteral("btnShowAnswer") << false;
    QTest::newRow("answers open, back key") << QStringLiteral("btnShowAnswer") << true;
    QTest::newRow("settings open, back key") << QStringLiteral("btnSetup") << true;
}

void TestPinshuPractice::everyVisitStartsPlayingOnOneBoard()
{
    QFETCH(QString, panel);
    QFETCH(bool, backKey);
    scriptDeals(2);
    TPlayPinshuFrame *screen = enter();
    // The panel is opened by the button's object name from the row.
    tap(screen->findChild<TSkinButton *>(panel));
    if (backKey)
        QTest::keyClick(&FApp->window(), Qt::Key_Escape);
    else
        tap(screen->btnBack);
    QCOMPARE(FApp->window().currentFrame(), FrameMain.data());

    QCOMPARE(enter(), screen);
    // Exactly one board is left under pnlP24, so the revisit did not stack a second board on the
    // old one.
    QCOMPARE(screen->pnlP24->findChildren<TFramePinshu *>().size(), 1);
    QVERIFY(screen->board()->isVisible());
    QVERIFY(!screen->pnlAnswer->isVisible() && !screen->pnlMainSetup->isVisible());
    QVERIFY(screen->pnlPlayNew->isEnabled());
    QVERIFY(screen->pnlShowAnswer->isEnabled());
    QVERIFY(screen->pnlSetup->isEnabled());
    QCOMPARE(screen->btnShowAnswer->text(), QStringLiteral("看答案"));
    QVERIFY(pinshu->canplay);
    QVERIFY(screen->TimerTime->isEnabled());
}

void TestPinshuPractice::storeIsReadOnlyWhenTheScreenIsCreated()
{
    // Level 2, voice off and auto-next on are stored before the screen first reads the store.
    writeSetupPs(history24->hisFile, TSetupPs{2, false, true});
    // The stored counters are count 5, right 2 and seconds 40.
    saveHistory(history24->hisFile, "ps", 5, 2, 40);
    FRandom = std::make_unique<TSeededRandom>(3u);
    setPinshuRandomSource(FRandom.get());
    TPlayPinshuFrame *screen = enter();
    QCOMPARE(pinshu->CardNum(), 5);
    QVERIFY(screen->btnDifficulty2->isPushed());
    QVERIFY(!pinshu->isPlayVoice && pinshu->AutoNext);
    // Shows 6 because the entry deal adds one to the stored 5.
    QCOMPARE(shownCount(screen), QStringLiteral("6"));
    QCOMPARE(shownRight(screen), QStringLiteral("2"));
    QCOMPARE(historyPs->seconds, 40);

    writeSetupPs(history24->hisFile, TSetupPs{4, true, false});
    // Rewrites the store after the screen has already read it.
    saveHistory(history24->hisFile, "ps", 50, 20, 400);
    tap(screen->btnBack);
    enter();
    QCOMPARE(pinshu->CardNum(), 5);
    // The second visit ignores the rewrite: it shows 7, one more than 6, and still plays five
    // cards.
    QCOMPARE(shownCount(screen), QStringLiteral("7"));
    QCOMPARE(historyPs->seconds, 40);
}

void TestPinshuPractice::storedLevelOutsideTheTableChangesNothing()
{
    // Level 7 matches none of the four level buttons.
    writeSetupPs(history24->hisFile, TSetupPs{7, true, false});
    scriptDeals(2);
    TPlayPinshuFrame *screen = enter();
    for (TSkinButton *level : {screen->btnDifficulty1, screen->btnDifficulty2,
                               screen->btnDifficulty3, screen->btnDifficulty4})
        QVERIFY(!level->isPushed());
    // The board plays six cards up to 12, which are the level-3 values that the scripted deals
    // fit.
    QCOMPARE(pinshu->CardNum(), 6);
    QCOMPARE(pinshu->MaxNum(), 12);
    tap(screen->btnSetup);
    tap(screen->btnSetupOK);
    // Confirming unchanged settings writes back the stored 7 rather than some default.
    QCOMPARE(readSetupPs(history24->hisFile).difficulty, 7);
}

void TestPinshuPractice::aTickedSolveIsStoredAtTheTick_data()
{
    QTest::addColumn<TAfterTick>("after");
    QTest::newRow("the display ends") << TAfterTick::DisplayEnds;
    QTest::newRow("换 牌 within the display") << TAfterTick::NewPuzzle;
    QTest::newRow("the window closed within the display") << TAfterTick::WindowClosed;
}

// The solve, its seconds and the puzzles dealt are in the store from the tick on, whatever
// follows within the 800 ms, and never counted twice.
void TestPinshuPractice::aTickedSolveIsStoredAtTheTick()
{
    QFETCH(TAfterTick, after);
    scriptDeals(2);
    TPlayPinshuFrame *screen = enter();
    // Four seconds, so the store must hold 4.
    tick(screen, 4);
    solve(screen->board());
    QCOMPARE(shownRight(screen), QStringLiteral("0")); // shown once the display is over
    // The store already holds the solve at the tap, before the display ends.
    THistory24 stored = storedCounters();
    QCOMPARE(stored.count, 1);
    QCOMPARE(stored.right, 1);
    QCOMPARE(stored.seconds, 4);

    switch (after) {
    case TAfterTick::DisplayEnds:
        endVerdictDisplay(screen->board());
        break;
    case TAfterTick::NewPuzzle:
        tap(screen->btnPlayNew);
        break;
    case TAfterTick::WindowClosed:
        // The window accepts closing during the display.
        QVERIFY(FApp->window().close());
        break;
    }
    stored = storedCounters();
    QCOMPARE(stored.right, 1);
    QCOMPARE(stored.seconds, 4);
    QCOMPARE(historyPs->right, 1);
    QCOMPARE(historyPs->seconds, 4);
    // After the window closes, its labels are not read.
    if (after != TAfterTick::WindowClosed)
        QCOMPARE(shownRight(screen), QStringLiteral("1"));
}

void TestPinshuPractice::aRefusedWriteIsShownAndPlayGoesOn_data()
{
    QTest::addColumn<TWhenRefused>("when");
    QTest::newRow("a solve") << TWhenRefused::Solve;
    QTest::newRow("确 定") << TWhenRefused::Confirm;
    QTest::newRow("clearing the records") << TWhenRefused::Clearing;
}

// A write the disk refuses is shown in the error box where it was called; the screen keeps its
// counters and the game goes on.
void TestPinshuPractice::aRefusedWriteIsShownAndPlayGoesOn()
{
    QFETCH(TWhenRefused, when);
    scriptDeals(3);
    TPlayPinshuFrame *screen = enter();
    tick(screen, 2);
    // Clearing needs stored counters to clear, hence a solve and a new puzzle first.
    if (when == TWhenRefused::Clearing) {
        solve(screen->board());
        tap(screen->btnPlayNew);
    }
    // A folder in place of Config.ini refuses every write.
    QFile::remove(FApp->programFile(QStringLiteral("Config.ini")));
    // The folder creation has to succeed, or no write would be refused.
    QVERIFY(QDir(FApp->programFile({})).mkdir(QStringLiteral("Config.ini")));

    QString count;
    QString right;
    switch (when) {
    case TWhenRefused::Solve:
        solve(screen->board());
        // A refused write does not keep the solve from stopping the clock.
        QVERIFY(!screen->TimerTime->isEnabled());
        count = QStringLiteral("1");
        right = QStringLiteral("1");
        break;
    case TWhenRefused::Confirm:
        tap(screen->btnSetup);
        tap(screen->chkAutoNext);
        tap(screen->btnSetupOK);
        QVERIFY(!screen->pnlMainSetup->isVisible()); // closed, and the next puzzle dealt
        QVERIFY(pinshu->AutoNext);
        QVERIFY(pinshu->canplay);
        // Entry plus the confirm's deal gives 2.
        count = QStringLiteral("2");
        right = QStringLiteral("0");
        break;
    case TWhenRefused::Clearing: {
        tap(screen->btnSetup);
        tap(screen->btnClearHistory);
        auto *box = qobject_cast<TMessageBoxFrame *>(FApp->window().currentFrame());
        QVERIFY(box);
        tap(box->findChild<TSkinButton *>(QStringLiteral("btnBox0"))); // 是
        QCOMPARE(FApp->window().currentFrame(), screen);
        // The in-memory counters are cleared even though the store kept its old values.
        count = QStringLiteral("0");
        right = QStringLiteral("0");
        break;
    }
    }
    // Exactly one error box, naming the path that could not be written.
    QCOMPARE(shownErrors(), QStringList{QStringLiteral("无法保存到 %1：那里有一个同名的文件夹。")
                                              .arg(FApp->programFile("Config.ini"))});
    // Closes whatever panel or display the refused action left open, before reading the labels.
    if (screen->pnlMainSetup->isVisible())
        tap(screen->btnSetupCancel);
    if (screen->board()->TimerShowResult->isEnabled())
        endVerdictDisplay(screen->board());
    QCOMPARE(shownCount(screen), count);
    QCOMPARE(shownRight(screen), right);
    QCOMPARE(QString::number(historyPs->count), count);
    QCOMPARE(QString::number(historyPs->right), right);

    // Play goes on: a new puzzle is dealt, counted and taken.
    tap(screen->btnPlayNew);
    // The new deal is counted on top of the shown count, for example "1" becomes "2".
    QCOMPARE(shownCount(screen), QString::number(count.toInt() + 1));
    QVERIFY(pinshu->canplay);
    tap(screen->board()->card1);
    QVERIFY(screen->board()->card1->isPushed());
}

void TestPinshuPractice::aQuickSecondTapOnAClosingButtonMissesTheBoard_data()
{
    QTest::addColumn<QString>("closer");
    QTest::newRow("取 消") << "btnSetupCancel";
    QTest::newRow("确 定") << "btnSetupOK";
}

// Two quick taps on the button that closes the settings: the first closes them, the second
// lands where the board now is and goes nowhere. A tap elsewhere on the board acts at once, and
// one on the same spot once the moment of a double tap is over.
void TestPinshuPractice::aQuickSecondTapOnAClosingButtonMissesTheBoard()
{
    QFETCH(QString, closer);
    using namespace fingertest;
    // Three deals: entry, the closer's possible deal, and the later tap on the board.
    scriptDeals(3);
    TPlayPinshuFrame *screen = enter();
    QWidget *window = &FApp->window();
    tap(screen->btnSetup);
    const QPoint spot = middleOf(screen->findChild<TSkinButton *>(closer));

    tapAt(window, spot);
    QVERIFY(screen->pnlMainSetup->isHidden());
    TFramePinshu *board = screen->board();
    QVERIFY(board->isAncestorOf(window->childAt(spot))); // the board is where the button was
    // Counts presses that reach the board from here on.
    TPressCount pressesOnBoard(board);
    // Lands within the double-tap interval of the first tap, on the same spot.
    secondTapAt(window, spot);
    QCOMPARE(pressesOnBoard.count(), 0);
    // No card was picked by the swallowed tap.
    QCOMPARE(selectedSum(), 0);

    // A tap at a different spot is not taken as a double tap and acts at once.
    tapAt(window, middleOf(board->card1));
    QVERIFY(board->card1->isPushed());
    tap(board->card1); // released again

    // Waits past the platform's double-click interval plus a margin, so the next tap counts as a
    // fresh one.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    tapAt(window, spot);
    QVERIFY(pressesOnBoard.count() > 0);
}

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestPinshuPractice)
#include "tst_pinshu_practice.moc"
