#include "SkinDoubleTap.h"

#include "KeyTaps.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <optional>
#include <utility>

namespace {

class TDoubleTapFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (!FSwallowing && !TKeyTaps::tapping())
                FSwallowing = secondTap(*static_cast<QMouseEvent *>(event));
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
    // Whether `press` follows the press that acted too soon; if not, it is the one that acts.
    bool secondTap(const QMouseEvent &press)
    {
        const quint64 at = press.timestamp();
        if (FActed && at >= *FActed
            && at - *FActed < quint64(QApplication::doubleClickInterval()))
            return true;
        FActed = at;
        return false;
    }

    std::optional<quint64> FActed;
    bool FSwallowing = false;
};

} // namespace

void actOnceOnDoubleTap(QWidget *command)
{
    command->installEventFilter(new TDoubleTapFilter(command));
}
