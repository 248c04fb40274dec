/*
 * Installs, at most once, a Qt accessibility factory that gives the kit's widgets their own
 * interfaces. Panels and pictures report as buttons while they take taps, and their press action
 * goes through TKeyTaps::tap, so it acts only when a finger could reach them. Multi-colour labels,
 * the hint and the live region read one text each. Plain container widgets report as a window,
 * dialog, pane or client. Every kit interface lists only the readable children and converts its
 * rectangle to native screen pixels.
 */
#include "SkinAccessible.h"

#include "Hint.h"
#include "KeyTaps.h"
#include "MessageBoxFrame.h"
#include "MultiColorLabel.h"
#include "SkinAccessibleBase.h"
#include "SkinAnnounce.h"
#include "SkinImage.h"
#include "SkinPageControl.h"
#include "SkinPanel.h"

#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <functional>

namespace {
const char *const kDecorativeProperty = "skinDecorative";

// Only direct QWidget children count, in children() order, skipping separate windows and
// decorative widgets.
QList<QObject *> readableChildren(const QWidget *parent)
{
    QList<QObject *> children;
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !isDecorative(child))
            children << child;
    }
    return children;
}

// A widget with no interface has an empty spoken name.
QString spokenName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// A control that takes taps: a button while a handler listens, named by what it shows.
class TTapAccessible : public TKitAccessible {
public:
    using TKitAccessible::TKitAccessible;

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString given = widget()->accessibleName();
        // An explicit accessible name overrides the text the control shows.
        return given.isEmpty() ? shownText() : given;
    }

    QAccessible::Role role() const override
    {
        // The role is checked on every query, so a panel turns into a button as soon as it starts
        // taking taps, and back again when it stops.
        return takesTaps() ? QAccessible::Button : idleRole();
    }

    QAccessible::State state() const override
    {
        return takesTaps() ? tapState() : QAccessibleWidget::state();
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Prepending puts press first among the action names.
        if (takesTaps())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        // Press is ignored while the control takes no taps. When tap() finds the control
        // unreachable, it does nothing.
        if (action == pressAction() && takesTaps())
            TKeyTaps::tap(widget());
        else
            QAccessibleWidget::doAction(action);
    }

protected:
    virtual QString shownText() const = 0;
    virtual bool takesTaps() const = 0;
    virtual QAccessible::Role idleRole() const = 0;
};

// A panel: a button when tapped, a label when it only shows a caption, else a pane.
class TPanelAccessible : public TTapAccessible {
public:
    explicit TPanelAccessible(TSkinPanel *panel) : TTapAccessible(panel, QAccessible::Pane) {}

protected:
    TSkinPanel *panel() const { return static_cast<TSkinPanel *>(widget()); }
    QString shownText() const override { return panel()->caption(); }
    bool takesTaps() const override { return panel()->isTapTarget(); }
    QAccessible::Role idleRole() const override
    {
        // A panel that does not take taps reads as static text when it has a caption, and as a
        // plain pane otherwise.
        return panel()->caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }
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
        // The name is the image list's picture name for the current index; with no list it is
        // empty. A picture that does not take taps and has no other name then counts as
        // decorative.
        return image && image->imageList() ? image->imageList()->pictureName(image->imageIndex())
                                           : QString();
    }
    bool takesTaps() const override { return picture()->isTapTarget(); }
    QAccessible::Role idleRole() const override { return QAccessible::Graphic; }
};

// A widget that reads one text: a multi-colour label, the hint, the live region.
class TTextAccessible : public TKitAccessible {
public:
    TTextAccessible(QWidget *widget, QAccessible::Role role, std::function<QString()> shown)
        : TKitAccessible(widget, role), FShown(std::move(shown))
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString given = widget()->accessibleName();
        // The live region's shown text is always empty, so it is named only through
        // accessibleName.
        return given.isEmpty() ? FShown() : given;
    }

private:
    std::function<QString()> FShown;
};

// A widget that holds others: the window, a named screen (a pane), a page, the message box
// (a dialog named after its title), or a plain grouping.
class TContainerAccessible : public TKitAccessible {
public:
    explicit TContainerAccessible(QWidget *widget) : TKitAccessible(widget, QAccessible::Client) {}

    QAccessible::Role role() const override
    {
        // The checks run in this order: a window first, then the message box, then any named
        // widget becomes a pane.
        if (widget()->isWindow())
            return QAccessible::Window;
        if (qobject_cast<TMessageBoxFrame *>(widget()))
            return QAccessible::Dialog;
        if (!text(QAccessible::Name).isEmpty())
            return QAccessible::Pane;
        return QAccessible::Client;
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        // A name or other text that Qt already finds is returned unchanged. Only an empty name
        // falls back to the box title or the page caption.
        if (kind != QAccessible::Name || !own.isEmpty())
            return own;
        if (auto *box = qobject_cast<TMessageBoxFrame *>(widget()))
            return box->title();
        if (auto *page = qobject_cast<TSkinTabSheet *>(widget()))
            return page->caption();
        return own;
    }
};

QAccessibleInterface *skinAccessibleFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // controlAccessible is asked first, so any interface it returns takes priority over the kit
    // classes below. Among those, the first qobject_cast that matches wins.
    if (QAccessibleInterface *control = controlAccessible(className, object))
        return control;
    if (auto *panel = qobject_cast<TSkinPanel *>(object))
        return new TPanelAccessible(panel);
    if (auto *picture = qobject_cast<TSkinPictureBox *>(object))
        return new TPictureAccessible(picture);
    if (auto *label = qobject_cast<TMultiColorLabel *>(object))
        return new TTextAccessible(label, QAccessible::StaticText, [label] { return label->text(); });
    if (auto *hint = qobject_cast<THint *>(object))
        return new TTextAccessible(hint, QAccessible::StaticText, [hint] { return hint->text(); });
    if (auto *region = qobject_cast<TSkinLiveRegion *>(object))
        return new TTextAccessible(region, QAccessible::Notification, [] { return QString(); });
    // Asked last for the plain QWidget a class builds on: containers Qt has no interface for;
    // and the page control's stack, which only holds the page in front.
    if (className == QLatin1String("QWidget") || className == QLatin1String("TSkinPageStack"))
        return new TContainerAccessible(widget);
    // Returning null leaves the widget to Qt's other factories and its built-in interfaces.
    return nullptr;
}

} // namespace

int TKitAccessible::childCount() const { return int(readableChildren(widget()).size()); }

QAccessibleInterface *TKitAccessible::child(int index) const
{
    const QList<QObject *> children = readableChildren(widget());
    // An index outside the readable children gives null.
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children.at(index))
               : nullptr;
}

int TKitAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A child that is not among the readable children gives -1.
    return child && child->object() ? int(readableChildren(widget()).indexOf(child->object())) : -1;
}

QRect TKitAccessible::rect() const { return screenPixels(widget(), QAccessibleWidget::rect()); }

QRect screenPixels(const QWidget *widget, const QRect &global)
{
    const QWindow *window = widget ? widget->window()->windowHandle() : nullptr;
    // Qt reports rectangles in device-independent pixels; this converts them to native pixels for
    // the widget's window. Without a window handle the rectangle is returned unchanged.
    return window ? QHighDpi::toNativeGlobalPosition(global, window) : global;
}

QAccessible::State TKitAccessible::tapState() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Offscreen is added only for a control that is visible and enabled but that no finger could
    // reach, such as one covered by another control.
    if (!state.invisible && !state.disabled && !TKeyTaps::reachable(widget()))
        state.offscreen = true;
    return state;
}

bool isDecorative(QWidget *widget)
{
    if (widget->property(kDecorativeProperty).toBool())
        return true;
    // A non-tapping picture is decorative when it has no spoken name.
    if (auto *picture = qobject_cast<TSkinPictureBox *>(widget))
        return !picture->isTapTarget() && spokenName(widget).isEmpty();
    // Through readableChildren, a panel is decorative only when it takes no taps, has no spoken
    // name and every child is decorative too.
    if (auto *panel = qobject_cast<TSkinPanel *>(widget))
        return !panel->isTapTarget() && spokenName(widget).isEmpty()
               && readableChildren(widget).isEmpty();
    return false;
}

void setAccessibleDecorative(QWidget *widget) { widget->setProperty(kDecorativeProperty, true); }

void installSkinAccessibility()
{
    // A function-local static is initialised once, so the factory is installed a single time
    // however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(skinAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
