/*
 * Keeps an indexed list of pictures and draws them into rectangles. Each picture holds either an
 * SVG renderer or a QIcon. The add methods append a picture, emit changed and return its index.
 * paint() places the picture by aspect mode, then traces the SVG, draws a kept render from
 * rendered(), or scales an icon pixmap. pixmap() runs paint() on a transparent offscreen pixmap.
 * Kept renders live in a mutable list on each picture, so const paint() can fill it.
 */
#include "SkinImageList.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
// Area, in device-independent pixels, of the largest picture whose renders are kept (64 KB in
// the window): icons, cards and buttons. Larger pictures (backgrounds, headings, the sign-in
// logo) would hold 100 KB to a megabyte each. The same pictures are kept in full screen.
constexpr qreal kLargestKeptArea = 128 * 128;
} // namespace

TSkinImageList::TSkinImageList(QObject *parent) : QObject(parent) {}

TSkinImageList::~TSkinImageList() = default;

int TSkinImageList::addPicture(const QString &path)
{
    // An SVG that fails to load leaves both svg and icon empty; it still takes an index, but
    // hasPicture() is false for it, so it draws nothing.
    TPicture picture;
    // The suffix test ignores case, so ".SVG" also loads as vectors.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        auto renderer = std::make_shared<QSvgRenderer>(path);
        if (renderer->isValid())
            picture.svg = std::move(renderer);
    } else {
        picture.icon = QIcon(path);
    }
    FPictures.append(picture);
    emit changed();
    // The index of the entry just appended, e.g. 0 for the first picture.
    return count() - 1;
}

int TSkinImageList::addIcon(const QIcon &icon)
{
    // Aggregate order is svg, icon, name, renders: no renderer, the icon, no name, no kept
    // renders.
    FPictures.append(TPicture{nullptr, icon, {}, {}});
    emit changed();
    return count() - 1;
}

int TSkinImageList::addPixmap(const QPixmap &pixmap)
{
    // Wrapped in a QIcon so a pixmap is stored and drawn exactly like an icon.
    return addIcon(QIcon(pixmap));
}

void TSkinImageList::clear()
{
    // Indexes handed out earlier now lie outside the list and draw nothing; kept renders go with
    // their entries.
    FPictures.clear();
    emit changed();
}

void TSkinImageList::setPictureName(int index, const QString &name)
{
    // An index outside the list is ignored, and no changed signal is emitted for a name.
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
    // Takes the last size the icon lists; an icon that lists none is treated as 64 by 64.
    return sizes.isEmpty() ? QSizeF(64, 64) : QSizeF(sizes.last());
}

// KeepAspectRatio fits the picture inside the target; KeepAspectRatioByExpanding covers it and
// overflows. Example: natural 100x50 into a 40x40 target with KeepAspectRatio gives 40x20, centred
// 10 px below the target's top. An empty natural size has no proportions, so the target is used as
// is.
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
    // A painter with no device falls back to a ratio of 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (picture.svg) {
        // A painter that scales or turns would blur a kept render: trace the vectors for it.
        // Large pictures are traced each time too (see kLargestKeptArea).
        if (painter.worldTransform().type() > QTransform::TxTranslate
            || rect.width() * rect.height() > kLargestKeptArea) {
            picture.svg->render(&painter, rect);
            return;
        }
        // Example: 48x48 at ratio 2 gives 96x96 device pixels; at least 1x1 so a tiny rect still
        // yields a pixmap. The pixmap carries the ratio, so drawing it at the top-left gives its
        // logical size.
        const QSize pixels = (rect.size() * ratio).toSize().expandedTo(QSize(1, 1));
        painter.drawPixmap(rect.topLeft(), rendered(picture, pixels, ratio));
        return;
    }
    const QSize pixels = (rect.size() * ratio).toSize().expandedTo(QSize(1, 1));
    // The icon may hand back a pixmap of another size; drawing it with its full source rect into
    // rect scales it to fill.
    const QPixmap source = picture.icon.pixmap(pixels);
    // Saved and restored so the smooth-scaling hint does not stay on the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect, source, QRectF(source.rect()));
    painter.restore();
}

// The renders are kept most-recently-used first, at most three. A hit moves to the front. A miss
// renders at the exact pixel size, prepends, and drops the oldest. Example: kept [C, B, A], D
// asked gives [D, C, B]. The ratio must match too, so one pixel size at two ratios takes two
// entries.
QPixmap TSkinImageList::rendered(const TPicture &picture, QSize pixels, qreal ratio)
{
    constexpr int kSizesKept = 3;
    for (qsizetype i = 0; i < picture.renders.size(); ++i) {
        const QPixmap &kept = picture.renders.at(i);
        if (kept.size() == pixels && kept.devicePixelRatio() == ratio) {
            picture.renders.move(i, 0);
            return picture.renders.first();
        }
    }
    QPixmap render(pixels);
    render.fill(Qt::transparent);
    {
        // The painter ends with this block, before the pixmap's ratio is set and it is stored and
        // returned.
        QPainter painter(&render);
        painter.setRenderHint(QPainter::Antialiasing);
        // Traced over the full pixel rect while the ratio is still 1, so coordinates are device
        // pixels.
        picture.svg->render(&painter, QRectF(render.rect()));
    }
    render.setDevicePixelRatio(ratio);
    picture.renders.prepend(render);
    if (picture.renders.size() > kSizesKept)
        picture.renders.removeLast();
    return render;
}

QPixmap TSkinImageList::pixmap(int index, const QSize &size, qreal devicePixelRatio) const
{
    if (!hasPicture(index) || size.isEmpty())
        return {};
    // Example: 24x24 at ratio 1.5 gives a 36x36 pixmap.
    QPixmap result((QSizeF(size) * devicePixelRatio).toSize());
    result.setDevicePixelRatio(devicePixelRatio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    // Always fitted and centred, so a picture of other proportions leaves transparent margins.
    paint(painter, QRectF(QPointF(), QSizeF(size)), index, Qt::KeepAspectRatio);
    return result;
}
