#include "SkinListBox.h"

#include "SkinFocus.h"
#include "SkinTheme.h"

#include <QAccessible>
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

// Qt tells that the list took the focus after its current line is set, so a screen reader would
// say the list and not the line; the line is told once more after that.
void TSkinListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    QMetaObject::invokeMethod(this, [this] {
        QAccessibleInterface *list = QAccessible::isActive()
                                         ? QAccessible::queryAccessibleInterface(this)
                                         : nullptr;
        if (!list || !hasFocus() || currentRow() < 0 || !list->tableInterface())
            return;
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(list->indexOfChild(list->tableInterface()->cellAt(currentRow(), 0)));
        QAccessible::updateAccessibility(&focus);
    }, Qt::QueuedConnection);
}
