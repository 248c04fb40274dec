#pragma once
// The program's only window. Every screen is a frame shown inside it, filling its phone-shaped
// surface. The window owns the screen navigation (ShowFrame / HideFrame / ReturnFrame with the
// screen history), the back key, full screen (F11) and the sound cues.
//
// The surface (see PhoneSurface.h) is always 359 x 733 logical pixels. In full screen the
// screen's pixel ratio is raised until the surface fills the screen's height (or width), so
// every text and picture is drawn afresh at the new size.

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include "OnePressAction.h"
#include "PhoneSurface.h"
#include "ScreenZoom.h"
#include "FrameNavigator.h"

#include <functional>
#include <memory>
#include <vector>

class QPropertyAnimation;
class TCuePlayer;

// One step of the screen history.
struct TFrameHistory {
    QPointer<QWidget> ToFrame;
    const QMetaObject *ToFrameClass = nullptr;
    QPointer<QWidget> ToFrameParent;
};

class TfrmMain : public QWidget, public TFrameNavigator {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Shows the screen kept in `screen`, creating it with this window as owner on first use.
    // A screen that exists is reused with its state. Appends a history entry every time.
    template <class TScreen>
    TScreen *ShowFrame(QPointer<TScreen> &screen)
    {
        if (!screen)
            screen = new TScreen(this);
        showScreen(screen, &TScreen::staticMetaObject);
        return screen;
    }
    // Hides `screen` (the current screen when none is given); keeps it and the history.
    void HideFrame(QWidget *screen = nullptr);
    // Goes back one step in the screen history.
    void ReturnFrame();

    // The kit's screens (the message box) navigate through these.
    void showFrame(QWidget *frame) override { showScreen(frame, frame->metaObject()); }
    void returnFrame() override { ReturnFrame(); }

    const TFrameHistory *currentHistory() const;
    QWidget *currentFrame() const;
    const QList<TFrameHistory> &frameHistory() const { return FHistory; }
    // Whether the current screen handles the back action itself; none of ours does.
    bool canReturnByItself() const { return false; }

    // The surface that the screens fill.
    QWidget *surface() const { return FSurface; }
    QSize surfaceSize() const;

    // Switches between the window and full screen (F11). Leaving full screen puts the window
    // back at its size and place.
    void setFullScreenMode(bool on);
    bool fullScreenMode() const { return FFullScreen; }

    // Plays `mp3file` from the program folder if it exists; never reports an error. Without a
    // sound back end the program plays on in silence.
    void playVoice(const QString &mp3file);
    // The cue player, made now if the first input has not made it yet; none without the sound
    // module or a sound back end, or once the window has closed.
    TCuePlayer *cuePlayer();
    // Whether the cue player has been made.
    bool soundStarted() const { return FSound == TSound::Made; }
    // Where the sound module lies: "modules" in the program's own folder unless set.
    static void setCueModuleFolder(const QString &folder);

    // Runs `work` once the window's first frame is painted (at once if it has been): work the
    // first frame need not wait for, such as the window icon.
    void afterFirstPaint(std::function<void()> work);

    // Length of the switching effect between screens; tests set 0 to switch at once.
    static void setSwitchDuration(int ms);
    static int switchDuration();

protected:
    void showEvent(QShowEvent *event) override;        // FormShow
    void keyReleaseEvent(QKeyEvent *event) override;   // FormKeyUp
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;      // FormClose
    void resizeEvent(QResizeEvent *event) override;

private:
    static bool isBackKey(const QKeyEvent &event);
    static bool isInput(const QEvent &event);
    void showScreen(QWidget *screen, const QMetaObject *screenClass);
    QPropertyAnimation *revealScreen(QWidget *screen, bool forward);
    void finishHiding(QWidget *screen);
    // Stops a hide in progress and gives the screen its taps back; false when none was running.
    bool cancelHiding(QWidget *screen);
    void placeSurface();
    // The margins take the colours of the current screen's edges.
    void sampleMargins();
    void createCuePlayer();
    void releaseCuePlayer();

    TPhoneSurface *FSurface;
    TSurfaceMargins *FMargins;
    bool FFullScreen = false;
    TScreenZoom FZoom;
    QRect FWindowGeometry; // where the window was before full screen
    QList<TFrameHistory> FHistory;
    QSet<QWidget *> FBeingHidden;
    QPointer<QWidget> FReturningTo;
    // Qt Multimedia takes a while to start, so the player is made a little after the first
    // input (or by the first cue, if that comes sooner).
    enum class TSound { NotMadeYet, Due, Made, None };
    TSound FSound = TSound::NotMadeYet;
    std::unique_ptr<TCuePlayer> FCuePlayer;
    bool FShownOnce = false;
    bool FPainted = false;
    std::vector<std::function<void()>> FAfterFirstPaint;
    TOnePressAction FBackKeyPress;
    TOnePressAction FFullScreenKeyPress;
};

extern QPointer<TfrmMain> frmMain;
