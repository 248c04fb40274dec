/*
 * A check box that draws its own rounded box, tick and caption, and changes state only after its
 * click handlers have run. QAbstractButton's own toggle is emptied out. Mouse and key releases run
 * the base handler inside toggleAfterClick. That method watches FClickSeen, which the
 * constructor's clicked connection sets, and flips the state afterwards only if a click was
 * emitted and the box still exists. sizeHint and paintEvent both size the box from the font
 * height.
 */
#include "SkinCheckBox.h"

#include "SkinAccessible.h"
#include "SkinFocus.h"
#include "SkinTheme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

TSkinCheckBox::TSkinCheckBox(QWidget *parent) : TSkinCheckBox(QString(), parent) {}

TSkinCheckBox::TSkinCheckBox(const QString &caption, QWidget *parent) : QAbstractButton(parent)
{
    installSkinAccessibility();
    setText(caption);
    setCheckable(true);
    setFont(skinFont(15));
    setCursor(Qt::PointingHandCursor);
    makeTabStop(this);
    // Connected first, so it runs before any handler the screens bind.
    connect(this, &QAbstractButton::clicked, this, [this] { FClickSeen = true; });
}

// QAbstractButton calls this on a click before emitting clicked; leaving it empty keeps
// isChecked() at the old state while the handlers run.
void TSkinCheckBox::nextCheckState()
{
    // The toggle waits until the click handlers have run (toggleAfterClick).
}

template <typename Handler> void TSkinCheckBox::toggleAfterClick(Handler &&handler)
{
    // Cleared first so only a click emitted during this handler counts.
    FClickSeen = false;
    // A click handler may delete the check box; the guard then turns null and the toggle is
    // skipped.
    QPointer<TSkinCheckBox> self(this);
    handler();
    if (self && FClickSeen) {
        FClickSeen = false;
        // toggled is emitted here, after every clicked handler has returned.
        setChecked(!isChecked());
    }
}

void TSkinCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    toggleAfterClick([&] { QAbstractButton::mouseReleaseEvent(event); });
}

void TSkinCheckBox::keyReleaseEvent(QKeyEvent *event)
{
    toggleAfterClick([&] { QAbstractButton::keyReleaseEvent(event); });
}

QSize TSkinCheckBox::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The box is the font height plus 4; the width adds an 8 px gap, the caption and 4 spare. With
    // font height 20 and a 60 px caption, the hint is 96 by 30.
    const int box = metrics.height() + 4;
    return {box + 8 + metrics.horizontalAdvance(text()) + 4, box + 6};
}

void TSkinCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.4);

    // The side is capped so the box keeps 2 px clear of the top and bottom. At height 30 and font
    // height 20 it is min(26, 24) = 24, placed at y = 3.
    const qreal side = qMin<qreal>(height() - 4, QFontMetricsF(font()).height() + 4);
    const QRectF box(2, (height() - side) / 2, side, side);
    QPainterPath shape;
    shape.addRoundedRect(box, TSkinMetrics::SmallRadius, TSkinMetrics::SmallRadius);
    const QColor accent = TSkinPalette::Green;
    if (isChecked()) {
        painter.fillPath(shape, isDown() ? accent.darker(115) : accent);
        QPen tick(Qt::white, side * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(tick);
        // The tick's points are fractions of the side, so the mark scales with the box.
        const QPolygonF mark{box.topLeft() + QPointF(side * 0.24, side * 0.52),
                             box.topLeft() + QPointF(side * 0.43, side * 0.70),
                             box.topLeft() + QPointF(side * 0.76, side * 0.32)};
        painter.drawPolyline(mark);
    } else {
        painter.fillPath(shape, isDown() ? TSkinPalette::Line : QColor(Qt::white));
        painter.strokePath(shape, QPen(TSkinPalette::Grey, 2));
    }
    painter.setPen(TSkinPalette::Text);
    painter.setFont(font());
    // The caption starts 8 px right of the box, the same gap sizeHint allows.
    const QRectF textBox(box.right() + 8, 0, width() - box.right() - 8, height());
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, text());
}
