/*
 * Pages with a tab bar beneath them. TSkinPageControl owns the page list and the active index. Its
 * stack shows the active page, and the bar paints tabs and reports taps back through tabTapped.
 * Every switch goes through switchTo, which sets the stack, repaints the bar and may announce the
 * new caption. Tab geometry is computed afresh from the bar's size by tabRects(), so painting, hit
 * testing and the focus area always agree.
 */
#include "SkinPageControl.h"

#include "SkinAccessible.h"
#include "SkinAnnounce.h"
#include "SkinFocus.h"
#include "SkinTheme.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>

TSkinTabSheet::TSkinTabSheet(const QString &caption, QWidget *parent)
    : QWidget(parent), FCaption(caption)
{
}

void TSkinTabSheet::setCaption(const QString &caption)
{
    // Each setter emits tabChanged, which addPage connects to the bar's update. There is no
    // equality check, so every call repaints.
    FCaption = caption;
    emit tabChanged();
}

QString TSkinTabSheet::spokenCaption() const
{
    // A set accessible name wins over the visible caption.
    return accessibleName().isEmpty() ? FCaption : accessibleName();
}

void TSkinTabSheet::setTabVisible(bool visible)
{
    FTabVisible = visible;
    emit tabChanged();
}

void TSkinTabSheet::setIcons(int iconIndex, int pressedIconIndex)
{
    FIconIndex = iconIndex;
    FPressedIconIndex = pressedIconIndex;
    emit tabChanged();
}

// The pages; to the screen reader a plain holder of the page in front, not a pane of its own.
class TSkinPageStack : public QStackedWidget {
    Q_OBJECT
public:
    using QStackedWidget::QStackedWidget;
};

// The bar under the pages: draws the tabs and turns taps into tab indexes. It is one tab stop:
// the arrows move the focus between the tabs, Space or Enter taps the focused one.
// The screen reader sees each tab on its own (SkinAccessibleControls.cpp knows the bar by its
// class name).
class TSkinTabBar : public QWidget {
    Q_OBJECT
public:
    explicit TSkinTabBar(TSkinPageControl *owner) : QWidget(owner), FOwner(owner)
    {
        setCursor(Qt::PointingHandCursor);
        installSkinAccessibility();
        makeTabStop(this);
    }

    // The tab the keyboard focus stands on; -1 while the bar has no focus.
    int focusedTab() const { return hasFocus() ? FFocusTab : -1; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), TSkinPalette::TabBar);
        painter.fillRect(QRect(0, 0, width(), 1), TSkinPalette::Line);
        const QVector<QRect> rects = FOwner->tabRects();
        // Caption size is a fifth of the bar height, kept within 11 to 16; the default 72-pixel
        // bar gives 14.
        const QFont font = skinFont(qBound(11, height() / 5, 16), QFont::Medium);
        const QFontMetricsF metrics(font);
        for (int index = 0; index < rects.size(); ++index) {
            const QRect tab = rects[index];
            if (tab.isEmpty())
                continue;
            // rects has one entry per page, so index addresses FPages directly.
            const TSkinTabSheet *page = FOwner->FPages[index];
            const bool pressed = index == FOwner->FActive;
            if (pressed) {
                QPainterPath pill;
                pill.addRoundedRect(QRectF(tab).adjusted(4, 4, -4, -4), TSkinMetrics::CornerRadius,
                                    TSkinMetrics::CornerRadius);
                painter.fillPath(pill, TSkinPalette::TabPill);
            }
            const qreal captionHeight = metrics.height();
            // The icon gets the height left after the caption and 16 px of margins, never
            // negative. Example: a 72 px tab with a 20 px caption line gives a 36 px icon.
            const qreal iconSide = qMax<qreal>(0, tab.height() - captionHeight - 16);
            const QRectF iconBox(tab.center().x() - iconSide / 2 + 0.5, tab.top() + 6, iconSide,
                                 iconSide);
            // FImages is a QPointer, so it is null when no list is set or the list was deleted. An
            // icon index of -1 draws nothing, because the image list ignores indexes outside it.
            if (FOwner->FImages) {
                const int icon = pressed ? page->pressedIconIndex() : page->iconIndex();
                FOwner->FImages->paint(painter, iconBox, icon);
            }
            painter.setFont(font);
            painter.setPen(pressed ? FOwner->FPressedCaptionColor : FOwner->FCaptionColor);
            // The caption line sits 5 px above the tab's bottom, across the full tab width.
            const QRectF captionBox(tab.left(), tab.bottom() - captionHeight - 5, tab.width(),
                                    captionHeight);
            painter.drawText(captionBox, Qt::AlignCenter, page->caption());
        }
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QWidget::focusInEvent(event);
        // Focus entering the bar starts on the active tab. With no pages, FActive is -1, and the
        // focus area becomes an empty rect.
        focusTab(FOwner->FActive);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // Keeps the focus area on the focused tab as its rect changes size.
        if (FFocusTab >= 0)
            setFocusArea(this, FOwner->tabRects().value(FFocusTab));
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        // Left and Up step back, Right and Down step forward; any other key goes to QWidget, so
        // Tab still leaves the bar.
        const int step = key == Qt::Key_Left || key == Qt::Key_Up       ? -1
                         : key == Qt::Key_Right || key == Qt::Key_Down ? 1
                                                                        : 0;
        if (step == 0) {
            QWidget::keyPressEvent(event);
            return;
        }
        const QVector<QRect> rects = FOwner->tabRects();
        // Hidden tabs have empty rects and are skipped. The search stops at either end without
        // wrapping, so focus stays put when no visible tab lies that way.
        for (int index = FFocusTab + step; index >= 0 && index < rects.size(); index += step) {
            if (!rects[index].isEmpty()) {
                focusTab(index);
                break;
            }
        }
        event->accept();
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // Only a release over the same tab as the press counts as a tap; sliding off to another
        // tab or outside cancels it.
        FPressedTab = tabAt(event->position().toPoint());
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const int tab = tabAt(event->position().toPoint());
        const bool tap = tab >= 0 && tab == FPressedTab;
        FPressedTab = -1;
        // tabTapped ignores the tab that is already active.
        if (tap)
            FOwner->tabTapped(tab);
    }

private:
    void focusTab(int index)
    {
        FFocusTab = index;
        setFocusArea(this, FOwner->tabRects().value(index));
        // Told after Qt has told that the bar itself took the focus.
        QMetaObject::invokeMethod(this, [this, index] {
            // The queued call runs later, so it checks that the bar still has focus on the same
            // tab. The tab index is given as the accessible child index.
            if (hasFocus() && FFocusTab == index && QAccessible::isActive()) {
                QAccessibleEvent focused(this, QAccessible::Focus);
                focused.setChild(index);
                QAccessible::updateAccessibility(&focused);
            }
        }, Qt::QueuedConnection);
    }

    int tabAt(const QPoint &point) const
    {
        const QVector<QRect> rects = FOwner->tabRects();
        for (int index = 0; index < rects.size(); ++index) {
            if (rects[index].contains(point))
                return index;
        }
        return -1;
    }

    TSkinPageControl *FOwner;
    int FPressedTab = -1;
    int FFocusTab = -1;
};

TSkinPageControl::TSkinPageControl(QWidget *parent)
    : QWidget(parent),
      FStack(new TSkinPageStack(this)),
      FBar(new TSkinTabBar(this)),
      FCaptionColor(TSkinPalette::Text),
      FPressedCaptionColor(TSkinPalette::Yellow)
{
    // Laid out once now; resizeEvent lays out again whenever the size changes.
    layoutParts();
}

TSkinTabSheet *TSkinPageControl::addPage(TSkinTabSheet *page)
{
    FPages.append(page);
    // The stack takes the page as its child, which is how the control owns it.
    FStack->addWidget(page);
    connect(page, &TSkinTabSheet::tabChanged, FBar, qOverload<>(&QWidget::update));
    // The first page added becomes active. changed is not emitted, and nothing is announced, since
    // no page was active before.
    if (FActive < 0)
        switchTo(0);
    FBar->update();
    return page;
}

TSkinTabSheet *TSkinPageControl::page(int index) const
{
    return index >= 0 && index < count() ? FPages[index] : nullptr;
}

int TSkinPageControl::indexOf(const TSkinTabSheet *page) const
{
    for (int index = 0; index < count(); ++index) {
        if (FPages[index] == page)
            return index;
    }
    return -1;
}

TSkinTabSheet *TSkinPageControl::activePage() const
{
    return page(FActive);
}

void TSkinPageControl::setActivePage(TSkinTabSheet *page)
{
    // An unknown page gives -1, which setActivePageIndex ignores.
    setActivePageIndex(indexOf(page));
}

void TSkinPageControl::setActivePageIndex(int index)
{
    // An index outside the list, or the active one, does nothing and emits no changed.
    if (index < 0 || index >= count() || index == FActive)
        return;
    switchTo(index);
    emit changed(index);
}

void TSkinPageControl::tabTapped(int index)
{
    if (index == FActive)
        return;
    // allow starts true and any handler may set it false. Only handlers run during emit, such as
    // direct connections, can refuse; a queued handler runs after the check.
    bool allow = true;
    emit changing(index, &allow);
    if (!allow)
        return;
    switchTo(index);
    emit changed(index);
}

void TSkinPageControl::switchTo(int index)
{
    // Announced only when leaving an earlier page and while shown, so the first activation is
    // silent.
    const bool switched = FActive >= 0;
    FActive = index;
    FStack->setCurrentIndex(index);
    FBar->update();
    if (switched && isVisible())
        announce(this, FPages[index]->spokenCaption());
}

int TSkinPageControl::focusedTab() const { return FBar->focusedTab(); }

void TSkinPageControl::setImageList(TSkinImageList *list)
{
    FImages = list;
    FBar->update();
}

void TSkinPageControl::setTabBarHeight(int height)
{
    FTabBarHeight = height;
    layoutParts();
}

void TSkinPageControl::setCaptionColor(const QColor &color)
{
    FCaptionColor = color;
    FBar->update();
}

void TSkinPageControl::setPressedCaptionColor(const QColor &color)
{
    FPressedCaptionColor = color;
    FBar->update();
}

QVector<QRect> TSkinPageControl::tabRects() const
{
    // One rect per page; pages with hidden tabs keep an empty QRect.
    QVector<QRect> rects(count());
    int shown = 0;
    for (const TSkinTabSheet *page : FPages)
        shown += page->isTabVisible() ? 1 : 0;
    if (shown == 0)
        return rects;
    // Equal widths; the pixels left over by the division go to the first tabs.
    const int barWidth = FBar->width();
    // Example: a 1000 px bar with 3 shown tabs gives base 333 and extra 1, so widths are 334, 333,
    // 333.
    const int base = barWidth / shown;
    const int extra = barWidth % shown;
    int left = 0;
    int slot = 0;
    for (int index = 0; index < count(); ++index) {
        if (!FPages[index]->isTabVisible())
            continue;
        const int width = base + (slot < extra ? 1 : 0);
        rects[index] = QRect(left, 0, width, FBar->height());
        left += width;
        ++slot;
    }
    return rects;
}

QRect TSkinPageControl::tabRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    // Moved from bar coordinates into the control's, since the bar lies below the stack.
    return tabRects()[index].translated(FBar->pos());
}

void TSkinPageControl::layoutParts()
{
    // The bar height is clamped to the control's height. Example: a 50 px control with a 72 px bar
    // gives a 50 px bar and a 0 px stack.
    const int bar = qBound(0, FTabBarHeight, height());
    FStack->setGeometry(0, 0, width(), height() - bar);
    FBar->setGeometry(0, height() - bar, width(), bar);
}

void TSkinPageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

#include "SkinPageControl.moc"
