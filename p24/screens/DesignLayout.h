#pragma once
// Places controls at their design rectangles, scaled with their parent: a screen is drawn on
// a fixed design surface and every control keeps its relative place and size when the
// surface is stretched to the window.

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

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
        const double sx = double(size.width()) / FDesignSize.width();
        const double sy = double(size.height()) / FDesignSize.height();
        for (const TItem &item : FItems) {
            if (!item.widget)
                continue;
            const QRect &r = item.designRect;
            const int left = qRound(r.left() * sx);
            const int top = qRound(r.top() * sy);
            item.widget->setGeometry(left, top, qRound((r.left() + r.width()) * sx) - left,
                                     qRound((r.top() + r.height()) * sy) - top);
        }
    }

private:
    struct TItem {
        QPointer<QWidget> widget;
        QRect designRect;
    };
    QSize FDesignSize;
    std::vector<TItem> FItems;
};
