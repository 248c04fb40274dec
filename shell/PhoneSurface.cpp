#include "PhoneSurface.h"

#include "SkinAccessible.h"
#include "SkinTheme.h"

#include <QPainter>
#include <QRegion>

namespace {
// One device pixel across, taken at the edge's first: a wider grab at a fractional pixel ratio
// would be blended across the whole margin when stretched.
QImage edgeLine(QWidget *surface, const QRect &edge)
{
    const QImage grabbed = surface->grab(edge).toImage();
    return edge.width() == 1 ? grabbed.copy(0, 0, 1, grabbed.height())
                             : grabbed.copy(0, 0, grabbed.width(), 1);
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
        margin.picture = FSurface ? edgeLine(FSurface, margin.edge) : QImage();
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
