/*
 * Picture controls that share a base: it fills an optional background, scales the target from the
 * top-left, dims when disabled and hands the drawing to paintPicture. TSkinImage overrides
 * paintPicture to draw one index of a shared TSkinImageList, and TSkinPicture to draw index 0 of a
 * list it owns. A press and a release inside the rect, checked by TTapTracker, emit clicked.
 */
#include "SkinImage.h"

#include "SkinAccessible.h"
#include "SkinAnnounce.h"
#include "SkinFocus.h"

#include <QMouseEvent>
#include <QPainter>

TSkinPictureBox::TSkinPictureBox(QWidget *parent) : QWidget(parent)
{
    installSkinAccessibility();
}

void TSkinPictureBox::setFit(TFit fit)
{
    FFit = fit;
    update();
}

void TSkinPictureBox::setBackgroundColor(const QColor &color)
{
    FBackground = color;
    update();
}

void TSkinPictureBox::setScale(qreal scaleX, qreal scaleY)
{
    FScaleX = scaleX;
    FScaleY = scaleY;
    update();
}

void TSkinPictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (FBackground.isValid())
        painter.fillRect(rect(), FBackground);
    // The scale shrinks or grows the target from the top-left; a 100 by 80 box with scales 0.5 and
    // 1 draws into 50 by 80.
    const QRectF target(0, 0, width() * FScaleX, height() * FScaleY);
    if (!isEnabled())
        painter.setOpacity(0.45);
    paintPicture(painter, target,
                 FFit == TFit::Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
}

void TSkinPictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

void TSkinPictureBox::connectNotify(const QMetaMethod &signal)
{
    // The box becomes a tab stop once a handler connects to clicked, so only tappable pictures
    // take keyboard focus.
    if (signal == QMetaMethod::fromSignal(&TSkinPictureBox::clicked))
        makeTabStop(this);
    QWidget::connectNotify(signal);
}

void TSkinPictureBox::mousePressEvent(QMouseEvent *event)
{
    FTap.press(event);
}

void TSkinPictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // clicked is emitted only when the tracker accepts the release against the whole rect.
    if (FTap.release(event, rect()))
        emit clicked();
}

TSkinImage::TSkinImage(QWidget *parent) : TSkinPictureBox(parent) {}

void TSkinImage::setImageList(TSkinImageList *list)
{
    // The old list's connection is dropped first, so a list no longer shown stops repainting this
    // image.
    disconnect(FListChanged);
    FList = list;
    if (list)
        FListChanged = connect(list, &TSkinImageList::changed, this, qOverload<>(&QWidget::update));
    update();
    // Without a name set by the screen, the spoken name comes from the picture, so the screen
    // reader is told it changed.
    if (accessibleName().isEmpty())
        accessibleTextChanged(this);
}

void TSkinImage::setImageIndex(int index)
{
    // An unchanged index skips the repaint and the name-change notice.
    if (index == FIndex)
        return;
    FIndex = index;
    update();
    if (accessibleName().isEmpty())
        accessibleTextChanged(this);
}

bool TSkinImage::showsPicture() const
{
    return FList && FList->hasPicture(FIndex);
}

void TSkinImage::paintPicture(QPainter &painter, const QRectF &target, Qt::AspectRatioMode mode)
{
    if (FList)
        FList->paint(painter, target, FIndex, mode);
}

TSkinPicture::TSkinPicture(QWidget *parent) : TSkinPictureBox(parent)
{
    setFit(TFit::Fit);
}

void TSkinPicture::setPicture(const QString &path)
{
    // Cleared first so the picture is always the only entry, at index 0.
    FPicture.clear();
    FPicture.addPicture(path);
    update();
}

void TSkinPicture::setPicture(const QPixmap &pixmap)
{
    FPicture.clear();
    FPicture.addPixmap(pixmap);
    update();
}

void TSkinPicture::clearPicture()
{
    FPicture.clear();
    update();
}

void TSkinPicture::paintPicture(QPainter &painter, const QRectF &target, Qt::AspectRatioMode mode)
{
    FPicture.paint(painter, target, 0, mode);
}
