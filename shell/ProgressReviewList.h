#pragma once
// The review list (错题本) of the progress view: one row a listed hand, the hand as the child saw
// it on top and, below it, when it was first missed, how often, and when it comes back; a small
// 移除 button on the right of each row. The rows scroll; an empty list says there is nothing to
// review yet. A screen reader reads each row as one sentence and hears the hand in the name of
// its 移除 button.

#include "ProgressWording.h"

#include <QScrollArea>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QLabel;
class QVBoxLayout;
class TSkinButton;

// What a row shows and says of one hand.
struct TReviewRow {
    std::string hand;   // the store's text, which 移除 hands back
    QString shown;      // the cards as the child saw them
    QString spokenHand; // the same as a screen reader says it
    TReviewRowWords words;
};

class TProgressReviewList : public QScrollArea {
    Q_OBJECT
public:
    explicit TProgressReviewList(QWidget *parent = nullptr);

    void setRows(const std::vector<TReviewRow> &rows);
    int count() const { return int(FRows.size()); }
    const TReviewRow &row(int index) const { return FRows.at(size_t(index)); }
    // Each row's sentence, as a screen reader reads it.
    QStringList lines() const;
    // The row's hand label (its accessible name is the sentence) and its 移除 button.
    QLabel *handLabel(int index) const;
    TSkinButton *removeButton(int index) const;
    // Moves focus to the 移除 button of the row at `index` (the last row when the list is shorter),
    // scrolled into view; to the list when it is empty.
    void focusRow(int index);
    // The text shown when the list is empty.
    QLabel *emptyLabel() const { return FEmpty; }

signals:
    // 移除 was tapped on the row of `hand`.
    void removeClicked(const std::string &hand);

private:
    QWidget *makeRow(const TReviewRow &row);

    std::vector<TReviewRow> FRows;
    QVBoxLayout *FColumn;
    QLabel *FEmpty;
    std::vector<QWidget *> FRowWidgets;
};
