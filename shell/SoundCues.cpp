/*
 * Makes the window's cue player lazily: an application-wide event filter waits for the first
 * press, touch or key aimed at the window, then makes the player 400 ms later, unless player() or
 * playVoice asks sooner. FState goes from NotMadeYet to Due, then to Made or None, and release()
 * forces None for good. The maker is a static function that tests may swap.
 */
#include "SoundCues.h"

#include "CuePlayer.h"
#include "WindowEvents.h"
#include "uDM.h"

#include "EntryGuard.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace {
// Once the screen that the first tap opens has slid in, and long before a solved hand asks for
// the first cue.
constexpr int kStartAfterFirstInputMs = 400;

std::unique_ptr<TCuePlayer> playerOfTheModule()
{
    return loadCuePlayer(cuePlayerModuleFolder(QCoreApplication::applicationDirPath()));
}

TCuePlayerMaker &playerMaker()
{
    static TCuePlayerMaker make = playerOfTheModule;
    return make;
}

bool isInput(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
        return true;
    default:
        return false;
    }
}
} // namespace

void TSoundCues::setPlayerMaker(TCuePlayerMaker make)
{
    playerMaker() = make ? std::move(make) : playerOfTheModule;
}

TSoundCues::TSoundCues(QWidget *window) : QObject(window), FWindow(window)
{
    qApp->installEventFilter(this);
}

TSoundCues::~TSoundCues() { release(); }

void TSoundCues::makePlayer()
{
    // A player is tried at most once; after release() or a failed make the state stays None.
    if (FState == TState::Made || FState == TState::None)
        return;
    qApp->removeEventFilter(this);
    FPlayer = playerMaker()();
    FState = FPlayer ? TState::Made : TState::None;
}

void TSoundCues::release()
{
    qApp->removeEventFilter(this);
    FState = TState::None;
    FPlayer.reset();
}

TCuePlayer *TSoundCues::player()
{
    makePlayer();
    return FPlayer.get();
}

void TSoundCues::playVoice(const QString &mp3file)
{
    const QString path = QString::fromStdString(programFolder()) + mp3file;
    // A missing file never makes the player, since player() is not reached.
    if (QFileInfo(path).isFile() && player())
        FPlayer->play(path);
}

bool TSoundCues::eventFilter(QObject *watched, QEvent *event)
{
    if (FState == TState::NotMadeYet && isInput(*event) && goesToWindow(watched, FWindow)) {
        FState = TState::Due;
        qApp->removeEventFilter(this);
        // If release() runs before the timer fires, the state is None, so the delayed make does
        // nothing.
        QTimer::singleShot(kStartAfterFirstInputMs, this, guarded(this, &TSoundCues::makePlayer));
    }
    return false;
}
