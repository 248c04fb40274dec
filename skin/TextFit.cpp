#include "TextFit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRectF>

TFittedText fitText(const QString &text, const QFont &font, const QSizeF &box, int smallestPixels)
{
    QFont fitted = font;
    const bool breakable = text.contains(QLatin1Char(' '));
    for (;;) {
        const QFontMetricsF metrics(fitted);
        if (metrics.horizontalAdvance(text) <= box.width())
            return {fitted, Qt::AlignCenter};
        const int wrapped = Qt::AlignCenter | Qt::TextWordWrap;
        const QRectF lines = metrics.boundingRect(QRectF(QPointF(), box), wrapped, text);
        if (breakable && lines.width() <= box.width() && lines.height() <= box.height())
            return {fitted, wrapped};
        const int pixels = QFontInfo(fitted).pixelSize();
        if (pixels <= smallestPixels)
            return {fitted, breakable ? wrapped : int(Qt::AlignCenter)};
        fitted.setPixelSize(pixels - 1);
    }
}
