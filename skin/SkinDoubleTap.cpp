#include "SkinDoubleTap.h"

#include "KeyTaps.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

namespace {

// Swallows a finger's whole tap from its press on, when `second` says the press starts a
// second tap.
class TSecondTapFilter : public QObject {
public:
    using TSecond = std::function<bool(QObject *watched, const QMouseEvent &press)>;

    TSecondTapFilter(QObject *parent, TSecond second) : QObject(parent), FSecond(std::move(second))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (!FSwallowing && !TKeyTaps::tapping())
                FSwallowing = FSecond(watched, *static_cast<QMouseEvent *>(event));
            return FSwallowing;
        // The double click follows the press of the same tap, and goes where that press went.
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return FSwallowing;
        case QEvent::MouseButtonRelease:
            return std::exchange(FSwallowing, false);
        default:
            return false;
        }
    }

private:
    TSecond FSecond;
    bool FSwallowing = false;
};

// Whether `press` follows the press that acted (`acted`) too soon; if not, it is the one that
// acts.
bool followsTooSoon(std::optional<quint64> &acted, const QMouseEvent &press)
{
    const quint64 at = press.timestamp();
    if (acted && at >= *acted && at - *acted < quint64(QApplication::doubleClickInterval()))
        return true;
    acted = at;
    return false;
}

} // namespace

void actOnceOnDoubleTap(QWidget *command)
{
    const auto second = [acted = std::optional<quint64>()](QObject *,
                                                           const QMouseEvent &press) mutable {
        return followsTooSoon(acted, press);
    };
    command->installEventFilter(new TSecondTapFilter(command, second));
}

TTapShield::TTapShield(QWidget *covered, QObject *parent) : QObject(parent), FCovered(covered)
{
    const auto second = [this](QObject *watched, const QMouseEvent &press) {
        return covers(watched, press.globalPosition().toPoint());
    };
    qApp->installEventFilter(new TSecondTapFilter(this, second));
}

void TTapShield::arm(const QWidget *closer)
{
    FArea = QRect(closer->mapToGlobal(QPoint(0, 0)), closer->size());
    FMoment.setRemainingTime(QApplication::doubleClickInterval());
}

void TTapShield::disarm() { FMoment = QDeadlineTimer(); }

bool TTapShield::covers(QObject *watched, const QPoint &globalPress) const
{
    if (FMoment.hasExpired() || !watched->isWidgetType())
        return false;
    const auto *widget = static_cast<QWidget *>(watched);
    return FCovered && FCovered->isAncestorOf(widget) && FArea.contains(globalPress);
}
