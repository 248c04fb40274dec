#pragma once
// The board of the number-sum game: the target in large digits above six number cards. It
// passes each card tap on to the puzzle in play and draws what that says: the pushed cards,
// the mask over a closed puzzle, and a verdict's tick or cross for 800 ms. A tick is reported
// to the practice screen at once, which stores the solve; when the display ends the screen
// shows the counters, and the puzzle in play says whether the next puzzle is due.
// Its guide line, under the cards, shows a hint (one card to push, ringed, or the card to
// release) until the child taps, and says what comes next on a finished puzzle.
// The board keeps no game state of its own.

#include "SkinScreens.h" // boards give their screens' arrival texts

#include <QWidget>

class QLabel;
class TBoardGuide;
class TSkinButton;
class TSkinButtonMaterial;
class TSkinImage;
class TSkinImageList;
class TSkinPanel;
class TSkinTimer;
class TPuzzleInPlay;

class TFramePinshu : public QWidget {
    Q_OBJECT

public:
    // `puzzle` must outlive the board.
    TFramePinshu(TPuzzleInPlay &puzzle, QWidget *owner);

    // Shows the puzzle just dealt.
    void newPlay();
    // Draws the puzzle in play as it stands: target, cards, mask and any verdict on show.
    void showPuzzle();
    // A card that, with the pushed ones, belongs to a set that hits the target, ringed; or the
    // card to release. In the guide line, read aloud, counted. Nothing while the puzzle is
    // closed or a verdict shows.
    void showHint();
    // `text` in the guide line, read aloud unless something else says it; it stays until the
    // next deal.
    void showGuide(const QString &text, bool readAloud = true);
    QString guideText() const;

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
    TSkinPanel *pnlGuide;
    TSkinPanel *pnlMask;
    TSkinImage *imgResult;
    TSkinImageList *imgListResult;
    TSkinTimer *TimerShowResult;

signals:
    // The tap that gave the right verdict: the practice screen counts and stores the solve.
    void solved();
    // The right verdict's display is over.
    void solveShown();
    // A verdict's display is over and the puzzle wants the next one dealt (自动换题).
    void nextWanted();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void card1Click(TSkinButton *card);
    void TimerShowResultTimer();
    void pnlMaskClick();
    void card1Resize();

private:
    void layoutCards();
    void showCards();
    void nameMask();
    // What a tap on a finished puzzle says.
    static QString puzzleOverWords();

    TPuzzleInPlay &FPuzzle;
    // The guide line and the ring of a hint.
    TBoardGuide *FGuide;
};
