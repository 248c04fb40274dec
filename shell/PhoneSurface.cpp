#include "PhoneSurface.h"

#include "SkinAccessible.h"
#include "SkinTheme.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// How far along an edge the margins even out pale shapes, in logical pixels, and how different
// two colours may be to count as one calm background (design edges, like a toolbar's, differ more
// and stay sharp).
constexpr int kCalmReach = 48;
constexpr double kCalmContrast = 40;

double distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return std::sqrt(double(r * r + g * g + bl * bl));
}

// The edge with its pale shapes evened out: each pixel becomes the mean of its neighbours along
// the edge, each weighed by how close its colour is, so a faint circle of the background fades
// into its surroundings while a sharp design edge stays where it is. The result is one device
// pixel across, taken at the edge's first.
QImage calmed(const QImage &edge, bool column, qreal ratio)
{
    const QImage source = edge.convertToFormat(QImage::Format_RGB32);
    const int length = column ? source.height() : source.width();
    std::vector<QRgb> line(length);
    for (int i = 0; i < length; ++i)
        line[i] = column ? source.pixel(0, i) : source.pixel(i, 0);
    const int reach = qRound(kCalmReach * ratio);
    QImage result(column ? QSize(1, length) : QSize(length, 1), QImage::Format_RGB32);
    for (int i = 0; i < length; ++i) {
        double r = 0, g = 0, b = 0, total = 0;
        for (int j = std::max(0, i - reach); j <= std::min(length - 1, i + reach); ++j) {
            const double closeness = distance(line[i], line[j]) / kCalmContrast;
            const double weight = std::exp(-closeness * closeness);
            r += weight * qRed(line[j]);
            g += weight * qGreen(line[j]);
            b += weight * qBlue(line[j]);
            total += weight;
        }
        const QRgb mean = qRgb(qRound(r / total), qRound(g / total), qRound(b / total));
        result.setPixel(column ? 0 : i, column ? i : 0, mean);
    }
    return result;
}
} // namespace

void TPhoneSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->property("fillsWindow").toBool())
            child->setGeometry(rect());
    }
}

TSurfaceMargins::TSurfaceMargins(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("surfaceMargins"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleDecorative(this);
    hide();
}

void TSurfaceMargins::surround(QWidget *surface)
{
    FSurface = surface;
    const QRect window = parentWidget()->rect();
    const QRect area = surface->geometry();
    // Each margin reaches over the surface's outermost pixels (see the mask below) up to the
    // line it continues, taken a little inside: a screen's background may leave its outermost
    // pixel to the window's grey, or soften it against what lies beneath.
    constexpr int kInside = 2;
    const int w = area.width(), h = area.height();
    const TMargin margins[] = {
        {QRect(0, 0, area.left() + kInside, window.height()), QRect(kInside, 0, 1, h), {}},
        {QRect(area.right() + 1 - kInside, 0, window.width() - area.right() - 1 + kInside,
               window.height()),
         QRect(w - 1 - kInside, 0, 1, h), {}},
        {QRect(area.left(), 0, w, area.top() + kInside), QRect(0, kInside, w, 1), {}},
        {QRect(area.left(), area.bottom() + 1 - kInside, w,
               window.height() - area.bottom() - 1 + kInside),
         QRect(0, h - 1 - kInside, w, 1), {}},
    };
    const bool beside[] = {area.left() > 0, area.right() < window.right(), area.top() > 0,
                           area.bottom() < window.bottom()};
    FMargins.clear();
    for (int side = 0; side < 4; ++side) {
        if (beside[side])
            FMargins.append(margins[side]);
    }
    setGeometry(window);
    // Over the surface's outermost pixels: there a screen may leave the window's grey, and at a
    // fractional pixel ratio a device pixel is shared with whatever lies beneath; either would
    // draw a seam along the surface.
    setMask(QRegion(window) - QRegion(area.adjusted(kInside, kInside, -kInside, -kInside)));
    setVisible(!FMargins.isEmpty());
    raise();
    sample();
}

void TSurfaceMargins::sample()
{
    for (TMargin &margin : FMargins)
        margin.picture = FSurface ? calmed(FSurface->grab(margin.edge).toImage(),
                                           margin.edge.width() == 1, FSurface->devicePixelRatio())
                                  : QImage();
    update();
}

void TSurfaceMargins::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TMargin &margin : std::as_const(FMargins)) {
        if (margin.picture.isNull())
            painter.fillRect(margin.area, TSkinPalette::Window);
        else
            painter.drawImage(margin.area, margin.picture);
    }
}
