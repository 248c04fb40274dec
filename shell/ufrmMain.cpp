#include "ufrmMain.h"

#include "FirstPaint.h"
#include "FullScreen.h"
#include "LoginFrame.h"
#include "MainFrame.h"
#include "PhoneSurface.h"
#include "SoundCues.h"
#include "TPracticeFrame.h"
#include "WindowEvents.h"

#include "EntryGuard.h"
#include "SkinFocus.h"
#include "SkinScreens.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>
#include <utility>

QPointer<TfrmMain> frmMain;

namespace {
int gSwitchDuration = 180;
} // namespace

void TfrmMain::setSwitchDuration(int ms) { gSwitchDuration = ms; }
int TfrmMain::switchDuration() { return gSwitchDuration; }

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tallyo"));
    setFixedSize(TPhoneSurface::kSize);
    FSurface = new TPhoneSurface(this);
    FSurface->setObjectName(QStringLiteral("surface"));
    FSurface->setGeometry(rect());
    // The filters made last see an event first: the sound cues see F11 as a first input
    // before full screen takes it.
    FFullScreen = new TFullScreen(this, FSurface);
    FSoundCues = new TSoundCues(this);
    FFirstPaint = new TFirstPaint(this);
    if (!frmMain)
        frmMain = this;
    qApp->installEventFilter(this); // sees the back key's presses
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing starts the program; restoring a minimised window changes nothing.
    if (FShownOnce || event->spontaneous())
        return;
    FShownOnce = true;
    guardEntry([this] { ShowFrame(FrameLogin); });
}

// Closing the window ends the program: what was played is booked on its day first.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    guardEntry([this] {
        TPracticeFrame::bookEveryDay();
        FSoundCues->release();
    });
    QWidget::closeEvent(event);
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FFullScreen->placeSurface();
}

QSize TfrmMain::surfaceSize() const { return FSurface->size(); }

void TfrmMain::setFullScreenMode(bool on) { FFullScreen->setOn(on); }
bool TfrmMain::fullScreenMode() const { return FFullScreen->isOn(); }
void TfrmMain::playVoice(const QString &mp3file) { FSoundCues->playVoice(mp3file); }
TCuePlayer *TfrmMain::cuePlayer() { return FSoundCues->player(); }

void TfrmMain::afterFirstPaint(std::function<void()> work)
{
    FFirstPaint->afterFirstPaint(std::move(work));
}

const TFrameHistory *TfrmMain::currentHistory() const
{
    return FHistory.isEmpty() ? nullptr : &FHistory.last();
}

QWidget *TfrmMain::currentFrame() const
{
    const TFrameHistory *entry = currentHistory();
    return entry ? entry->ToFrame.data() : nullptr;
}

void TfrmMain::showScreen(QWidget *screen, const QMetaObject *screenClass)
{
    const bool arriving = !screen->isVisible() || FBeingHidden.contains(screen);
    cancelHiding(screen); // showing again cancels a hide still in progress
    if (screen->parentWidget() != FSurface)
        screen->setParent(FSurface);
    // Message boxes keep their own geometry; every other screen fills the surface.
    if (!screen->property("keepsOwnGeometry").toBool()) {
        screen->setProperty("fillsWindow", true);
        screen->setGeometry(FSurface->rect());
    }
    if (screen->windowOpacity() == 0.0)
        screen->setWindowOpacity(1.0);
    // An opaque screen lets Qt skip painting what it covers, and move it by copying its pixels
    // as it slides in, instead of painting every picture of both screens each frame.
    if (!screen->testAttribute(Qt::WA_TranslucentBackground))
        screen->setAutoFillBackground(true);
    QPropertyAnimation *slide = revealScreen(screen, /*forward=*/true);
    FHistory.append(TFrameHistory{screen, screenClass, this});
    whenSettled(screen, slide, arriving);
}

void TfrmMain::whenSettled(QWidget *screen, QPropertyAnimation *slide, bool announced)
{
    QPointer<QWidget> guard(screen);
    if (announced)
        screenArriving(screen);
    const auto arrived = [this, guard, announced] {
        if (!guard || guard != currentFrame())
            return; // passed through on the way to another screen
        if (announced)
            screenArrived(guard);
        else
            focusArrival(guard);
    };
    if (slide)
        connect(slide, &QAbstractAnimation::finished, this, arrived);
    else // once the handler that shows it has filled it
        QMetaObject::invokeMethod(this, arrived, Qt::QueuedConnection);
}

bool TfrmMain::focusNextPrevChild(bool next)
{
    // A screen being hidden with the focus in it leaves the focus where it is: the screen that
    // arrives next takes it, and the control it remembers stays remembered.
    if (insideChangingScreen(QApplication::focusWidget()))
        return true;
    QWidget *front = currentFrame();
    if (!front || !front->isVisible())
        return QWidget::focusNextPrevChild(next);
    moveFocus(front, next);
    return true; // Tab never leaves the screen in front, nor types anything
}

// Brings `screen` to the front, sliding it in unless it is the very first screen. Returns the
// running slide, or none when the screen is in place at once.
QPropertyAnimation *TfrmMain::revealScreen(QWidget *screen, bool forward)
{
    const QRect home =
        screen->property("fillsWindow").toBool() ? FSurface->rect() : screen->geometry();
    {
        const TScreenChange change(screen);
        screen->show();
    }
    screen->raise();
    if (FHistory.isEmpty() || gSwitchDuration <= 0) {
        screen->move(home.topLeft());
        // once the screen is loaded
        QTimer::singleShot(0, FFullScreen, &TFullScreen::sampleMargins);
        return nullptr;
    }
    const int width = FSurface->width();
    auto *slide = new QPropertyAnimation(screen, "pos", screen);
    slide->setDuration(gSwitchDuration);
    slide->setStartValue(home.topLeft() + QPoint(forward ? width : -width, 0));
    slide->setEndValue(home.topLeft());
    slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(slide, &QAbstractAnimation::finished, FFullScreen, &TFullScreen::sampleMargins);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    FSlides.removeAll(nullptr);
    FSlides.append(slide);
    return slide;
}

bool TfrmMain::sliding() const
{
    return std::any_of(FSlides.begin(), FSlides.end(), [](const QPointer<QPropertyAnimation> &slide) {
        return slide && slide->state() == QAbstractAnimation::Running;
    });
}

void TfrmMain::HideFrame(QWidget *screen)
{
    if (!screen)
        screen = currentFrame();
    if (!screen || FBeingHidden.contains(screen))
        return;
    if (gSwitchDuration <= 0) {
        const TScreenChange change(screen);
        screen->hide();
        return;
    }
    // Keep the leaving screen under the arriving one until the slide has covered it; meanwhile
    // it takes no taps, so a quick second tap cannot act on a screen already left.
    FBeingHidden.insert(screen);
    screen->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPointer<QWidget> guard(screen);
    QTimer::singleShot(gSwitchDuration, this, guarded([this, guard] {
        if (guard)
            finishHiding(guard);
    }));
}

void TfrmMain::finishHiding(QWidget *screen)
{
    if (cancelHiding(screen)) {
        const TScreenChange change(screen);
        screen->hide();
    }
}

bool TfrmMain::cancelHiding(QWidget *screen)
{
    if (!FBeingHidden.remove(screen))
        return false;
    screen->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return true;
}

void TfrmMain::ReturnFrame()
{
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus(); // closes an on-screen keyboard
    if (FHistory.size() == 1) {
        FHistory.clear();
        return;
    }
    if (FHistory.size() < 2)
        return;
    QWidget *target = FHistory.at(FHistory.size() - 2).ToFrame;
    if (target && target == FReturningTo)
        return;
    QWidget *left = currentFrame();
    FHistory.removeLast();
    if (target) {
        // A screen only covered (by a message box) is back in front without arriving anew.
        const bool arriving = !target->isVisible() || FBeingHidden.contains(target);
        cancelHiding(target);
        QPropertyAnimation *slide = revealScreen(target, /*forward=*/false);
        if (slide) {
            FReturningTo = target;
            connect(slide, &QAbstractAnimation::finished, this, [this] { FReturningTo = nullptr; });
        }
        whenSettled(target, slide, arriving);
    }
    if (left && left != target)
        HideFrame(left);
}

bool TfrmMain::isBackKey(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back;
}

// Events are seen here on their way to the window's controls: the back key's presses, which
// the focused control may take, so that its release acts once per physical press; and taps,
// which go nowhere while screens slide.
bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (!goesToWindow(watched, this))
        return false;
    if (event->type() == QEvent::KeyPress && isBackKey(*static_cast<QKeyEvent *>(event)))
        FBackKeyPress.pressed(*static_cast<QKeyEvent *>(event));
    return swallowsTap(*event);
}

// A tap is taken whole: pressed during a slide, its moves and its release go nowhere too, even
// once the slide has ended; pressed before, it ends where it began.
bool TfrmMain::swallowsTap(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        FSwallowingTap = sliding();
        return FSwallowingTap;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        return FSwallowingTap;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return std::exchange(FSwallowingTap, false);
    default:
        return false;
    }
}

void TfrmMain::keyReleaseEvent(QKeyEvent *event)
{
    const bool backKey = isBackKey(*event);
    if (backKey && !FBackKeyPress.acts(*event)) {
        event->accept(); // a held key is one press: it went back once already, or will
        return;
    }
    QWidget *current = currentFrame();
    if (!backKey || !current || current == FrameMain || current == FrameLogin
        || canReturnByItself()) {
        event->ignore();
        return;
    }
    // Leaving a practice screen books its day.
    guardEntry([this] {
        HideFrame();
        ReturnFrame();
    });
    event->accept(); // consumed
}
