#pragma once
// The sound cues of the main window: the cue player's life and the cues it plays.
//
// The sound back end costs some 12 MB and a pause of 50 to 100 ms as it starts, and a window
// nobody touches never needs it. So the player is made a little after the first tap or key
// press on the window (watched on its way to the control it goes to, until it comes), or by
// the first cue if that comes sooner. Without the sound module or a sound back end the
// program plays on in silence.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TCuePlayer;

// Makes the cue player; none when there is no sound on this machine.
using TCuePlayerMaker = std::function<std::unique_ptr<TCuePlayer>()>;

class TSoundCues : public QObject {
    Q_OBJECT

public:
    explicit TSoundCues(QWidget *window);
    ~TSoundCues() override;

    // Plays `mp3file` from the program folder if it exists; never reports an error.
    void playVoice(const QString &mp3file);
    // The cue player, made now if the first input has not made it yet; none without sound, or
    // once released.
    TCuePlayer *player();
    // Whether the player has been made.
    bool started() const { return FState == TState::Made; }
    // Ends the player for good (the window has closed).
    void release();

    // Where players come from: by default, the sound module in "modules" beside the program.
    // Tests set a maker of their own; an empty one puts the default back.
    static void setPlayerMaker(TCuePlayerMaker make);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makePlayer();

    QWidget *FWindow;
    enum class TState { NotMadeYet, Due, Made, None };
    TState FState = TState::NotMadeYet;
    std::unique_ptr<TCuePlayer> FPlayer;
};
