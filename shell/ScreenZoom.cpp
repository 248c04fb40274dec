#include "ScreenZoom.h"

#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>

namespace {
// Qt's factor for all screens; the per-screen factor multiplies it.
qreal globalFactor()
{
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}
} // namespace

qreal TScreenZoom::fittingRatio(const QScreen &screen, QSize surface)
{
    const QSizeF pixels = QSizeF(screen.geometry().size()) * screen.devicePixelRatio();
    return std::min(pixels.width() / surface.width(), pixels.height() / surface.height());
}

void TScreenZoom::zoom(QScreen *screen, qreal ratio)
{
    if (FScreen != screen) {
        restore();
        FScreen = screen;
        FOwnFactor = QHighDpiScaling::factor(screen) / globalFactor();
    }
    // The platform's own ratio (a Wayland or macOS scale) stays beneath Qt's factor.
    const qreal platformRatio = screen->devicePixelRatio() / QHighDpiScaling::factor(screen);
    QHighDpiScaling::setScreenFactor(screen, ratio / platformRatio / globalFactor());
}

void TScreenZoom::restore()
{
    if (!FScreen)
        return;
    QHighDpiScaling::setScreenFactor(FScreen, FOwnFactor);
    FScreen = nullptr;
}
