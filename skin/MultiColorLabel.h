#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class TMultiColorLabel;

// One separately coloured piece of a multi-colour label. Changing it redraws its label.
class TColorTextItem {
public:
    TColorTextItem(TMultiColorLabel *owner, const QString &text, const QColor &color);

    void setText(const QString &text);
    QString text() const { return FText; }
    void setColor(const QColor &color);
    QColor color() const { return FColor; }
    // Without a font of its own, the item uses its label's font.
    void setFont(const QFont &font);
    QFont font() const;

private:
    TMultiColorLabel *FOwner;
    QString FText;
    QColor FColor;
    std::optional<QFont> FFont;
};

// A line of text pieces, each with its own colour (and font, if it wants):
// "用时" 12 "秒" with the number in blue. Screens rewrite single pieces.
// With a smallest size set, a line too wide for the label is drawn smaller, every piece by the
// same factor, so a number is never cut off; the line never goes below that size.
// A screen reader reads the whole line as one text.
class TMultiColorLabel : public QWidget {
    Q_OBJECT
public:
    explicit TMultiColorLabel(QWidget *parent = nullptr);

    TColorTextItem &addItem(const QString &text, const QColor &color);
    int count() const { return static_cast<int>(FItems.size()); }
    // Throws std::out_of_range for an index outside the label.
    TColorTextItem &item(int index);
    const TColorTextItem &item(int index) const;
    // All pieces joined, as a reader sees the line.
    QString text() const;

    void setAlignment(Qt::Alignment alignment);

    // Shrinks a line that does not fit down to `pixelSize` at the least; 0 never shrinks.
    void setMinimumPixelSize(int pixelSize);
    // The width of the whole line at the pieces' own fonts.
    qreal naturalWidth() const;
    // The font piece `index` is drawn with, after any shrinking.
    QFont shownFont(int index) const;
    // The width of the whole line as drawn.
    qreal shownWidth() const;

    QSize sizeHint() const override;

signals:
    // A piece's text, colour or font changed.
    void contentChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class TColorTextItem;
    void itemChanged();
    int shrink() const;
    qreal widthAt(int pixelSizeDrop) const;
    QFont fontAt(int index, int pixelSizeDrop) const;

    std::vector<std::unique_ptr<TColorTextItem>> FItems;
    Qt::Alignment FAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    int FMinimumPixelSize = 0;
    // Pixels taken off the largest piece's size to make the line fit, worked out for a width;
    // a width of -1 means the line changed since.
    mutable int FShrink = 0;
    mutable int FShrinkWidth = -1;
};
