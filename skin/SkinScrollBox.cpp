/*
 * Keeps the content widget exactly as wide as the viewport while its height stays whatever
 * setContentHeight last gave. Resizes and scroll bar policy changes both go through
 * fitContentWidth, which re-applies the viewport width.
 */
#include "SkinScrollBox.h"

#include <QScrollBar>
#include <QScroller>

TSkinScrollBox::TSkinScrollBox(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not resizable, so the scroll area never stretches the content to the viewport's height and
    // the height set by the caller holds.
    setWidgetResizable(false);
    auto *inner = new QWidget;
    inner->setObjectName(QStringLiteral("content"));
    setWidget(inner);
    // Finger dragging scrolls even when the scroll bar is hidden.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    setBackgroundColor(Qt::white);
}

void TSkinScrollBox::setContentHeight(int height)
{
    content()->resize(viewport()->width(), height);
}

int TSkinScrollBox::contentHeight() const
{
    return content()->height();
}

void TSkinScrollBox::setScrollBarVisible(bool visible)
{
    setVerticalScrollBarPolicy(visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Showing or hiding the bar changes the viewport width, so the content's width is fitted
    // again.
    fitContentWidth();
}

void TSkinScrollBox::setBackgroundColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    // Both are filled so the colour shows beneath short content as well as behind the content
    // itself.
    viewport()->setAutoFillBackground(true);
    content()->setAutoFillBackground(true);
}

void TSkinScrollBox::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitContentWidth();
}

void TSkinScrollBox::fitContentWidth()
{
    content()->resize(viewport()->width(), content()->height());
}
