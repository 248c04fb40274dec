#pragma once
// The key over a practice screen's counters row that opens the progress view. The row itself is
// plain text in a tight space (ten-digit counters still fit it), so the key is drawn around it
// rather than inside: a light rounded pill a little larger than the row, with a chevron in the
// margin to its right, the common sign of a row that leads on. The key lies under the row's
// text, follows the row wherever the screen places it, and takes the taps the row lets through.

#include "SkinPanel.h"

#include <QRectF>

class TCountersKey : public TSkinPanel {
    Q_OBJECT
public:
    // Made beside `row`, in the same parent; make it before the row so the row draws over it.
    TCountersKey(QWidget *parent, const char *name);
    void follow(QWidget *row);

    // Where the chevron is drawn, in the key's pixels.
    QRectF chevronRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeAround();

    QWidget *FRow = nullptr;
};
