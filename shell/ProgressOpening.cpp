#include "ProgressOpening.h"

#include "ProgressFrame.h"
#include "TPracticeFrame.h"
#include "ufrmMain.h"

#include "EntryGuard.h"
#include "LabelRow.h"
#include "SkinTimer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// The clock the view stopped, and whether it ran.
struct TPausedClock {
    QPointer<TSkinTimer> clock;
    bool wasRunning = false;
};
TPausedClock gPaused;

// Carries the stopped clock on as it was once the view itself is hidden (not merely covered
// by the window going away).
class TClockResume : public QObject {
public:
    explicit TClockResume(QWidget *view) : QObject(view) { view->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Hide || event->spontaneous()
            || !static_cast<QWidget *>(watched)->isHidden())
            return false;
        if (gPaused.clock && gPaused.wasRunning)
            gPaused.clock->setEnabled(true);
        gPaused = {};
        return false;
    }
};

// The key P opens the view while its practice screen is in front (the key is watched
// application-wide, as the kit's keys are).
class TProgressKey : public QObject {
public:
    TProgressKey(TPracticeFrame *screen, TPracticeGame game)
        : QObject(screen), FScreen(screen), FGame(game)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_P || key->isAutoRepeat() || key->modifiers() != Qt::NoModifier
            || !frmMain || frmMain->currentFrame() != FScreen)
            return false;
        guardEntry([this] { openProgress(FGame); });
        return true;
    }

private:
    TPracticeFrame *FScreen;
    TPracticeGame FGame;
};

} // namespace

void openProgressOnTap(TPracticeFrame *screen)
{
    const TPracticeGame game = screen->practiceGame();
    QObject::connect(screen, &TPracticeFrame::countersTapped, screen,
                     guarded([game] { openProgress(game); }));
    new TProgressKey(screen, game);
}

void openProgress(TPracticeGame game)
{
    if (!frmMain)
        return;
    if (frmMain->currentFrame() == ProgressFrame && ProgressFrame)
        return;
    TSkinTimer *clock = nullptr;
    if (TPracticeFrame *screen = TPracticeFrame::screenOf(game))
        clock = screen->TimerTime;
    gPaused = {clock, clock && clock->isEnabled()};
    if (gPaused.clock)
        gPaused.clock->setEnabled(false);
    TProgressFrame *frame = frmMain->ShowFrame(ProgressFrame);
    static QPointer<TClockResume> resume; // goes with the view it watches
    if (!resume)
        resume = new TClockResume(frame);
    frame->showGame(game);
}
