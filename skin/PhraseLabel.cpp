/*
 * Holds a list of phrases and breaks them into lines only at phrase boundaries. linesAt packs
 * phrases greedily at a given font and width. shownFont lowers the pixel size until those lines
 * fit the height, or until it reaches 10. paintEvent then draws each line in its own row,
 * shrinking any single line that is still wider than the label. The size hints use the unshrunk
 * font.
 */
#include "PhraseLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace {
constexpr int kSmallestPixelSize = 10;
} // namespace

TPhraseLabel::TPhraseLabel(QWidget *parent) : QLabel(parent) {}

void TPhraseLabel::setPhrases(const QStringList &phrases)
{
    FPhrases = phrases;
    setText(phrases.join(QString())); // what a reader reads, and what tells Qt the text changed
    updateGeometry();
    update();
}

QStringList TPhraseLabel::linesAt(const QFont &font, int width) const
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString &phrase : FPhrases) {
        // A phrase joins the last line only when the combined text fits the width; otherwise it
        // opens a new line. The first phrase always opens a line, and a phrase wider than the
        // width still gets a line to itself.
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + phrase) <= width)
            lines.last() += phrase;
        else
            lines.append(phrase);
    }
    return lines;
}

QFont TPhraseLabel::shownFont() const
{
    QFont shown = font();
    // The lines are recomputed at each step because a smaller font may fit more phrases per line.
    // A font without a pixel size reports -1, so this loop never runs for it.
    while (shown.pixelSize() > kSmallestPixelSize
           && linesAt(shown, width()).size() * QFontMetricsF(shown).lineSpacing() > height())
        shown.setPixelSize(shown.pixelSize() - 1);
    return shown;
}

QStringList TPhraseLabel::lines() const { return linesAt(shownFont(), width()); }

int TPhraseLabel::heightForWidth(int width) const
{
    // The height is worked out at the label's own font, without the shrinking that shownFont
    // applies.
    return qCeil(linesAt(font(), width).size() * QFontMetricsF(font()).lineSpacing());
}

QSize TPhraseLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // The preferred size is the whole joined text on a single line.
    return QSize(qCeil(metrics.horizontalAdvance(text())), qCeil(metrics.lineSpacing()));
}

QSize TPhraseLabel::minimumSizeHint() const
{
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QString &phrase : FPhrases)
        widest = qMax(widest, metrics.horizontalAdvance(phrase));
    // The narrowest sensible width is the widest single phrase, since phrases are never split.
    return QSize(qCeil(widest), qCeil(metrics.lineSpacing()));
}

void TPhraseLabel::paintEvent(QPaintEvent *)
{
    const QFont shown = shownFont();
    const QStringList drawn = linesAt(shown, width());
    const QFontMetricsF metrics(shown);
    const qreal block = drawn.size() * metrics.lineSpacing();
    qreal top = 0;
    if (alignment() & Qt::AlignVCenter)
        top = (height() - block) / 2;
    else if (alignment() & Qt::AlignBottom)
        top = height() - block;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (const QString &line : drawn) {
        QFont lineFont = shown;
        const qreal wide = metrics.horizontalAdvance(line);
        if (wide > width()) // one phrase wider than the label
            lineFont.setPixelSize(qMax(1, int(shown.pixelSize() * width() / wide)));
        painter.setFont(lineFont);
        const QRectF row(0, top, width(), metrics.lineSpacing());
        painter.drawText(row, int((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                         line);
        top += metrics.lineSpacing();
    }
}
