#include "ufrmMain.h"

#include "CuePlayer.h"
#include "LoginFrame.h"
#include "MainFrame.h"
#include "uDM.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <utility>

QPointer<TfrmMain> frmMain;

namespace {
int gSwitchDuration = 180;

// The sound back end costs some 12 MB and a pause of 50 to 100 ms as it starts; a window nobody
// touches never needs it. It is made this long after the first tap or key press, once the
// screen that tap opens has slid in, and long before a solved hand asks for the first cue (a
// cue that comes sooner makes it at once).
constexpr int kSoundStartAfterFirstInputMs = 400;

constexpr QSize kSurfaceSize = TPhoneSurface::kSize;

QString &cueModuleFolder()
{
    static QString folder;
    return folder;
}
} // namespace

void TfrmMain::setSwitchDuration(int ms) { gSwitchDuration = ms; }
int TfrmMain::switchDuration() { return gSwitchDuration; }

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tallyo"));
    setFixedSize(kSurfaceSize);
    FMargins = new TSurfaceMargins(this);
    FSurface = new TPhoneSurface(this);
    FSurface->setObjectName(QStringLiteral("surface"));
    FSurface->setGeometry(rect());
    if (!frmMain)
        frmMain = this;
    qApp->installEventFilter(this); // sees the back key's presses
}

TfrmMain::~TfrmMain() { releaseCuePlayer(); }

void TfrmMain::setCueModuleFolder(const QString &folder) { cueModuleFolder() = folder; }

void TfrmMain::createCuePlayer()
{
    if (FSound == TSound::Made || FSound == TSound::None)
        return;
    const QString folder = cueModuleFolder().isEmpty()
                               ? cuePlayerModuleFolder(QCoreApplication::applicationDirPath())
                               : cueModuleFolder();
    FCuePlayer = loadCuePlayer(folder);
    FSound = FCuePlayer ? TSound::Made : TSound::None;
}

void TfrmMain::releaseCuePlayer()
{
    FSound = TSound::None;
    FCuePlayer.reset();
}

TCuePlayer *TfrmMain::cuePlayer()
{
    createCuePlayer();
    return FCuePlayer.get();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing starts the program; restoring a minimised window changes nothing.
    if (FShownOnce || event->spontaneous())
        return;
    FShownOnce = true;
    ShowFrame(FrameLogin);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    releaseCuePlayer();
    QWidget::closeEvent(event);
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeSurface();
}

QSize TfrmMain::surfaceSize() const { return FSurface->size(); }

// Near `centred`, the position that falls closest to a whole device pixel at `ratio`: a border
// inside a device pixel would share it between the surface and its margin, and a veil laid
// over the screen (the message box's) would darken it twice.
static int onDevicePixel(int centred, qreal ratio)
{
    constexpr int kReach = 4;
    int best = centred;
    qreal bestOffset = 1;
    for (int at : {0, -1, 1, -2, 2, -3, 3, -kReach, kReach}) {
        const qreal device = (centred + at) * ratio;
        const qreal offset = std::abs(device - std::round(device));
        if (centred + at >= 0 && offset < bestOffset - 1e-6) {
            best = centred + at;
            bestOffset = offset;
        }
    }
    return best;
}

void TfrmMain::placeSurface()
{
    QRect area(QPoint(), kSurfaceSize);
    if (FFullScreen) {
        const qreal ratio = devicePixelRatio();
        area.moveTopLeft(QPoint(onDevicePixel((width() - area.width()) / 2, ratio),
                                onDevicePixel((height() - area.height()) / 2, ratio)));
    } else {
        area = rect();
    }
    FSurface->setGeometry(area);
    FMargins->surround(FSurface);
}

void TfrmMain::sampleMargins()
{
    if (FMargins->isVisible())
        FMargins->sample();
}

void TfrmMain::setFullScreenMode(bool on)
{
    if (on == FFullScreen)
        return;
    FFullScreen = on;
    if (on) {
        FWindowGeometry = isVisible() ? geometry() : QRect();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QScreen *target = screen();
        FZoom.zoom(target, TScreenZoom::fittingRatio(*target, kSurfaceSize));
        showFullScreen();
        // Where no window manager does it. Through the window handle, as the widget's own
        // geometry would take the window out of full screen again.
        if (geometry() != target->geometry())
            windowHandle()->setGeometry(target->geometry());
    } else {
        FZoom.restore();
        showNormal();
        setFixedSize(kSurfaceSize);
        if (FWindowGeometry.isValid())
            setGeometry(FWindowGeometry);
    }
    placeSurface();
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
    revealScreen(screen, /*forward=*/true);
    FHistory.append(TFrameHistory{screen, screenClass, this});
}

// Brings `screen` to the front, sliding it in unless it is the very first screen. Returns the
// running slide, or none when the screen is in place at once.
QPropertyAnimation *TfrmMain::revealScreen(QWidget *screen, bool forward)
{
    const QRect home =
        screen->property("fillsWindow").toBool() ? FSurface->rect() : screen->geometry();
    screen->show();
    screen->raise();
    if (FHistory.isEmpty() || gSwitchDuration <= 0) {
        screen->move(home.topLeft());
        QTimer::singleShot(0, this, &TfrmMain::sampleMargins); // once the screen is loaded
        return nullptr;
    }
    const int width = FSurface->width();
    auto *slide = new QPropertyAnimation(screen, "pos", screen);
    slide->setDuration(gSwitchDuration);
    slide->setStartValue(home.topLeft() + QPoint(forward ? width : -width, 0));
    slide->setEndValue(home.topLeft());
    slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(slide, &QAbstractAnimation::finished, this, &TfrmMain::sampleMargins);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    return slide;
}

void TfrmMain::HideFrame(QWidget *screen)
{
    if (!screen)
        screen = currentFrame();
    if (!screen || FBeingHidden.contains(screen))
        return;
    if (gSwitchDuration <= 0) {
        screen->hide();
        return;
    }
    // Keep the leaving screen under the arriving one until the slide has covered it; meanwhile
    // it takes no taps, so a quick second tap cannot act on a screen already left.
    FBeingHidden.insert(screen);
    screen->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPointer<QWidget> guard(screen);
    QTimer::singleShot(gSwitchDuration, this, [this, guard] {
        if (guard)
            finishHiding(guard);
    });
}

void TfrmMain::finishHiding(QWidget *screen)
{
    if (cancelHiding(screen))
        screen->hide();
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
        cancelHiding(target);
        if (QPropertyAnimation *slide = revealScreen(target, /*forward=*/false)) {
            FReturningTo = target;
            connect(slide, &QAbstractAnimation::finished, this, [this] { FReturningTo = nullptr; });
        }
    }
    if (left && left != target)
        HideFrame(left);
}

bool TfrmMain::isBackKey(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back;
}

bool TfrmMain::isInput(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
        return true;
    default:
        return false;
    }
}

void TfrmMain::afterFirstPaint(std::function<void()> work)
{
    if (FPainted)
        QTimer::singleShot(0, this, std::move(work));
    else
        FAfterFirstPaint.push_back(std::move(work));
}

// Presses go to the focused control first; the back key's are watched on their way there, the
// full-screen key is taken here, the first input of all starts the sound back end, and the
// first paint lets the waiting work run.
bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    const bool ours =
        watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this;
    if (!FPainted && ours && event->type() == QEvent::Paint) {
        FPainted = true;
        // After this paint, once the frame has gone to the screen.
        QTimer::singleShot(0, this, [work = std::exchange(FAfterFirstPaint, {})] {
            for (const auto &task : work)
                task();
        });
    }
    const bool keyRelease = event->type() == QEvent::KeyRelease;
    if ((!isInput(*event) && !keyRelease) || !ours)
        return QWidget::eventFilter(watched, event);
    if (FSound == TSound::NotMadeYet && !keyRelease) {
        FSound = TSound::Due;
        QTimer::singleShot(kSoundStartAfterFirstInputMs, this, &TfrmMain::createCuePlayer);
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool press = event->type() == QEvent::KeyPress;
        if (press && isBackKey(*key))
            FBackKeyPress.pressed(*key);
        // F11 switches full screen once per physical press, however long it is held.
        if (key->key() == Qt::Key_F11 && key->modifiers() == Qt::NoModifier) {
            if (press)
                FFullScreenKeyPress.pressed(*key);
            else if (FFullScreenKeyPress.acts(*key))
                setFullScreenMode(!FFullScreen);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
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
    HideFrame();
    ReturnFrame();
    event->accept(); // consumed
}

void TfrmMain::playVoice(const QString &mp3file)
{
    const QString path = QString::fromStdString(programFolder()) + mp3file;
    if (QFileInfo(path).isFile() && cuePlayer())
        FCuePlayer->play(path);
}
