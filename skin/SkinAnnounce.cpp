#include "SkinAnnounce.h"

#include "EntryGuard.h"
#include "SkinAccessible.h"
#include "SkinScreens.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QEvent>

#include <algorithm>
#include <utility>

namespace {
const char *const kAnnouncedProperty = "skinAnnounced";

QString readText(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Announces a marked widget as it appears.
class TAppearanceWatch : public QObject {
public:
    static TAppearanceWatch *instance()
    {
        static TAppearanceWatch watch;
        return &watch;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && QAccessible::isActive()) {
            auto *widget = static_cast<QWidget *>(watched);
            // Shown with its screen, it is said as part of the screen's arrival.
            if (!insideChangingScreen(widget) && !insideArrivingScreen(widget))
                announce(widget, readText(widget));
        }
        return false;
    }
};

// Marks and separators end a piece of speech by themselves; other pieces get a comma.
QString joined(const QStringList &pieces)
{
    // The Chinese marks 。！？，：； (written as code points: marks, not text) and the ASCII ones.
    static const QString stops = QStringLiteral(u"\u3002\uff01\uff1f\uff0c\uff1a\uff1b!?.,:;");
    QString text;
    for (const QString &piece : pieces) {
        if (text.isEmpty())
            text = piece;
        else if (!stops.contains(text.back()))
            //: Two pieces of speech, the first without a mark of its own at its end.
            text = QCoreApplication::translate("SkinAnnounce", "%1，%2").arg(text, piece);
        else
            //: Two pieces of speech, the first ending in a mark ("Right!" and "Done: 1").
            text = QCoreApplication::translate("SkinAnnounce", "%1%2").arg(text, piece);
    }
    return text;
}
} // namespace

void announce(QWidget *source, const QString &text)
{
    if (!text.trimmed().isEmpty())
        announceLater(source, [text] { return text; });
}

void announceLater(QWidget *source, std::function<QString()> text)
{
    if (!source || !QAccessible::isActive())
        return;
    TSkinLiveRegion::of(source->window())->queue(source, std::move(text));
}

void announceChanges(QWidget *widget)
{
    widget->setProperty(kAnnouncedProperty, true);
    widget->installEventFilter(TAppearanceWatch::instance());
}

QStringList announcedTexts(QWidget *screen)
{
    QStringList texts;
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        if (widget->property(kAnnouncedProperty).toBool() && widget->isVisible())
            texts << readText(widget);
    }
    texts.removeAll(QString());
    return texts;
}

void nameScreen(QWidget *screen, const QString &name)
{
    installSkinAccessibility();
    screen->setAccessibleName(name);
}

void accessibleTextChanged(QWidget *widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    if (widget->property(kAnnouncedProperty).toBool() && widget->isVisible()
        && !insideArrivingScreen(widget))
        announce(widget, readText(widget));
}

TSkinLiveRegion *TSkinLiveRegion::of(QWidget *window)
{
    auto *region = window->findChild<TSkinLiveRegion *>(QString(), Qt::FindDirectChildrenOnly);
    return region ? region : new TSkinLiveRegion(window);
}

TSkinLiveRegion::TSkinLiveRegion(QWidget *window) : QWidget(window)
{
    installSkinAccessibility();
    setObjectName(QStringLiteral("liveRegion"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

void TSkinLiveRegion::queue(QWidget *source, std::function<QString()> text)
{
    for (auto it = FPending.begin(); it != FPending.end(); ++it) {
        if (it->first == source) {
            FPending.erase(it);
            break;
        }
    }
    FPending.append({source, std::move(text)});
    if (FPending.size() == 1) // one message for the whole turn of the event loop
        QMetaObject::invokeMethod(this, guarded(this, &TSkinLiveRegion::speak), Qt::QueuedConnection);
}

void TSkinLiveRegion::speak()
{
    // A source gone from view by now (a screen passed through at once) has nothing to say.
    // The texts come from the screens: taken first, so one that throws ends only this turn's.
    const auto pending = std::exchange(FPending, {});
    QStringList said;
    for (const auto &[source, text] : pending) {
        if (source && source->isVisible())
            said << text().trimmed();
    }
    QStringList pieces;
    for (const QString &piece : std::as_const(said)) {
        const bool within = std::any_of(said.cbegin(), said.cend(), [&piece](const QString &other) {
            return other != piece && other.contains(piece);
        });
        if (!piece.isEmpty() && !within && !pieces.contains(piece))
            pieces << piece;
    }
    if (pieces.isEmpty())
        return;
    // Shown afresh, the notification is spoken even when its text repeats the last one.
    hide();
    setAccessibleName(joined(pieces));
    lower();
    show();
}
