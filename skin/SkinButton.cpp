/*
 * Draws and drives the kit's push button, a checkable QAbstractButton whose pushed state is its
 * checked state and changes on a tap only in auto-push or push-group mode. Its look comes either
 * from a shared TSkinButtonMaterial, whose changed signal repaints every button using it, or from
 * the button's own TSkinButtonLook, and setLook drops the material. Pushing a grouped button
 * releases its siblings through the toggled signal. paintEvent picks pushed or normal colours,
 * pales them when disabled, and lays an optional icon above a fitted caption.
 */
#include "SkinButton.h"

#include "SkinFocus.h"
#include "SkinTheme.h"
#include "TextFit.h"

#include <QPainter>
#include <QPainterPath>

TSkinButtonLook TSkinButtonLook::solid(const QColor &fill, int fontPixelSize)
{
    TSkinButtonLook look;
    look.fill = fill;
    look.caption = Qt::white;
    look.font = skinFont(fontPixelSize);
    look.pushedFill = fill.darker(125);
    look.pushedCaption = Qt::white;
    look.radius = TSkinMetrics::CornerRadius;
    return look;
}

TSkinButtonLook TSkinButtonLook::card(int fontPixelSize)
{
    TSkinButtonLook look;
    look.fill = Qt::white;
    look.border = TSkinPalette::DarkGrey;
    look.borderWidth = 2;
    look.caption = TSkinPalette::Text;
    look.font = skinFont(fontPixelSize);
    look.pushedFill = TSkinPalette::CornflowerBlue;
    look.pushedBorder = TSkinPalette::DodgerBlue;
    look.pushedCaption = Qt::white;
    look.radius = TSkinMetrics::CornerRadius;
    return look;
}

TSkinButtonMaterial::TSkinButtonMaterial(const TSkinButtonLook &look, QObject *parent)
    : QObject(parent), FLook(look)
{
}

void TSkinButtonMaterial::setLook(const TSkinButtonLook &look)
{
    FLook = look;
    emit changed();
}

void TSkinButtonMaterial::setCaptionPixelSize(int pixelSize)
{
    // A zero or negative size becomes 1, because QFont takes only positive pixel sizes.
    FLook.font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    emit changed();
}

TSkinButton::TSkinButton(QWidget *parent) : TSkinButton(QString(), parent) {}

TSkinButton::TSkinButton(const QString &caption, QWidget *parent)
    : QAbstractButton(parent), FLook(TSkinButtonLook::solid(TSkinPalette::RoyalBlue))
{
    setText(caption);
    setCheckable(true);  // the pushed state; nextCheckState decides when a tap changes it
    setCursor(Qt::PointingHandCursor);
    makeTabStop(this);
    // Pushing by any route, a tap or setPushed, emits toggled, so siblings are released in this
    // one place; a release emits toggled(false) and stops there.
    connect(this, &QAbstractButton::toggled, this, [this](bool pushed) {
        if (pushed)
            releaseGroupSiblings();
    });
}

void TSkinButton::setPushGroup(int group)
{
    FPushGroup = group;
    if (isPushed())
        releaseGroupSiblings();
}

void TSkinButton::nextCheckState()
{
    // QAbstractButton calls this before clicked. A grouped button only ever moves to pushed, so
    // tapping the pushed one leaves it pushed. With neither a group nor auto-push nothing changes,
    // and the tap only emits clicked.
    if (FPushGroup != 0)
        setChecked(true);
    else if (FAutoPush)
        setChecked(!isChecked());
}

void TSkinButton::releaseGroupSiblings()
{
    if (FPushGroup == 0 || !parentWidget())
        return;
    const auto siblings =
        parentWidget()->findChildren<TSkinButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (TSkinButton *sibling : siblings) {
        // Only direct children of the same parent are compared, so buttons under different parent
        // widgets never release each other, even when they share a group number.
        if (sibling != this && sibling->FPushGroup == FPushGroup)
            sibling->setChecked(false);
    }
}

void TSkinButton::setLook(const TSkinButtonLook &look)
{
    // An explicit look detaches any shared material, so later changes to that material no longer
    // reach this button.
    setMaterial(nullptr);
    FLook = look;
    update();
}

TSkinButtonLook TSkinButton::look() const
{
    // A destroyed material reads as null through the QPointer, and the button then falls back to
    // its own look.
    return FMaterial ? FMaterial->look() : FLook;
}

void TSkinButton::setMaterial(TSkinButtonMaterial *material)
{
    // The old material's connection is cut first, so a replaced material can no longer repaint
    // this button.
    disconnect(FMaterialChanged);
    FMaterial = material;
    if (material)
        FMaterialChanged = connect(material, &TSkinButtonMaterial::changed, this,
                                   qOverload<>(&QWidget::update));
    update();
}

void TSkinButton::setCaptionFont(const QFont &font)
{
    // Starts from the current look (the material's, if one is set) and, through setLook, leaves
    // the button with its own copy.
    TSkinButtonLook changed = look();
    changed.font = font;
    setLook(changed);
}

void TSkinButton::setIconList(TSkinImageList *list, int index)
{
    FIconList = list;
    FIconIndex = index;
    update();
}

void TSkinButton::setIconIndex(int index)
{
    FIconIndex = index;
    update();
}

bool TSkinButton::hasIcon() const
{
    return (FIconList && FIconList->hasPicture(FIconIndex)) || !icon().isNull();
}

QSize TSkinButton::sizeHint() const
{
    const QFontMetrics metrics(look().font);
    // The caption's width plus 24 and its line height plus 16: a 60-pixel caption on a 20-pixel
    // line asks for 84 by 36, and the result is never below 48 by 32.
    QSize size(metrics.horizontalAdvance(text()) + 24, metrics.height() + 16);
    if (hasIcon())
        size.rheight() += iconSize().height() + 4;
    return size.expandedTo(QSize(48, 32));
}

void TSkinButton::paintEvent(QPaintEvent *)
{
    const TSkinButtonLook current = look();
    const bool pushed = isChecked();
    QColor fill = pushed && current.pushedFill.isValid() ? current.pushedFill : current.fill;
    QColor border = pushed && current.pushedBorder.isValid() ? current.pushedBorder : current.border;
    QColor caption = pushed && current.pushedCaption.isValid() ? current.pushedCaption : current.caption;
    if (isDown() && fill.isValid())
        fill = fill.darker(115);  // the finger is on it
    if (!isEnabled()) {
        for (QColor *colour : {&fill, &border, &caption}) {
            if (colour->isValid())
                *colour = TSkinPalette::paled(*colour);
        }
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Half the border width keeps the stroke inside the widget: a 2-pixel border insets the shape
    // by 1 on each side.
    const qreal inset = current.borderWidth / 2;
    QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (isDown())
        box.translate(0, 1);
    QPainterPath shape;
    shape.addRoundedRect(box, current.radius, current.radius);
    if (fill.isValid())
        painter.fillPath(shape, fill);
    if (current.borderWidth > 0 && border.isValid())
        painter.strokePath(shape, QPen(border, current.borderWidth));

    QRectF textBox = box.adjusted(4, 2, -4, -2);
    if (hasIcon()) {
        const QFontMetricsF metrics(current.font);
        const qreal textHeight = text().isEmpty() ? 0 : metrics.height();
        // The icon is square and takes what the caption line and a 4-pixel gap leave. In a 72 by
        // 60 text box with a 20-pixel line the side is min(72, 36) = 36, and top equals the box's
        // top because 60 - 36 - 20 - 4 leaves nothing to centre.
        const qreal iconSide = qMin(textBox.width(), textBox.height() - textHeight - 4);
        const qreal top = textBox.top() + (textBox.height() - iconSide - textHeight - 4) / 2;
        const QRectF iconBox(textBox.center().x() - iconSide / 2, top, iconSide, iconSide);
        painter.setOpacity(isEnabled() ? 1.0 : 0.4); // over the solid fill, so it only pales
        if (FIconList && FIconList->hasPicture(FIconIndex))
            FIconList->paint(painter, iconBox, FIconIndex);
        else
            icon().paint(&painter, iconBox.toRect());
        painter.setOpacity(1.0);
        textBox.setTop(iconBox.bottom() + 4);
        textBox.setHeight(textHeight);
    }
    if (!text().isEmpty()) {
        const TFittedText fitted = fitText(text(), current.font, textBox.size());
        painter.setFont(fitted.font);
        painter.setPen(caption.isValid() ? caption : TSkinPalette::Text);
        painter.drawText(textBox, fitted.flags, text());
    }
}

void TSkinButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    emit resized();
}
