#pragma once

#include "SkinImageList.h"

#include <QColor>
#include <QPointer>
#include <QVector>
#include <QWidget>

class QStackedWidget;
class TSkinTabBar;

// One page of a TSkinPageControl with its tab: caption, whether the tab is
// shown, and the icons of its normal and pressed (active) state.
class TSkinTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TSkinTabSheet(const QString &caption, QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return FCaption; }
    // What the screen reader says for the tab: its accessible name, else the caption.
    QString spokenCaption() const;
    // A hidden tab takes no room in the bar; its page can still be made active in code.
    void setTabVisible(bool visible);
    bool isTabVisible() const { return FTabVisible; }
    void setIcons(int iconIndex, int pressedIconIndex);
    int iconIndex() const { return FIconIndex; }
    int pressedIconIndex() const { return FPressedIconIndex; }

signals:
    void tabChanged();

private:
    QString FCaption;
    bool FTabVisible = true;
    int FIconIndex = -1;
    int FPressedIconIndex = -1;
};

// Pages with a tab bar at the bottom. Visible tabs share the bar's width
// equally; pages switch at once (no swipe, no animation).
//
// A tap on a tab emits `changing` first, whose handlers may refuse the
// change through `*allow`, then switches and emits `changed`. Setting the
// active page in code emits `changed` as well (when the page really
// changes) but not `changing`: code is not asked for permission.
class TSkinPageControl : public QWidget {
    Q_OBJECT
public:
    explicit TSkinPageControl(QWidget *parent = nullptr);

    // Adds a page (the control takes ownership) and returns it.
    TSkinTabSheet *addPage(TSkinTabSheet *page);
    int count() const { return static_cast<int>(FPages.size()); }
    TSkinTabSheet *page(int index) const;
    int indexOf(const TSkinTabSheet *page) const;

    TSkinTabSheet *activePage() const;
    int activePageIndex() const { return FActive; }
    void setActivePage(TSkinTabSheet *page);
    void setActivePageIndex(int index);

    void setImageList(TSkinImageList *list);
    TSkinImageList *imageList() const { return FImages; }
    void setTabBarHeight(int height);
    int tabBarHeight() const { return FTabBarHeight; }
    void setCaptionColor(const QColor &color);
    QColor captionColor() const { return FCaptionColor; }
    void setPressedCaptionColor(const QColor &color);
    QColor pressedCaptionColor() const { return FPressedCaptionColor; }

    // Where tab `index` lies in this control's coordinates; empty when hidden.
    QRect tabRect(int index) const;
    // The tab the keyboard focus stands on; -1 while the tab bar has no focus.
    int focusedTab() const;

signals:
    void changing(int newIndex, bool *allow);
    void changed(int index);

private:
    friend class TSkinTabBar;
    void tabTapped(int index);
    void switchTo(int index);
    void layoutParts();
    QVector<QRect> tabRects() const;  // in tab bar coordinates

    void resizeEvent(QResizeEvent *event) override;

    QVector<TSkinTabSheet *> FPages;
    QStackedWidget *FStack;
    TSkinTabBar *FBar;
    QPointer<TSkinImageList> FImages;
    int FActive = -1;
    int FTabBarHeight = 72;
    QColor FCaptionColor;
    QColor FPressedCaptionColor;
};
