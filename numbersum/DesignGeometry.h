#pragma once
// The number-sum screens are drawn on design surfaces and keep their proportions as the
// window changes: a design rectangle is mapped by a horizontal and a vertical factor.

#include <QRect>
#include <QRectF>
#include <QWidget>

inline QRect scaledRect(const QRectF &design, qreal scaleX, qreal scaleY)
{
    return QRectF(design.x() * scaleX, design.y() * scaleY, design.width() * scaleX,
                  design.height() * scaleY)
        .toRect();
}

inline void placeScaled(QWidget *widget, const QRectF &design, qreal scaleX, qreal scaleY)
{
    widget->setGeometry(scaledRect(design, scaleX, scaleY));
}
