#pragma once
// The board of the number-sum game: the target in large digits above six number cards. The
// player pushes and releases cards; the tap that makes the sum reach the target gives a tick,
// the tap that passes it a cross, each shown for 800 ms over the closed board. Then a wrong
// puzzle opens again and a right one is reported to the practice screen.
// The board keeps no game state of its own: selection, target and the open flag live in the
// shared puzzle `pinshu`, and the settings are read from it.

#include <QWidget>

class QLabel;
class TSkinButton;
class TSkinButtonMaterial;
class TSkinImage;
class TSkinImageList;
class TSkinPanel;
class TSkinTimer;

class TFramePinshu : public QWidget {
    Q_OBJECT

public:
    explicit TFramePinshu(QWidget *owner);

    // Deals a puzzle within the level's bounds and shows it; the board stays as open or
    // closed as it was.
    void newPlay();
    // Opens the board (cards released, nothing selected) or closes it behind the mask.
    void setCanPlay(bool bCanplay);
    // Writes the card values on the cards, releases them and clears the selection.
    void showCards();
    // Ends a verdict still on show at once, as the end of its display would: a wrong puzzle
    // opens again, a right one is counted. No automatic next puzzle follows: the tap that cut
    // the display short decides what comes next.
    void settleVerdict();

    TSkinPanel *pnlTop;
    TSkinPanel *pnlSum;
    QLabel *lbHint;
    TSkinPanel *pnlCards;
    TSkinButtonMaterial *card1_Material;
    TSkinButton *card1;
    TSkinButton *card2;
    TSkinButton *card3;
    TSkinButton *card4;
    TSkinButton *card5;
    TSkinButton *card6;
    TSkinPanel *pnlMask;
    TSkinImage *imgResult;
    TSkinImageList *imgListResult;
    TSkinTimer *TimerShowResult;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void card1Click(TSkinButton *card);
    void TimerShowResultTimer();
    void pnlMaskClick();
    void card1Resize();

private:
    void layoutCards();
    void showVerdict(int picture, const QString &sound);
    void endVerdict(bool dealNext);
    void nameMask();

    int FSolvedSeconds = 0; // seconds of the puzzle whose right verdict is on show
};
