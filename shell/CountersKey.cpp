#include "CountersKey.h"

#include "SkinTheme.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// The pill reaches past the row by these shares of the row's height: to the sides there is
// room for the chevron in the screen's margin; above and below, a little air for the text.
constexpr qreal kSideReach = 0.5;
constexpr qreal kTopReach = 0.17;
} // namespace

TCountersKey::TCountersKey(QWidget *parent, const char *name) : TSkinPanel(parent)
{
    setObjectName(QLatin1String(name));
    setFillColor(QColor(255, 255, 255, 170));
    setBorder(TSkinPalette::CornflowerBlue, 1);
    setCursor(Qt::PointingHandCursor);
}

void TCountersKey::follow(QWidget *row)
{
    FRow = row;
    row->installEventFilter(this);
    placeAround();
}

bool TCountersKey::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FRow) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            placeAround();
            break;
        default:
            break;
        }
    }
    return TSkinPanel::eventFilter(watched, event);
}

void TCountersKey::placeAround()
{
    const QRect row = FRow->geometry();
    const int side = qRound(row.height() * kSideReach);
    const int top = qRound(row.height() * kTopReach);
    setGeometry(row.adjusted(-side, -top, side, top));
    setCornerRadius(height() / 2.0);
    setVisible(!FRow->isHidden());
}

QRectF TCountersKey::chevronRect() const
{
    // In the right-hand reach, clear of the row's text.
    const qreal reach = height() * kSideReach / (1 + 2 * kTopReach);
    const qreal across = reach * 0.36;
    const qreal high = height() * 0.36;
    return QRectF(width() - (reach + across) / 2, (height() - high) / 2, across, high);
}

void TCountersKey::paintEvent(QPaintEvent *event)
{
    TSkinPanel::paintEvent(event);
    const QRectF sign = chevronRect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(TSkinPalette::Blue, qMax<qreal>(1.5, height() / 16.0));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    QPainterPath chevron;
    chevron.moveTo(sign.topLeft());
    chevron.lineTo(sign.right(), sign.center().y());
    chevron.lineTo(sign.bottomLeft());
    painter.drawPath(chevron);
}
