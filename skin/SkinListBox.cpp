#include "SkinListBox.h"

#include "SkinFocus.h"
#include "SkinTheme.h"

#include <QScroller>
#include <QStyledItemDelegate>

namespace {
// The current line is marked only while the keyboard has moved the focus, so a list looks the
// same for mouse and touch.
class TLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!focusMarkShown())
            option->state &= ~QStyle::State_HasFocus;
    }
};
} // namespace

TSkinListBox::TSkinListBox(QWidget *parent) : QListWidget(parent)
{
    setFont(skinFont(18));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    makeTabStop(this, /*pressable=*/false);
    setItemDelegate(new TLineDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSpacing(2);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, TSkinPalette::Text);
    setPalette(colours);
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
}

void TSkinListBox::addLine(const QString &line, const QString &spoken)
{
    auto *row = new QListWidgetItem(line, this);
    if (!spoken.isEmpty())
        row->setData(Qt::AccessibleTextRole, spoken);
}

QStringList TSkinListBox::lines() const
{
    QStringList result;
    for (int row = 0; row < count(); ++row)
        result << item(row)->text();
    return result;
}
