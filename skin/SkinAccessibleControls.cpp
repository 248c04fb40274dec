// Accessible interfaces of the kit's tappable controls: push buttons, check boxes, the track
// bar and the page control's tabs. Every action taps the control through TKeyTaps.

#include "KeyTaps.h"
#include "SkinAccessibleBase.h"
#include "SkinButton.h"
#include "SkinCheckBox.h"
#include "SkinPageControl.h"
#include "SkinTrackBar.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace {

// A caption-named control whose actions all tap it.
class TButtonLikeAccessible : public TKitAccessible {
public:
    // The role and the action name are fixed by each subclass, Press for push buttons and Toggle
    // for check boxes, and that action is listed first.
    TButtonLikeAccessible(QAbstractButton *button, QAccessible::Role role, QString action)
        : TKitAccessible(button, role), FAction(std::move(action))
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set on the widget wins, and the caption stands in only when that name
        // is empty. A button captioned "OK" reads "OK" unless a name was set. Other text kinds
        // pass through unchanged.
        const QString own = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && own.isEmpty() ? button()->text() : own;
    }

    QStringList actionNames() const override
    {
        return QStringList{FAction} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Both the control's own action and Press tap it, so a check box answers Toggle and Press
        // alike. TKeyTaps decides whether a hidden, disabled or covered control reacts at all.
        if (action == FAction || action == pressAction())
            TKeyTaps::tap(widget());
        else
            QAccessibleWidget::doAction(action);
    }

protected:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

private:
    QString FAction;
};

// A push button; one that keeps a pushed state (auto-push, a push group) says whether it is
// pushed, as a toggle button does.
class TSkinButtonAccessible : public TButtonLikeAccessible {
public:
    explicit TSkinButtonAccessible(TSkinButton *button)
        : TButtonLikeAccessible(button, QAccessible::Button, pressAction())
    {
    }

    QAccessible::State state() const override
    {
        // A pushed state is reported only for enabled buttons that keep one. An enabled, pushed
        // auto-push button reads checkable and checked. A plain button, or any disabled one,
        // reports neither, whatever it looks like.
        QAccessible::State state = tapState();
        const auto *button = static_cast<TSkinButton *>(widget());
        // A greyed button is simply unavailable: its pushed look is no choice the child made.
        if (!state.disabled && (button->isAutoPush() || button->pushGroup() != 0)) {
            state.checkable = true;
            state.checked = button->isPushed();
        }
        return state;
    }
};

class TCheckBoxAccessible : public TButtonLikeAccessible {
public:
    explicit TCheckBoxAccessible(TSkinCheckBox *box)
        : TButtonLikeAccessible(box, QAccessible::CheckBox, toggleAction())
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = tapState();
        // A check box is always checkable and its checked flag follows isChecked; tapState
        // supplies the disabled and off-screen flags.
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
};

// The track bar: its value is set by a tap where the thumb would stand for it.
class TTrackBarAccessible : public TKitAccessible, public QAccessibleValueInterface {
public:
    explicit TTrackBarAccessible(TSkinTrackBar *bar) : TKitAccessible(bar, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the value interface is answered here; every other kind goes to the widget base.
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override { return tapState(); }

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        // Only the name is extended, and only when the bar has a value name. With own name "Speed"
        // and value name "Fast" the two are joined by the translated pattern; with no own name the
        // result is "Fast" alone.
        if (kind != QAccessible::Name || bar()->valueName().isEmpty())
            return own;
        return own.isEmpty() ? bar()->valueName() : QCoreApplication::translate("SkinAccessibleControls", "%1：%2").arg(own, bar()->valueName());
    }

    QVariant currentValue() const override { return bar()->value(); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }
    void setCurrentValue(const QVariant &value) override
    {
        // The request is clamped first: with a range of 0 to 10, asking for 12 becomes 10 and -3
        // becomes 0, so positionOf only sees values inside the range.
        const int wanted = qBound(bar()->minimum(), value.toInt(), bar()->maximum());
        const int x = bar()->positionOf(wanted);
        // A one-pixel-wide strip through the full height at the wanted value's position is tapped,
        // so the bar takes the value as it would under a finger instead of being set directly.
        TKeyTaps::tap(bar(), QRect(x, 0, 1, bar()->height()));
    }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // Both steps go through setCurrentValue, so at the maximum Increase clamps back to the
        // maximum and taps there.
        if (action == increaseAction())
            setCurrentValue(bar()->value() + 1);
        else if (action == decreaseAction())
            setCurrentValue(bar()->value() - 1);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TSkinTrackBar *bar() const { return static_cast<TSkinTrackBar *>(widget()); }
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

    // The QPointer members turn null when the bar or the page control is destroyed, and removing
    // pages can leave the index at or past count(). In either case the tab is invalid and reports
    // empty text, rect and state.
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
        return kind == QAccessible::Name && isValid() ? FControl->page(FIndex)->spokenCaption()
                                                      : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect area = FControl->tabRect(FIndex);
        // tabRect is in the page control's coordinates. Its corner is mapped to global coordinates
        // and then converted to the screen's own pixels.
        return screenPixels(FControl, QRect(FControl->mapToGlobal(area.topLeft()), area.size()));
    }

    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = true;
        state.selected = FControl->activePageIndex() == FIndex;
        state.focusable = true;
        state.focused = FControl->focusedTab() == FIndex;
        // A tab reads invisible when its bar is hidden or its page hides the tab. Offscreen is
        // reported only for a visible tab whose area TKeyTaps says a finger cannot reach.
        state.invisible = !FBar->isVisible() || !FControl->page(FIndex)->isTabVisible();
        state.offscreen = !state.invisible && !TKeyTaps::reachable(FBar, barArea());
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // Any other action name, or a tab whose bar, control or page is gone, is ignored.
        if (action != pressAction() || !isValid())
            return;
        // The tap lands on the bar, not on the page control, inside the tab's rectangle mapped
        // into the bar's coordinates.
        TKeyTaps::tap(FBar, barArea());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The tab's area in the bar's coordinates.
    QRect barArea() const
    {
        const QRect area = FControl->tabRect(FIndex);
        return QRect(FBar->mapFrom(FControl, area.topLeft()), area.size());
    }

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
        // Each tab interface was registered with QAccessible, so it is deleted by id when the
        // bar's interface goes.
        for (QAccessible::Id id : std::as_const(FTabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The count follows the page control live, so tabs added later are made on demand by child().
    int childCount() const override { return FControl ? FControl->count() : 0; }
    QRect rect() const override { return screenPixels(widget(), QAccessibleWidget::rect()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A tab once made is reused for its index, so asking twice for index 2 returns the same
        // interface; FTabs is mutable so this const method can fill it.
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
        // Testing each tab's rect creates any tab not yet made; the first tab whose rectangle
        // contains the point is returned.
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

} // namespace

QAccessibleInterface *controlAccessible(const QString &className, QObject *object)
{
    // Kit controls are matched by qobject_cast in this order, and the first match decides the
    // interface.
    if (auto *button = qobject_cast<TSkinButton *>(object))
        return new TSkinButtonAccessible(button);
    if (auto *box = qobject_cast<TSkinCheckBox *>(object))
        return new TCheckBoxAccessible(box);
    if (auto *bar = qobject_cast<TSkinTrackBar *>(object))
        return new TTrackBarAccessible(bar);
    // The tab bar is recognised by class name alone and gets an interface only when its parent is
    // a page control. Any other object yields null, which leaves it to Qt's other interface
    // factories.
    if (className == QLatin1String("TSkinTabBar")) {
        if (auto *control = qobject_cast<TSkinPageControl *>(object->parent()))
            return new TTabBarAccessible(static_cast<QWidget *>(object), control);
    }
    return nullptr;
}
