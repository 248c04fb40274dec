/*
 * A frameless line edit on a white band that paints over its own drawing: a picture just left of
 * the text start, a help text while the field is empty, and optional hairlines at the top and
 * bottom. setTextStart sets both the edit's text margin and the x where the picture and help text
 * are placed, so all three stay lined up.
 */
#include "SkinEdit.h"

#include "SkinTheme.h"

#include <QPainter>

namespace {
constexpr int kIconSide = 24;
constexpr int kIconGap = 16;       // between the picture and the text
constexpr int kLineEditMargin = 2; // QLineEdit's own inset before the text
} // namespace

TSkinEdit::TSkinEdit(QWidget *parent)
    : QLineEdit(parent), FHelpFont(skinFont(17)), FHelpColor(TSkinPalette::SoftText)
{
    setFrame(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, TSkinPalette::White);
    colours.setColor(QPalette::Text, TSkinPalette::Text);
    setPalette(colours);
    setTextStart(70);
}

void TSkinEdit::setHelpText(const QString &text)
{
    FHelpText = text;
    // The help text also serves as the screen reader's name for the field.
    setAccessibleName(text);
    update();
}

void TSkinEdit::setHelpIcon(const QPixmap &icon)
{
    FHelpIcon = icon;
    update();
}

void TSkinEdit::setTextStart(int x)
{
    FTextStart = x;
    // QLineEdit adds its own 2 px before the text, so the margin is x - 2; a start of 70 gives a
    // margin of 68 and text at 70.
    setTextMargins(qMax(0, x - kLineEditMargin), 0, 12, 0);
}

void TSkinEdit::setLines(bool above, bool below)
{
    FLineAbove = above;
    FLineBelow = below;
    update();
}

void TSkinEdit::paintEvent(QPaintEvent *event)
{
    // The base draws first, so the picture, help text and lines land on top.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    if (!FHelpIcon.isNull()) {
        // The picture ends kIconGap before the text start; with a start of 70 it spans x 30 to 54,
        // centred vertically.
        const QRect iconBox(FTextStart - kIconGap - kIconSide, (height() - kIconSide) / 2,
                            kIconSide, kIconSide);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(iconBox, FHelpIcon);
    }
    if (text().isEmpty() && !FHelpText.isEmpty()) {
        painter.setFont(FHelpFont);
        painter.setPen(FHelpColor);
        painter.drawText(QRect(FTextStart, 0, width() - FTextStart, height()),
                         Qt::AlignLeft | Qt::AlignVCenter, FHelpText);
    }
    painter.setPen(TSkinPalette::Line);
    if (FLineAbove)
        painter.drawLine(0, 0, width(), 0);
    if (FLineBelow)
        painter.drawLine(0, height() - 1, width(), height() - 1);
}
