#pragma once

#include "SkinImageList.h"
#include "TapTracker.h"

#include <QColor>
#include <QMetaMethod>
#include <QPointer>
#include <QWidget>

// Common ground of the picture controls: an optional background colour, the
// picture stretched or fitted into the control, an optional scale of the
// picture (from the top-left corner), a tap signal and a resize signal.
// The screen reader names a TSkinImage after the picture it shows (see
// TSkinImageList::setPictureName) unless the screen names it.
class TSkinPictureBox : public QWidget {
    Q_OBJECT
public:
    enum class TFit { Stretch, Fit };

    explicit TSkinPictureBox(QWidget *parent = nullptr);

    void setFit(TFit fit);
    TFit fit() const { return FFit; }
    void setBackgroundColor(const QColor &color);  // invalid colour = no background
    void setScale(qreal scaleX, qreal scaleY);
    qreal scaleX() const { return FScaleX; }
    qreal scaleY() const { return FScaleY; }

    // True when a handler listens to its taps; the screen reader then calls it a button.
    bool isTapTarget() const
    {
        return isSignalConnected(QMetaMethod::fromSignal(&TSkinPictureBox::clicked));
    }

signals:
    void clicked();
    void resized();

protected:
    // Draws the picture, if any, into `target`.
    virtual void paintPicture(QPainter &painter, const QRectF &target, Qt::AspectRatioMode mode) = 0;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TFit FFit = TFit::Stretch;
    QColor FBackground;
    qreal FScaleX = 1.0;
    qreal FScaleY = 1.0;
    TTapTracker FTap;
};

// Shows picture `imageIndex` of an image list; -1 (or any index outside the
// list) shows nothing.
class TSkinImage : public TSkinPictureBox {
    Q_OBJECT
public:
    explicit TSkinImage(QWidget *parent = nullptr);

    void setImageList(TSkinImageList *list);
    TSkinImageList *imageList() const { return FList; }
    void setImageIndex(int index);
    int imageIndex() const { return FIndex; }
    // True when the current index names a picture of the list.
    bool showsPicture() const;

protected:
    void paintPicture(QPainter &painter, const QRectF &target, Qt::AspectRatioMode mode) override;

private:
    QPointer<TSkinImageList> FList;
    QMetaObject::Connection FListChanged;
    int FIndex = -1;
};

// A plain picture control holding one picture of its own.
class TSkinPicture : public TSkinPictureBox {
    Q_OBJECT
public:
    explicit TSkinPicture(QWidget *parent = nullptr);

    void setPicture(const QString &path);
    void setPicture(const QPixmap &pixmap);
    void clearPicture();
    bool hasPicture() const { return FPicture.hasPicture(0); }

protected:
    void paintPicture(QPainter &painter, const QRectF &target, Qt::AspectRatioMode mode) override;

private:
    TSkinImageList FPicture;
};
