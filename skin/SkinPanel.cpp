/*
 * A painted panel with an optional rounded fill, a border and a caption fitted to its box. It
 * emits clicked on a tap and resized on each resize. Setters store their value and repaint.
 * paintEvent draws fill, border and caption in that order, then the disabled wash. Tap detection
 * goes through FTap's press and release pair, and connecting to clicked makes the panel a tab
 * stop.
 */
#include "SkinPanel.h"

#include "SkinAccessible.h"
#include "SkinAnnounce.h"
#include "SkinFocus.h"
#include "SkinTheme.h"
#include "TextFit.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TSkinPanel::TSkinPanel(QWidget *parent)
    : QWidget(parent), FCaptionFont(skinFont(16)), FCaptionColor(TSkinPalette::Text)
{
    installSkinAccessibility();
}

void TSkinPanel::setFillColor(const QColor &color)
{
    FFillColor = color;
    update();
}

void TSkinPanel::setFillDrawn(bool drawn)
{
    FFillDrawn = drawn;
    update();
}

void TSkinPanel::setCornerRadius(qreal radius)
{
    FRadius = radius;
    update();
}

void TSkinPanel::setBorder(const QColor &color, qreal width)
{
    FBorderColor = color;
    FBorderWidth = width;
    update();
}

void TSkinPanel::setCaption(const QString &caption)
{
    // An unchanged caption returns early: no repaint and no accessibility notice.
    if (caption == FCaption)
        return;
    FCaption = caption;
    update();
    // Assistive technology is told only while the panel has no accessible name of its own.
    if (accessibleName().isEmpty())
        accessibleTextChanged(this);
}

void TSkinPanel::setCaptionFont(const QFont &font)
{
    FCaptionFont = font;
    update();
}

void TSkinPanel::setCaptionColor(const QColor &color)
{
    FCaptionColor = color;
    update();
}

void TSkinPanel::setCaptionAlignment(Qt::Alignment alignment)
{
    FCaptionAlignment = alignment;
    update();
}

void TSkinPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is centred on the path, so insetting by half the border keeps it inside the
    // widget. Example: a 2 px border insets by 1.
    const qreal inset = FBorderWidth / 2;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath shape;
    shape.addRoundedRect(box, FRadius, FRadius);

    if (FFillDrawn && FFillColor.alpha() > 0)
        painter.fillPath(shape, FFillColor);
    if (FBorderWidth > 0 && FBorderColor.isValid())
        painter.strokePath(shape, QPen(FBorderColor, FBorderWidth));
    if (!FCaption.isEmpty()) {
        // A caption longer than the panel (English beside Chinese) wraps or shrinks to fit.
        const QRectF textBox = box.adjusted(4 + inset, 0, -4 - inset, 0);
        const TFittedText fitted = fitText(FCaption, FCaptionFont, textBox.size());
        painter.setFont(fitted.font);
        painter.setPen(isEnabled() ? FCaptionColor : TSkinPalette::Grey);
        // Of the fitted flags, only word wrap is taken; the alignment stays the panel's own.
        painter.drawText(textBox, int(FCaptionAlignment) | (fitted.flags & Qt::TextWordWrap), FCaption);
    }
    // A disabled panel is washed out, but only where it draws something.
    if (!isEnabled() && FFillDrawn && FFillColor.alpha() > 0)
        painter.fillPath(shape, QColor(255, 255, 255, 110));
}

void TSkinPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

void TSkinPanel::mousePressEvent(QMouseEvent *event)
{
    FTap.press(event);
}

void TSkinPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // FTap gets the panel's rect on release; clicked is emitted only when it answers true.
    if (FTap.release(event, rect()))
        emit clicked();
}

void TSkinPanel::connectNotify(const QMetaMethod &signal)
{
    // Only connecting to clicked makes the panel a tab stop; other signals do not, and a later
    // disconnect does not undo it.
    if (signal == QMetaMethod::fromSignal(&TSkinPanel::clicked))
        makeTabStop(this);
    QWidget::connectNotify(signal);
}

void TSkinPanel::changeEvent(QEvent *event)
{
    // Repainted on enable changes because the caption colour and the wash depend on isEnabled().
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
