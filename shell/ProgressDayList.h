#pragma once
// The days of the progress view as a table a parent reads at a glance: a header naming the
// columns (日期 做题 答对 提示 用时) that stays as the rows scroll, and one row a day, each cell
// whole in its column at the phone's width. A day not played shows the date and 没有练习 across
// the other columns. A screen reader reads each row as one sentence.

#include "SkinListBox.h"

#include <QList>
#include <QRect>
#include <QStringList>

class TProgressDayList : public TSkinListBox {
    Q_OBJECT
public:
    explicit TProgressDayList(QWidget *parent = nullptr);

    void setHeader(const QStringList &captions);
    QStringList header() const { return FHeader; }
    // Adds a row of `cells`; `spoken` is its sentence, which lines() lists.
    void addDay(const QStringList &cells, const QString &spoken);
    QStringList cells(int row) const;
    // Where the cells of `row` are drawn, in the viewport's pixels.
    QList<QRect> cellRects(int row) const;
    QWidget *headerBar() const { return FHeaderBar; }

protected:
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeHeader();

    QStringList FHeader;
    QWidget *FHeaderBar;
};
