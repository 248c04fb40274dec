#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>

class QPainter;
class QSvgRenderer;

// An ordered list of pictures addressed by index. A picture is an SVG (drawn
// by a vector renderer, so it stays crisp at any size) or a bitmap/icon.
// Indexes outside the list are valid to pass everywhere and draw nothing.
// A small SVG is rendered once per size in device pixels and kept for the next paint (the last
// few sizes of each picture): a slide repaints the pictures it uncovers on every frame, and
// tracing the vectors again each time costs much of a frame in full screen. Large pictures are
// traced every time: a kept render of one would hold 100 KB to a megabyte.
class TSkinImageList : public QObject {
    Q_OBJECT
public:
    explicit TSkinImageList(QObject *parent = nullptr);
    ~TSkinImageList() override;

    // A file or Qt resource path; ".svg" files are kept as vectors.
    int addPicture(const QString &path);
    int addIcon(const QIcon &icon);
    int addPixmap(const QPixmap &pixmap);
    void clear();

    int count() const { return static_cast<int>(FPictures.size()); }
    // What picture `index` shows, in words, for the screen reader; empty when unnamed.
    void setPictureName(int index, const QString &name);
    QString pictureName(int index) const;
    bool hasPicture(int index) const;
    QSizeF naturalSize(int index) const;

    // Draws picture `index` into `target`, stretched or fitted and centred.
    void paint(QPainter &painter, const QRectF &target, int index,
               Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;
    // The picture fitted into `size` (device-independent pixels); null outside the list.
    QPixmap pixmap(int index, const QSize &size, qreal devicePixelRatio = 1.0) const;

signals:
    void changed();

private:
    struct TPicture {
        std::shared_ptr<QSvgRenderer> svg;
        QIcon icon;
        QString name;
        mutable QList<QPixmap> renders; // the SVG at its latest sizes, newest first
    };
    // The SVG of `picture` rendered at `pixels` device pixels for a device of `ratio`.
    static QPixmap rendered(const TPicture &picture, QSize pixels, qreal ratio);
    QVector<TPicture> FPictures;
};
