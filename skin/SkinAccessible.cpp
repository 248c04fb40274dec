#include "skin/SkinAccessible.h"

#include "skin/KeyTaps.h"
#include "skin/SkinImage.h"
#include "skin/SkinPageControl.h"
#include "skin/SkinPanel.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace {

// A control that takes taps: a button while a handler listens, named by what it shows.
class TTapAccessible : public QAccessibleWidget {
public:
    TTapAccessible(QWidget *widget, QAccessible::Role idleRole)
        : QAccessibleWidget(widget, idleRole)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString given = widget()->accessibleName();
        return given.isEmpty() ? shownText() : given;
    }

    QAccessible::Role role() const override
    {
        return takesTaps() ? QAccessible::Button : QAccessibleWidget::role();
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (takesTaps())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && takesTaps())
            TKeyTaps::tap(widget());
        else
            QAccessibleWidget::doAction(action);
    }

protected:
    virtual QString shownText() const = 0;
    virtual bool takesTaps() const = 0;
};

class TPanelAccessible : public TTapAccessible {
public:
    explicit TPanelAccessible(TSkinPanel *panel) : TTapAccessible(panel, QAccessible::Pane) {}

protected:
    TSkinPanel *panel() const { return static_cast<TSkinPanel *>(widget()); }
    QString shownText() const override { return panel()->caption(); }
    bool takesTaps() const override { return panel()->isTapTarget(); }
};

class TPictureAccessible : public TTapAccessible {
public:
    explicit TPictureAccessible(TSkinPictureBox *picture)
        : TTapAccessible(picture, QAccessible::Graphic)
    {
    }

protected:
    TSkinPictureBox *picture() const { return static_cast<TSkinPictureBox *>(widget()); }
    QString shownText() const override
    {
        const auto *image = qobject_cast<const TSkinImage *>(picture());
        return image && image->imageList() ? image->imageList()->pictureName(image->imageIndex())
                                           : QString();
    }
    bool takesTaps() const override { return picture()->isTapTarget(); }
};

// One tab of a page control's bar; it has no widget of its own.
class TTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TTabAccessible(QWidget *bar, TSkinPageControl *control, int index)
        : FBar(bar), FControl(control), FIndex(index)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    bool isValid() const override { return FBar && FControl && FIndex < FControl->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return FBar ? FBar->window()->windowHandle() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(FBar);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? FControl->page(FIndex)->caption() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect area = FControl->tabRect(FIndex);
        return QRect(FControl->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = true;
        state.selected = FControl->activePageIndex() == FIndex;
        state.invisible = !FBar->isVisible() || !FControl->page(FIndex)->isTabVisible();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != pressAction() || !isValid())
            return;
        const QRect area = FControl->tabRect(FIndex);
        TKeyTaps::tap(FBar, QRect(FBar->mapFrom(FControl, area.topLeft()), area.size()));
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QWidget> FBar;
    QPointer<TSkinPageControl> FControl;
    int FIndex;
};

// The tab bar: a list of page tabs, made on demand and kept for the bar's life.
class TTabBarAccessible : public QAccessibleWidget {
public:
    TTabBarAccessible(QWidget *bar, TSkinPageControl *control)
        : QAccessibleWidget(bar, QAccessible::PageTabList), FControl(control)
    {
    }
    ~TTabBarAccessible() override
    {
        for (QAccessible::Id id : std::as_const(FTabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return FControl ? FControl->count() : 0; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto found = FTabs.constFind(index); found != FTabs.cend())
            return QAccessible::accessibleInterface(*found);
        auto *tab = new TTabAccessible(widget(), FControl, index);
        FTabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = FTabs.cbegin(); it != FTabs.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface *tab = child(index);
            if (tab && tab->rect().contains(x, y))
                return tab;
        }
        return nullptr;
    }

private:
    QPointer<TSkinPageControl> FControl;
    mutable QHash<int, QAccessible::Id> FTabs;
};

QAccessibleInterface *skinAccessibleFactory(const QString &className, QObject *object)
{
    if (auto *panel = qobject_cast<TSkinPanel *>(object))
        return new TPanelAccessible(panel);
    if (auto *picture = qobject_cast<TSkinPictureBox *>(object))
        return new TPictureAccessible(picture);
    if (className == QLatin1String("TSkinTabBar")) {
        if (auto *control = qobject_cast<TSkinPageControl *>(object->parent()))
            return new TTabBarAccessible(static_cast<QWidget *>(object), control);
    }
    return nullptr;
}

} // namespace

void installSkinAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(skinAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
