#include "skin/MultiColorLabel.h"

#include "skin/SkinAccessible.h"
#include "skin/SkinAnnounce.h"
#include "skin/SkinTheme.h"

#include <QPainter>

#include <stdexcept>

TColorTextItem::TColorTextItem(TMultiColorLabel *owner, const QString &text, const QColor &color)
    : FOwner(owner), FText(text), FColor(color)
{
}

void TColorTextItem::setText(const QString &text)
{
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

void TMultiColorLabel::itemChanged()
{
    updateGeometry();
    update();
}

QSize TMultiColorLabel::sizeHint() const
{
    qreal width = 0;
    qreal height = QFontMetricsF(font()).height();
    for (const auto &piece : FItems) {
        const QFontMetricsF metrics(piece->font());
        width += metrics.horizontalAdvance(piece->text());
        height = qMax(height, metrics.height());
    }
    return QSizeF(width + 2, height).toSize();
}

void TMultiColorLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal lineWidth = sizeHint().width() - 2;
    qreal x = 0;
    if (FAlignment & Qt::AlignHCenter)
        x = (width() - lineWidth) / 2;
    else if (FAlignment & Qt::AlignRight)
        x = width() - lineWidth;

    // Every piece sits on one shared baseline, centred as a line in the label.
    qreal ascent = 0;
    qreal descent = 0;
    for (const auto &piece : FItems) {
        const QFontMetricsF metrics(piece->font());
        ascent = qMax(ascent, metrics.ascent());
        descent = qMax(descent, metrics.descent());
    }
    qreal top = (height() - ascent - descent) / 2;
    if (FAlignment & Qt::AlignTop)
        top = 0;
    else if (FAlignment & Qt::AlignBottom)
        top = height() - ascent - descent;
    const qreal baseline = top + ascent;

    for (const auto &piece : FItems) {
        painter.setFont(piece->font());
        QColor color = piece->color().isValid() ? piece->color() : TSkinPalette::Text;
        if (!isEnabled())
            color.setAlphaF(0.45f);
        painter.setPen(color);
        painter.drawText(QPointF(x, baseline), piece->text());
        x += QFontMetricsF(piece->font()).horizontalAdvance(piece->text());
    }
}
