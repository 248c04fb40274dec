#include "SkinListBox.h"

#include "SkinFocus.h"
#include "SkinTheme.h"

#include <QScroller>

TSkinListBox::TSkinListBox(QWidget *parent) : QListWidget(parent)
{
    setFont(skinFont(18));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    makeTabStop(this, /*pressable=*/false);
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
