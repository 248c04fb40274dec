#pragma once
// The program's style: the platform's own for everything but scroll bars, which get the skin's
// flat look: a slim, rounded, calm thumb on a light groove, no arrow buttons, the thumb where the
// view is (at the top when the text shows its start).

#include <QProxyStyle>

class TSkinStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl part, const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};

// Makes the skin's style the application's. Call once, before the first window.
void installSkinStyle();
