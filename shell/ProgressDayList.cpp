#include "ProgressDayList.h"

#include "SkinAccessible.h"
#include "SkinFocus.h"
#include "SkinTheme.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <array>

namespace {

constexpr int kCellsRole = Qt::UserRole + 1;
constexpr int kCellPadding = 3;

// The columns' shares of a row: the date, problems dealt and solved (room for five digits), the
// hints, the time (room for "23小时59分").
constexpr std::array<qreal, 5> kShares{0.24, 0.155, 0.155, 0.13, 0.32};

// The rectangles of `count` cells in `row`: the five columns, or the date and one cell across
// the rest.
QList<QRect> cellRectsIn(const QRect &row, qsizetype count)
{
    QList<QRect> columns;
    qreal left = row.left();
    for (qreal share : kShares) {
        const qreal right = left + share * row.width();
        columns.append(QRect(qRound(left), row.top(), qRound(right) - qRound(left), row.height())
                           .adjusted(kCellPadding, 0, -kCellPadding, 0));
        left = right;
    }
    if (count == 2)
        return {columns.first(), columns.at(1).united(columns.last())};
    return columns;
}

Qt::Alignment cellAlignment(qsizetype column, qsizetype count)
{
    if (column == 0)
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (column == count - 1 && count > 2)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignCenter;
}

// The font a cell is drawn in: the row's own, smaller only for a number too long for its column.
QFont fittedFont(QFont font, const QString &text, int width)
{
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

class TDayRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem look = option;
        initStyleOption(&look, index);
        if (!focusMarkShown()) // as the kit's lists: marked only once the keyboard moves it
            look.state &= ~QStyle::State_HasFocus;
        look.text.clear(); // the cells below say it
        QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &look, painter, option.widget);

        const QStringList cells = index.data(kCellsRole).toStringList();
        const QList<QRect> rects = cellRectsIn(option.rect, cells.size());
        painter->save();
        painter->setPen(TSkinPalette::Line);
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        for (qsizetype cell = 0; cell < cells.size() && cell < rects.size(); ++cell) {
            const bool count = cells.size() > 2 && cell > 0 && cell < cells.size() - 1;
            painter->setPen(cells.size() == 2 && cell == 1 ? TSkinPalette::Grey
                            : count                        ? TSkinPalette::Blue
                                                           : TSkinPalette::Text);
            painter->setFont(fittedFont(option.font, cells.at(cell), rects.at(cell).width()));
            painter->drawText(rects.at(cell), int(cellAlignment(cell, cells.size())),
                              cells.at(cell));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), QFontMetrics(option.font).height() + 10);
    }
};

// The column captions over the rows, in the same columns.
class THeaderBar : public QWidget {
public:
    THeaderBar(TProgressDayList *list) : QWidget(list), FList(list)
    {
        setObjectName(QStringLiteral("pnlDaysHeader"));
        setAccessibleDecorative(this); // each row's sentence names what its cells are
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), TSkinPalette::White);
        const QStringList captions = FList->header();
        const QList<QRect> rects = cellRectsIn(rect().adjusted(0, 0, 0, -2), captions.size());
        painter.setFont(font());
        painter.setPen(TSkinPalette::SoftText);
        for (qsizetype cell = 0; cell < captions.size() && cell < rects.size(); ++cell)
            painter.drawText(rects.at(cell), int(cellAlignment(cell, captions.size())),
                             captions.at(cell));
        painter.fillRect(QRect(0, height() - 2, width(), 2), TSkinPalette::Line);
    }

private:
    TProgressDayList *FList;
};

} // namespace

TProgressDayList::TProgressDayList(QWidget *parent)
    : TSkinListBox(parent), FHeaderBar(new THeaderBar(this))
{
    setItemDelegate(new TDayRowDelegate(this));
    setSpacing(0);
    placeHeader();
}

void TProgressDayList::setHeader(const QStringList &captions)
{
    FHeader = captions;
    FHeaderBar->update();
}

void TProgressDayList::addDay(const QStringList &cells, const QString &spoken)
{
    addLine(spoken);
    item(count() - 1)->setData(kCellsRole, cells);
}

QStringList TProgressDayList::cells(int row) const
{
    return item(row)->data(kCellsRole).toStringList();
}

QList<QRect> TProgressDayList::cellRects(int row) const
{
    return cellRectsIn(visualItemRect(item(row)), cells(row).size());
}

bool TProgressDayList::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize)
        placeHeader();
    return TSkinListBox::viewportEvent(event);
}

void TProgressDayList::changeEvent(QEvent *event)
{
    TSkinListBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        placeHeader(); // the header is one line of the list's font high
}

void TProgressDayList::placeHeader()
{
    const int high = QFontMetrics(font()).height() + 8;
    if (viewportMargins().top() != high)
        setViewportMargins(0, high, 0, 0);
    FHeaderBar->setGeometry(viewport()->x(), viewport()->y() - high, viewport()->width(), high);
}
