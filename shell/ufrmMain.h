#pragma once
// The program's only window. Every screen is a frame shown inside it, filling its phone-shaped
// surface (see PhoneSurface.h). The window itself is the screen navigation: ShowFrame /
// HideFrame / ReturnFrame with the screen history, the slide between screens and the back key.
// A tap that starts while screens slide goes nowhere, so the arriving screen starts untouched.
// Once a screen has slid in, it is announced and the focus moves into it; Tab goes round the
// controls of the screen in front (SkinFocus.h, SkinScreens.h).
// Its other parts have classes of their own: full screen (FullScreen.h), the sound cues
// (SoundCues.h) and the work that waits for the first frame (FirstPaint.h).

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include "FrameNavigator.h"
#include "OnePressAction.h"

#include <functional>

class QPropertyAnimation;
class TCuePlayer;
class TFirstPaint;
class TFullScreen;
class TSoundCues;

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
    // Whether a screen is sliding in; taps then go nowhere.
    bool sliding() const;

    // The surface that the screens fill.
    QWidget *surface() const { return FSurface; }
    QSize surfaceSize() const;

    TSoundCues &soundCues() const { return *FSoundCues; }
    // Switches between the window and full screen (F11).
    void setFullScreenMode(bool on);
    bool fullScreenMode() const;
    // Plays `mp3file` from the program folder if it exists; never reports an error.
    void playVoice(const QString &mp3file);
    // The cue player (made now if need be); none without sound.
    TCuePlayer *cuePlayer();
    // Runs `work` once the window's first frame is painted (at once if it has been).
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
    bool focusNextPrevChild(bool next) override;

private:
    static bool isBackKey(const QKeyEvent &event);
    // Whether `event` is part of a tap that started during a slide.
    bool swallowsTap(const QEvent &event);
    void showScreen(QWidget *screen, const QMetaObject *screenClass);
    QPropertyAnimation *revealScreen(QWidget *screen, bool forward);
    void finishHiding(QWidget *screen);
    // Runs once `screen` stands in place (after its slide): focuses into it, and announces it
    // when it was `announced` (it was not in view before).
    void whenSettled(QWidget *screen, QPropertyAnimation *slide, bool announced);
    // Stops a hide in progress and gives the screen its taps back; false when none was running.
    bool cancelHiding(QWidget *screen);

    QWidget *FSurface;
    TFullScreen *FFullScreen;
    TSoundCues *FSoundCues;
    TFirstPaint *FFirstPaint;
    QList<TFrameHistory> FHistory;
    QSet<QWidget *> FBeingHidden;
    QPointer<QWidget> FReturningTo;
    QList<QPointer<QPropertyAnimation>> FSlides; // running, or gone
    bool FSwallowingTap = false;
    bool FShownOnce = false;
    TOnePressAction FBackKeyPress;
};

extern QPointer<TfrmMain> frmMain;
