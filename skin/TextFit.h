#pragma once
// A caption in a box made for a shorter one (English beside Chinese): it keeps its font when it
// fits on one line; else it breaks between words when its lines fit; else its font shrinks until
// it fits, never below a size a child still reads. Never clipped while it can fit.

#include <QFont>
#include <QSizeF>
#include <QString>

struct TFittedText {
    QFont font;
    int flags; // alignment and wrapping for QPainter::drawText
};

// Pixels below which a caption no longer shrinks.
inline constexpr int kSmallestCaptionPixels = 10;

TFittedText fitText(const QString &text, const QFont &font, const QSizeF &box,
                    int smallestPixels = kSmallestCaptionPixels);

// For a line that never wraps: `font` at the largest pixel size from `largest` down to
// `smallest` at which `text` fits in `width` pixels.
QFont fittingFont(QFont font, const QString &text, int width, int largest,
                  int smallest = kSmallestCaptionPixels);
