#include "skin/SkinImageList.h"

#include <QPainter>
#include <QSvgRenderer>

TSkinImageList::TSkinImageList(QObject *parent) : QObject(parent) {}

TSkinImageList::~TSkinImageList() = default;

int TSkinImageList::addPicture(const QString &path)
{
    TPicture picture;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        auto renderer = std::make_shared<QSvgRenderer>(path);
        if (renderer->isValid())
            picture.svg = std::move(renderer);
    } else {
        picture.icon = QIcon(path);
    }
    FPictures.append(picture);
    emit changed();
    return count() - 1;
}

int TSkinImageList::addIcon(const QIcon &icon)
{
    FPictures.append(TPicture{nullptr, icon, {}});
    emit changed();
    return count() - 1;
}

int TSkinImageList::addPixmap(const QPixmap &pixmap)
{
    return addIcon(QIcon(pixmap));
}

void TSkinImageList::clear()
{
    FPictures.clear();
    emit changed();
}

void TSkinImageList::setPictureName(int index, const QString &name)
{
    if (index >= 0 && index < count())
        FPictures[index].name = name;
}

QString TSkinImageList::pictureName(int index) const
{
    return index >= 0 && index < count() ? FPictures[index].name : QString();
}

bool TSkinImageList::hasPicture(int index) const
{
    if (index < 0 || index >= count())
        return false;
    const TPicture &picture = FPictures.at(index);
    return picture.svg || !picture.icon.isNull();
}

QSizeF TSkinImageList::naturalSize(int index) const
{
    if (!hasPicture(index))
        return {};
    const TPicture &picture = FPictures.at(index);
    if (picture.svg)
        return picture.svg->defaultSize();
    const QList<QSize> sizes = picture.icon.availableSizes();
    return sizes.isEmpty() ? QSizeF(64, 64) : QSizeF(sizes.last());
}

static QRectF placed(const QSizeF &natural, const QRectF &target, Qt::AspectRatioMode mode)
{
    if (mode == Qt::IgnoreAspectRatio || natural.isEmpty())
        return target;
    const QSizeF size = natural.scaled(target.size(), mode);
    QRectF rect(QPointF(), size);
    rect.moveCenter(target.center());
    return rect;
}

void TSkinImageList::paint(QPainter &painter, const QRectF &target, int index,
                           Qt::AspectRatioMode mode) const
{
    if (!hasPicture(index) || target.isEmpty())
        return;
    const TPicture &picture = FPictures.at(index);
    const QRectF rect = placed(naturalSize(index), target, mode);
    if (picture.svg) {
        picture.svg->render(&painter, rect);
        return;
    }
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (rect.size() * ratio).toSize().expandedTo(QSize(1, 1));
    const QPixmap source = picture.icon.pixmap(pixels);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect, source, QRectF(source.rect()));
    painter.restore();
}

QPixmap TSkinImageList::pixmap(int index, const QSize &size, qreal devicePixelRatio) const
{
    if (!hasPicture(index) || size.isEmpty())
        return {};
    QPixmap result((QSizeF(size) * devicePixelRatio).toSize());
    result.setDevicePixelRatio(devicePixelRatio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(QPointF(), QSizeF(size)), index, Qt::KeepAspectRatio);
    return result;
}
