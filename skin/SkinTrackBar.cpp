/*
 * A QSlider that does its own geometry: thumbRadius sets an inset at both ends. valueAt maps an x
 * to a value and positionOf maps a value back with the same inset. The mouse handlers set the
 * value directly from the pointer, and paintEvent draws the track, its filled part, step dots and
 * the thumb over that same span.
 */
#include "SkinTrackBar.h"

#include "SkinAccessible.h"
#include "SkinAnnounce.h"
#include "SkinFocus.h"
#include "SkinTheme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TSkinTrackBar::TSkinTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    installSkinAccessibility();
    setCursor(Qt::PointingHandCursor);
    makeTabStop(this, /*pressable=*/false); // arrows move the thumb
    // A screen reader says a slider's number as it moves; the name of the value is said too.
    connect(this, &QSlider::valueChanged, this, [this] {
        if (FValueNames.isEmpty())
            return;
        accessibleTextChanged(this);
        if (isVisible())
            announce(this, valueName());
    });
}

void TSkinTrackBar::setValueNames(const QStringList &names)
{
    FValueNames = names;
    accessibleTextChanged(this);
}

// Indexed from the minimum: with minimum 1 and value 3 it is names[2]. A missing entry gives an
// empty string.
QString TSkinTrackBar::valueName() const { return FValueNames.value(value() - minimum()); }

QSize TSkinTrackBar::sizeHint() const
{
    return {160, 32};
}

qreal TSkinTrackBar::thumbRadius() const
{
    // A 32 px high bar gives min(15, 12) = 12; a 20 px one gives 9.
    return qMin<qreal>(height() / 2.0 - 1, 12);
}

int TSkinTrackBar::valueAt(qreal x) const
{
    const qreal left = thumbRadius();
    const qreal span = width() - 2 * thumbRadius();
    if (span <= 0 || maximum() == minimum())
        return minimum();
    const qreal fraction = qBound<qreal>(0, (x - left) / span, 1);
    return minimum() + qRound(fraction * (maximum() - minimum()));
}

int TSkinTrackBar::positionOf(int value) const
{
    // A single-valued bar puts the thumb at the left inset.
    if (maximum() == minimum())
        return qRound(thumbRadius());
    const qreal span = width() - 2 * thumbRadius();
    return qRound(thumbRadius() + span * (value - minimum()) / (maximum() - minimum()));
}

void TSkinTrackBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QSlider::mousePressEvent(event);
    // Marks a drag so mouseMoveEvent follows the pointer; the value jumps to the tap point at
    // once.
    setSliderDown(true);
    setValue(valueAt(event->position().x()));
    event->accept();
}

void TSkinTrackBar::mouseMoveEvent(QMouseEvent *event)
{
    // Moves without a press are swallowed and do nothing.
    if (isSliderDown())
        setValue(valueAt(event->position().x()));
    event->accept();
}

void TSkinTrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    setSliderDown(false);
    event->accept();
}

void TSkinTrackBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.4);
    const qreal radius = thumbRadius();
    // Track thickness is 60% of the thumb radius, never under 4 px: radius 12 gives 7.2.
    const qreal trackHeight = qMax<qreal>(4, radius * 0.6);
    const QRectF track(radius, (height() - trackHeight) / 2, width() - 2 * radius, trackHeight);
    const qreal fraction = maximum() == minimum()
                               ? 0
                               : qreal(value() - minimum()) / (maximum() - minimum());
    // Uses the same inset mapping as positionOf, so the thumb is drawn where a tap would set this
    // value.
    const qreal thumbX = track.left() + fraction * track.width();

    QPainterPath whole;
    whole.addRoundedRect(track, trackHeight / 2, trackHeight / 2);
    painter.fillPath(whole, TSkinPalette::Line.darker(108));
    QPainterPath filled;
    filled.addRoundedRect(QRectF(track.left(), track.top(), thumbX - track.left(), trackHeight),
                          trackHeight / 2, trackHeight / 2);
    painter.fillPath(filled, TSkinPalette::DodgerBlue);

    // Marks for each position help a child see where the thumb can stop.
    const int steps = maximum() - minimum();
    // Dots only for up to 20 steps, so they stay apart on a narrow bar.
    if (steps > 0 && steps <= 20) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        for (int step = 0; step <= steps; ++step)
            painter.drawEllipse(QPointF(track.left() + track.width() * step / steps, track.center().y()),
                                trackHeight / 4, trackHeight / 4);
    }
    painter.setBrush(Qt::white);
    painter.setPen(QPen(TSkinPalette::DodgerBlue, 3));
    // Radius minus 2 keeps the 3 px outline inside the widget's height.
    painter.drawEllipse(QPointF(thumbX, height() / 2.0), radius - 2, radius - 2);
}
