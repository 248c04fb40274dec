#pragma once
// The phone-shaped surface of the main window, and the margins around it in full screen.
//
// The surface is always 359 x 733 logical pixels; the screens shown in it fill it. In the window
// it is the whole client area. In full screen it sits centred, and TSurfaceMargins fills the
// rest of the window by continuing the surface's edges outwards (each margin is the edge
// column or row beside it, stretched), so the margins carry the current screen's own
// background colours and nothing in them moves or asks to be tapped. A line stretched sideways
// keeps the surface's exact colours, so an edge (a band's, the ground's) meets its margin
// without a step; that is why the backgrounds keep their shapes clear of the sides.

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class TPhoneSurface : public QWidget {
public:
    static constexpr QSize kSize{359, 733};

    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

class TSurfaceMargins : public QWidget {
public:
    explicit TSurfaceMargins(QWidget *window);

    // Covers the window around `surface` (a sibling), or hides when there is nothing around it.
    void surround(QWidget *surface);
    // Takes the surface's edges afresh, as the screen on it now shows them.
    void sample();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct TMargin {
        QRect area;      // in the window
        QRect edge;      // the surface's edge that the margin continues, in the surface
        QImage picture;  // that edge as the surface shows it
    };
    QPointer<QWidget> FSurface;
    QList<TMargin> FMargins;
};
