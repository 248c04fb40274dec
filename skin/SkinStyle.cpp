/*
 * A proxy style that leaves every control to the base style except scroll bars. subControlRect
 * lays a bar out with no arrows, the thumb length proportional to the visible page and the thumb
 * placed by the slider position. drawComplexControl paints the groove, then the thumb, using that
 * same rectangle, so what is drawn matches what a click hits.
 */
#include "SkinStyle.h"

#include "SkinTheme.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>

namespace {
// The bar's thickness; half of it is also the corner radius of the groove and the thumb.
constexpr int kBarExtent = 8;
constexpr int kThumbMinLength = 24;
} // namespace

int TSkinStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                            const QWidget *widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return kBarExtent;
    case PM_ScrollBarSliderMin:
        return kThumbMinLength;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect TSkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                 SubControl part, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, part, widget);
    // The whole bar is groove; the thumb is as long as the page is of the whole.
    const bool vertical = bar->orientation == Qt::Vertical;
    const QRect whole = bar->rect;
    const int length = vertical ? whole.height() : whole.width();
    // 64-bit, so maximum minus minimum cannot overflow when the range spans most of int.
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    // Thumb is length × pageStep / (range + pageStep): a 200 px bar with range 100 and pageStep
    // 100 gets 100 px. Nothing to scroll gives the full length. The lower bound is min(24,
    // length), so a bar shorter than 24 px still gives qBound a valid range.
    const int thumb = range <= 0 ? length
                                 : qBound(qMin(kThumbMinLength, length),
                                          int(qint64(length) * bar->pageStep / (range + bar->pageStep)),
                                          length);
    // Places the thumb within the free space (length − thumb): at the maximum, start is length −
    // thumb; upsideDown mirrors it.
    const int start = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                              length - thumb, bar->upsideDown);
    // Builds a rectangle from `from` to `to` along the bar's axis, spanning its full thickness.
    const auto span = [&](int from, int to) {
        return vertical ? QRect(whole.x(), whole.y() + from, whole.width(), to - from)
                        : QRect(whole.x() + from, whole.y(), to - from, whole.height());
    };
    switch (part) {
    case SC_ScrollBarGroove:
        return whole;
    case SC_ScrollBarSlider:
        return span(start, start + thumb);
    case SC_ScrollBarSubPage:
        return span(0, start);
    case SC_ScrollBarAddPage:
        return span(start + thumb, length);
    // The arrow parts get empty rectangles, so they can be neither drawn nor hit.
    default: // no arrow buttons
        return {};
    }
}

void TSkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                    QPainter *painter, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const qreal radius = kBarExtent / 2.0;
    painter->setBrush(TSkinPalette::ScrollGroove);
    painter->drawRoundedRect(QRectF(bar->rect), radius, radius);
    // With nothing to scroll only the groove is drawn, with no thumb.
    if (bar->maximum > bar->minimum) {
        // Held means the press is on the thumb itself, not on the page areas beside it.
        const bool held = (bar->activeSubControls & SC_ScrollBarSlider)
                          && (bar->state & State_Sunken);
        painter->setBrush(held ? TSkinPalette::ScrollThumbHeld : TSkinPalette::ScrollThumb);
        painter->drawRoundedRect(QRectF(subControlRect(control, option, SC_ScrollBarSlider, widget)),
                                 radius, radius);
    }
    painter->restore();
}

void installSkinStyle()
{
    QApplication::setStyle(new TSkinStyle);
}
