/*
 * Places two multi-colour labels side by side: the right one is flush to the right edge, and the
 * left one takes what is left after the gap. The layout is redone on every resize and whenever
 * either label reports new content.
 */
#include "LabelRow.h"

#include "MultiColorLabel.h"

#include <QtMath>

TLabelRow::TLabelRow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabelRow::setLabels(TMultiColorLabel *left, TMultiColorLabel *right)
{
    FLeft = left;
    FRight = right;
    for (TMultiColorLabel *label : {left, right})
        connect(label, &TMultiColorLabel::contentChanged, this, &TLabelRow::layoutLabels);
    layoutLabels();
}

void TLabelRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

void TLabelRow::layoutLabels()
{
    if (!FLeft || !FRight)
        return;
    const qreal left = FLeft->naturalWidth();
    const qreal right = FRight->naturalWidth();
    const qreal room = qMax(0, width() - Gap);
    // Example: width 200, so room is 192. With natural widths 120 and 100, the sum of 220 does not
    // fit, so the right label gets floor(192*100/220) = 87 at x 113, and the left label gets
    // 200-87-8 = 105.
    const int rightWidth = left + right <= room ? qCeil(right)
                                                : qFloor(room * right / qMax<qreal>(1, left + right));
    FRight->setGeometry(width() - rightWidth, 0, rightWidth, height());
    FLeft->setGeometry(0, 0, qMax(0, width() - rightWidth - Gap), height());
}
