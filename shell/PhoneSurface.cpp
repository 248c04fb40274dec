#include "PhoneSurface.h"

#include "SkinAccessible.h"
#include "SkinTheme.h"

#include <QPainter>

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
    // At a fractional pixel ratio the surface's border falls inside a device pixel, so each
    // margin reaches one pixel under the surface: no seam shows between them.
    // The edges are taken a little inside: a screen's background may leave its outermost
    // pixel to the window's grey, which stretched over a margin would draw a grey band.
    constexpr int kInside = 2;
    const int w = area.width(), h = area.height();
    const TMargin margins[] = {
        {QRect(0, 0, area.left() + 1, window.height()), QRect(kInside, 0, 1, h), {}},
        {QRect(area.right(), 0, window.width() - area.right(), window.height()),
         QRect(w - 1 - kInside, 0, 1, h), {}},
        {QRect(area.left(), 0, w, area.top() + 1), QRect(0, kInside, w, 1), {}},
        {QRect(area.left(), area.bottom(), w, window.height() - area.bottom()),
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
    setVisible(!FMargins.isEmpty());
    lower();
    sample();
}

void TSurfaceMargins::sample()
{
    for (TMargin &margin : FMargins)
        margin.picture = FSurface ? FSurface->grab(margin.edge).toImage() : QImage();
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
