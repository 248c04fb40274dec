#include "ErrorBox.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
QPointer<TErrorBox> &openBox()
{
    static QPointer<TErrorBox> box;
    return box;
}
} // namespace

TErrorBox::TErrorBox(const QString &text, QWidget *window)
    : QMessageBox(QMessageBox::Critical, QStringLiteral("Tallyo"), text, QMessageBox::Ok, window)
{
    setObjectName(QStringLiteral("errorBox"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    if (window)
        window->installEventFilter(this);
}

void TErrorBox::showText(const QString &text, QWidget *window)
{
    // A box closed but not yet freed is gone for the player.
    if (TErrorBox *box = openBox(); box && box->isVisible()) {
        box->addText(text);
        return;
    }
    openBox() = new TErrorBox(text, window);
    openBox()->show();
}

// Each error once, in the order they came.
void TErrorBox::addText(const QString &text)
{
    if (!this->text().split(QLatin1Char('\n')).contains(text))
        setText(this->text() + QLatin1Char('\n') + text);
}

// Kept whole on the screen, as Qt places a dialog at first: a box wider than the window sits
// against the screen's edge when the window does.
void TErrorBox::centreOnWindow()
{
    QRect place = frameGeometry();
    place.moveCenter(parentWidget()->frameGeometry().center());
    const QRect screen = parentWidget()->screen()->availableGeometry();
    place.moveLeft(qMax(screen.left(), qMin(place.left(), screen.right() + 1 - place.width())));
    place.moveTop(qMax(screen.top(), qMin(place.top(), screen.bottom() + 1 - place.height())));
    move(place.topLeft());
}

bool TErrorBox::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        centreOnWindow();
        break;
    // The window came up, perhaps over the box: once it is there, the box comes up again.
    case QEvent::Show:
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate:
        QTimer::singleShot(0, this, [this] {
            if (!isVisible())
                return;
            centreOnWindow();
            raise();
            activateWindow();
        });
        break;
    default:
        break;
    }
    return QMessageBox::eventFilter(watched, event);
}
