#pragma once

#include <QScrollArea>

// A vertical scroll box: its content keeps the box's width and has a height
// of its own; the scroll bar can be hidden (the content still scrolls by
// wheel and by dragging a finger).
class TSkinScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TSkinScrollBox(QWidget *parent = nullptr);

    QWidget *content() const { return widget(); }
    void setContentHeight(int height);
    int contentHeight() const;
    void setScrollBarVisible(bool visible);
    void setBackgroundColor(const QColor &color);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitContentWidth();
};
