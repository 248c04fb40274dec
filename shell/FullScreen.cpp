#include "FullScreen.h"

#include "PhoneSurface.h"
#include "WindowEvents.h"
#include "WindowManager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {
constexpr QSize kSurfaceSize = TPhoneSurface::kSize;

// Near `centred`, the position that falls closest to a whole device pixel at `ratio`: a border
// inside a device pixel would share it between the surface and its margin, and a veil laid
// over the screen (the message box's) would darken it twice.
int onDevicePixel(int centred, qreal ratio)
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
} // namespace

TFullScreen::TFullScreen(QWidget *window, QWidget *surface)
    : QObject(window), FWindow(window), FSurface(surface), FMargins(new TSurfaceMargins(window))
{
    qApp->installEventFilter(this);
}

void TFullScreen::placeSurface()
{
    QRect area(QPoint(), kSurfaceSize);
    if (FOn) {
        const qreal ratio = FWindow->devicePixelRatio();
        area.moveTopLeft(QPoint(onDevicePixel((FWindow->width() - area.width()) / 2, ratio),
                                onDevicePixel((FWindow->height() - area.height()) / 2, ratio)));
    } else {
        area = FWindow->rect();
    }
    FSurface->setGeometry(area);
    FMargins->surround(FSurface);
}

void TFullScreen::sampleMargins()
{
    if (FMargins->isVisible())
        FMargins->sample();
}

void TFullScreen::setOn(bool on)
{
    if (on == FOn)
        return;
    FOn = on;
    if (on) {
        FWindowGeometry = FWindow->isVisible() ? FWindow->geometry() : QRect();
        FWindow->setMinimumSize(0, 0);
        FWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QScreen *target = FWindow->screen();
        FZoom.zoom(target, TScreenZoom::fittingRatio(*target, kSurfaceSize));
        FWindow->showFullScreen();
        // Where no window manager does it. Through the window handle, as the widget's own
        // geometry would take the window out of full screen again.
        if (!windowManagerPlaces(*FWindow->windowHandle())
            && FWindow->geometry() != target->geometry())
            FWindow->windowHandle()->setGeometry(target->geometry());
    } else {
        FZoom.restore();
        FWindow->showNormal();
        FWindow->setFixedSize(kSurfaceSize);
        if (FWindowGeometry.isValid())
            FWindow->setGeometry(FWindowGeometry);
    }
    placeSurface();
}

// Whatever appears on the surface or leaves it (a screen, a veil over one, a panel) may change
// its edges. Sampled once the shown widgets have been laid out; many at once count once.
void TFullScreen::sampleMarginsSoonIfShownOn(QObject *watched)
{
    if (!FOn || FSamplePending || !watched->isWidgetType()
        || !FSurface->isAncestorOf(static_cast<QWidget *>(watched)))
        return;
    FSamplePending = true;
    QTimer::singleShot(0, this, [this] {
        FSamplePending = false;
        sampleMargins();
    });
}

// F11 is taken here, before any control sees it, and switches once per physical press
// however long it is held.
bool TFullScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        sampleMarginsSoonIfShownOn(watched);
        return false;
    }
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !goesToWindow(watched, FWindow))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F11 || key->modifiers() != Qt::NoModifier)
        return false;
    if (press)
        FKeyPress.pressed(*key);
    else if (FKeyPress.acts(*key))
        setOn(!FOn);
    return true;
}
