/*
 * Holds the label's pieces as owned items. Every change to a piece goes through itemChanged, which
 * clears the cached shrink, updates geometry, repaints and emits contentChanged. shrink() finds
 * how many pixels to take off the largest piece's size for the current width, and caches the
 * answer for that width. fontAt and widthAt use that drop to size every piece, and paintEvent
 * draws the pieces left to right on one baseline.
 */
#include "MultiColorLabel.h"

#include "SkinAccessible.h"
#include "SkinAnnounce.h"
#include "SkinTheme.h"

#include <QEvent>
#include <QPainter>

#include <stdexcept>

TColorTextItem::TColorTextItem(TMultiColorLabel *owner, const QString &text, const QColor &color)
    : FOwner(owner), FText(text), FColor(color)
{
}

void TColorTextItem::setText(const QString &text)
{
    // Setting the same text returns early, with no repaint, no signal and no accessibility notice.
    // setColor and setFont do not make this check.
    if (text == FText)
        return;
    FText = text;
    FOwner->itemChanged();
    accessibleTextChanged(FOwner);
}

void TColorTextItem::setColor(const QColor &color)
{
    FColor = color;
    FOwner->itemChanged();
}

void TColorTextItem::setFont(const QFont &font)
{
    FFont = font;
    FOwner->itemChanged();
}

QFont TColorTextItem::font() const
{
    // Without a font of its own the item reads the label's font each time, so a later change to
    // the label's font reaches it.
    return FFont.value_or(FOwner->font());
}

TMultiColorLabel::TMultiColorLabel(QWidget *parent) : QWidget(parent)
{
    installSkinAccessibility();
    setFont(skinFont(15));
}

TColorTextItem &TMultiColorLabel::addItem(const QString &text, const QColor &color)
{
    FItems.push_back(std::make_unique<TColorTextItem>(this, text, color));
    itemChanged();
    accessibleTextChanged(this);
    return *FItems.back();
}

TColorTextItem &TMultiColorLabel::item(int index)
{
    if (index < 0 || index >= count())
        throw std::out_of_range("TMultiColorLabel::item: no such item");
    return *FItems[static_cast<size_t>(index)];
}

const TColorTextItem &TMultiColorLabel::item(int index) const
{
    // The const overload delegates to the non-const one to share the range check.
    return const_cast<TMultiColorLabel *>(this)->item(index);
}

QString TMultiColorLabel::text() const
{
    QString joined;
    for (const auto &piece : FItems)
        joined += piece->text();
    return joined;
}

void TMultiColorLabel::setAlignment(Qt::Alignment alignment)
{
    FAlignment = alignment;
    update();
}

void TMultiColorLabel::setMinimumPixelSize(int pixelSize)
{
    FMinimumPixelSize = pixelSize;
    // A cache width of -1 never matches a real width, so the next shrink() recomputes.
    FShrinkWidth = -1;
    update();
}

void TMultiColorLabel::itemChanged()
{
    FShrinkWidth = -1;
    updateGeometry();
    update();
    emit contentChanged();
}

void TMultiColorLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A font change only clears the cache; it does not emit contentChanged.
    if (event->type() == QEvent::FontChange)
        FShrinkWidth = -1;
}

namespace {
int largestPixelSize(const std::vector<std::unique_ptr<TColorTextItem>> &items)
{
    int largest = 0;
    for (const auto &piece : items)
        largest = qMax(largest, piece->font().pixelSize());
    return largest;
}
} // namespace

// Pieces shrink in proportion: the largest loses `drop` pixels, the others their share.
QFont TMultiColorLabel::fontAt(int index, int drop) const
{
    QFont shown = item(index).font();
    const int largest = largestPixelSize(FItems);
    if (drop > 0 && largest > 0 && shown.pixelSize() > 0)
        shown.setPixelSize(qMax(1, shown.pixelSize() * (largest - drop) / largest));
    return shown;
}

qreal TMultiColorLabel::widthAt(int drop) const
{
    qreal width = 0;
    for (int index = 0; index < count(); ++index)
        width += QFontMetricsF(fontAt(index, drop)).horizontalAdvance(item(index).text());
    return width;
}

// Whole pixel sizes, largest first, until the line fits or the smallest size is reached.
int TMultiColorLabel::shrink() const
{
    // A cache hit needs the width to be unchanged since the last computation and no content change
    // since then.
    if (FShrinkWidth == width())
        return FShrink;
    FShrink = 0;
    FShrinkWidth = width();
    const int largest = largestPixelSize(FItems);
    // With no minimum set, or when the largest piece is already at or below the minimum, nothing
    // shrinks.
    if (FMinimumPixelSize <= 0 || largest <= FMinimumPixelSize)
        return FShrink;
    // Example: largest 20 and minimum 14 allow a drop of at most 6. The loop stops at the first
    // drop where the line fits the width.
    while (largest - FShrink > FMinimumPixelSize && widthAt(FShrink) > width())
        ++FShrink;
    return FShrink;
}

qreal TMultiColorLabel::naturalWidth() const { return widthAt(0); }

QFont TMultiColorLabel::shownFont(int index) const { return fontAt(index, shrink()); }

qreal TMultiColorLabel::shownWidth() const { return widthAt(shrink()); }

QSize TMultiColorLabel::sizeHint() const
{
    qreal height = QFontMetricsF(font()).height();
    for (const auto &piece : FItems)
        height = qMax(height, QFontMetricsF(piece->font()).height());
    // The height is the tallest of the label's font and every piece's font. The width is the
    // unshrunk line plus 2 pixels.
    return QSizeF(naturalWidth() + 2, height).toSize();
}

void TMultiColorLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal lineWidth = shownWidth();
    qreal x = 0;
    // A line wider than the label makes x negative under centre or right alignment, so the line
    // then overflows on the left.
    if (FAlignment & Qt::AlignHCenter)
        x = (width() - lineWidth) / 2;
    else if (FAlignment & Qt::AlignRight)
        x = width() - lineWidth;

    // Every piece sits on one shared baseline, centred as a line in the label.
    qreal ascent = 0;
    qreal descent = 0;
    for (int index = 0; index < count(); ++index) {
        const QFontMetricsF metrics(shownFont(index));
        ascent = qMax(ascent, metrics.ascent());
        descent = qMax(descent, metrics.descent());
    }
    // Example: a height of 30 with ascent 16 and descent 4 gives top 5 and baseline 21.
    qreal top = (height() - ascent - descent) / 2;
    if (FAlignment & Qt::AlignTop)
        top = 0;
    else if (FAlignment & Qt::AlignBottom)
        top = height() - ascent - descent;
    const qreal baseline = top + ascent;

    for (int index = 0; index < count(); ++index) {
        const TColorTextItem &piece = item(index);
        const QFont shown = shownFont(index);
        painter.setFont(shown);
        QColor color = piece.color().isValid() ? piece.color() : TSkinPalette::Text;
        // A disabled label draws every piece, including its default text colour, at 45% opacity.
        if (!isEnabled())
            color.setAlphaF(0.45f);
        painter.setPen(color);
        painter.drawText(QPointF(x, baseline), piece.text());
        x += QFontMetricsF(shown).horizontalAdvance(piece.text());
    }
}
