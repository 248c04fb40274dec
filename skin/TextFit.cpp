/*
 * Fits text to a width or a box. fittingFont tries pixel sizes downward from the largest. fitText
 * tries one line, then word wrap, and then shrinks one pixel per pass until it fits or reaches its
 * floor.
 */
#include "TextFit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRectF>

QFont fittingFont(QFont font, const QString &text, int width, int largest, int smallest)
{
    // If `largest` is below `smallest` the loop never runs and the font keeps the size it came
    // with.
    for (int size = largest; size >= smallest; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    return font; // at `smallest`
}

TFittedText fitText(const QString &text, const QFont &font, const QSizeF &box, int smallestPixels)
{
    QFont fitted = font;
    // Only text with a space may wrap; anything else must fit on one line.
    const bool breakable = text.contains(QLatin1Char(' '));
    for (;;) {
        const QFontMetricsF metrics(fitted);
        if (metrics.horizontalAdvance(text) <= box.width())
            return {fitted, Qt::AlignCenter};
        const int wrapped = Qt::AlignCenter | Qt::TextWordWrap;
        const QRectF lines = metrics.boundingRect(QRectF(QPointF(), box), wrapped, text);
        if (breakable && lines.width() <= box.width() && lines.height() <= box.height())
            return {fitted, wrapped};
        // QFontInfo gives the pixel size actually used, even for a font set in points.
        const int pixels = QFontInfo(fitted).pixelSize();
        // At the floor the text is returned even if it overflows, wrapped when it has spaces.
        if (pixels <= smallestPixels)
            return {fitted, breakable ? wrapped : int(Qt::AlignCenter)};
        fitted.setPixelSize(pixels - 1);
    }
}
