/*
 * Steps down one pixel size at a time from largest and returns the first size that fits, otherwise
 * smallest.
 */
#include "FitText.h"

#include <QFontMetricsF>
#include <QString>

QFont fittingFont(QFont font, const QString &text, int width, int largest, int smallest)
{
    for (int size = largest; size >= smallest; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    return font; // at `smallest`
}
