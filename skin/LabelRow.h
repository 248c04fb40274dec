#pragma once

#include <QWidget>

class TMultiColorLabel;

// A row holding two multi-colour labels: one from the left edge, one flush to the right. Each
// gets the width its line needs; when the two lines together are wider than the row, they share
// it in proportion and shrink alike (down to their smallest sizes), so neither is cut off.
// The labels are made as children of the row, and the row follows their changes.
class TLabelRow : public QWidget {
    Q_OBJECT
public:
    explicit TLabelRow(QWidget *parent = nullptr);

    // Both labels must be children of the row.
    void setLabels(TMultiColorLabel *left, TMultiColorLabel *right);
    // Room kept between the two lines.
    static constexpr int Gap = 8;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLabels();

    TMultiColorLabel *FLeft = nullptr;
    TMultiColorLabel *FRight = nullptr;
};
