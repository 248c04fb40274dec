#pragma once
// The guide of a game board: a line of words in the hint's look, and the rings around the
// controls a hint asks the child to tap, in order. A hint stays until it is followed: the
// ring of each asked tap goes with that tap, and the words go once every asked tap is made,
// or as soon as the child does something else or the board refuses the tap. Words that say
// what comes next (a finished problem) stay until the board clears them. The board places
// the line (`panel`) and tells the guide of each tap.

#include <QList>
#include <QObject>
#include <QString>

class QWidget;
class THintRings;
class TSkinPanel;

class TBoardGuide : public QObject {
    Q_OBJECT

public:
    // The line and the rings lie in `host`; each ring stands `ringOutset` out from its control.
    TBoardGuide(QWidget *host, int ringOutset, int pixelSize);

    TSkinPanel *panel() const { return FPanel; }
    // The words on show; empty when the line is hidden.
    QString text() const;

    // A hint: `shown` in the line, `spoken` read aloud, a ring on each of `taps`.
    void showHint(const QString &shown, const QString &spoken, const QList<QWidget *> &taps);
    // Words without rings, read aloud unless something else says them; they stay until clear().
    void showWords(const QString &text, bool readAloud = true);
    // A tap on `control` is about to be played: whether it is the tap the hint asks next.
    bool follow(const QWidget *control);
    // The tap is played: a hint not followed, fully followed or refused (`refused`) ends.
    void tapPlayed(bool followed, bool refused);
    // The line and every ring go.
    void clear();
    // The rings around their controls again, after the board's layout changed.
    void place();

private:
    void putWords(const QString &text);

    TSkinPanel *FPanel;
    THintRings *FRings;
    bool FShowsHint = false;
};
