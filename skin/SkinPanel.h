#pragma once

#include "TapTracker.h"

#include <QColor>
#include <QFont>
#include <QMetaMethod>
#include <QString>
#include <QWidget>

// A flat rounded panel: a fill (colour with alpha) that can be switched on
// and off at run time, a border, and a caption. It is also a tap target, so
// screens use it as an overlay or a big touch area. Disabled panels (and
// panels inside a disabled parent) draw a washed-out look. The screen reader names a panel
// after its caption unless the screen gives it an accessible name of its own, and reads a
// panel that only shows a caption as a label.
class TSkinPanel : public QWidget {
    Q_OBJECT
public:
    explicit TSkinPanel(QWidget *parent = nullptr);

    void setFillColor(const QColor &color);
    QColor fillColor() const { return FFillColor; }
    // Whether the fill is drawn; an undrawn panel is see-through but still takes taps.
    void setFillDrawn(bool drawn);
    bool isFillDrawn() const { return FFillDrawn; }

    void setCornerRadius(qreal radius);
    qreal cornerRadius() const { return FRadius; }
    void setBorder(const QColor &color, qreal width);
    QColor borderColor() const { return FBorderColor; }
    qreal borderWidth() const { return FBorderWidth; }

    void setCaption(const QString &caption);
    QString caption() const { return FCaption; }
    void setCaptionFont(const QFont &font);
    QFont captionFont() const { return FCaptionFont; }
    void setCaptionColor(const QColor &color);
    QColor captionColor() const { return FCaptionColor; }
    void setCaptionAlignment(Qt::Alignment alignment);

    // A free number the screens attach (slot index, operator code, ...).
    void setTag(int tag) { FTag = tag; }
    int tag() const { return FTag; }

    // True when a handler listens to its taps; the screen reader then calls it a button.
    bool isTapTarget() const
    {
        return isSignalConnected(QMetaMethod::fromSignal(&TSkinPanel::clicked));
    }

signals:
    void clicked();
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    QColor FFillColor = Qt::white;
    bool FFillDrawn = true;
    qreal FRadius = 0;
    QColor FBorderColor;
    qreal FBorderWidth = 0;
    QString FCaption;
    QFont FCaptionFont;
    QColor FCaptionColor;
    Qt::Alignment FCaptionAlignment = Qt::AlignCenter;
    int FTag = 0;
    TTapTracker FTap;
};
