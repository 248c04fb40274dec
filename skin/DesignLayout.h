#pragma once
// Screens are drawn on a fixed design surface and keep their proportions when it is stretched
// to the window: a design rectangle is mapped by a horizontal and a vertical factor. Edges are
// rounded, not sizes, so neighbouring controls stay flush at any scale.

#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <vector>

inline QRect scaledRect(const QRectF &design, qreal scaleX, qreal scaleY)
{
    const int left = qRound(design.left() * scaleX);
    const int top = qRound(design.top() * scaleY);
    return QRect(left, top, qRound(design.right() * scaleX) - left,
                 qRound(design.bottom() * scaleY) - top);
}

inline void placeScaled(QWidget *widget, const QRectF &design, qreal scaleX, qreal scaleY)
{
    widget->setGeometry(scaledRect(design, scaleX, scaleY));
}

// Remembers the design rectangles of a screen's controls and scales them all at once.
class TDesignLayout {
public:
    explicit TDesignLayout(QSize designSize) : FDesignSize(designSize) {}

    QSize designSize() const { return FDesignSize; }

    // `designRect` is in the coordinates of the widget's parent on the design surface.
    void place(QWidget *widget, const QRect &designRect)
    {
        FItems.push_back({widget, designRect});
        widget->setGeometry(designRect);
    }

    // Scales every placed control for a surface of `size`.
    void apply(QSize size) const
    {
        const qreal scaleX = qreal(size.width()) / FDesignSize.width();
        const qreal scaleY = qreal(size.height()) / FDesignSize.height();
        for (const TItem &item : FItems) {
            if (item.widget)
                placeScaled(item.widget, item.designRect, scaleX, scaleY);
        }
    }

private:
    struct TItem {
        QPointer<QWidget> widget;
        QRectF designRect;
    };
    QSize FDesignSize;
    std::vector<TItem> FItems;
};
