#pragma once
// The practice screen of the number-sum game. It hosts a fresh board on every visit and
// surrounds it with the commands 换 牌 (new puzzle), 看答案 (answer list) and 设置 (settings),
// the seconds of the current puzzle and the counters of puzzles dealt and solved.
// One of three panels fills the centre: the board, the answer list or the settings.
// The rules live in the puzzle in play, which outlasts the boards; the screen turns taps into
// its calls and draws what it says. Settings and counters are read from the store once, when
// the screen is created; the counters are written at a solve and on clearing, the settings on
// 确 定. A refused write is shown in the error box and play goes on.

#include "TPinshu.h"
#include "TPuzzleInPlay.h"
#include "uFramePinshu.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QPlainTextEdit;
class TMessageBoxFrame;
class TLabelRow;
class TMultiColorLabel;
class TRandomSource;
class TSkinButton;
class TSkinCheckBox;
class TSkinListBox;
class TSkinPanel;
class TSkinPicture;
class TSkinTimer;

// The one puzzle, shared by the practice screen and its board; created with the screen.
extern std::unique_ptr<TPinshu> pinshu;

// Where the puzzle draws its random numbers: `source` (which must outlive its use), or the
// clock when null. Applies to the puzzle that exists and to one created later; tests script
// deals with it.
void setPinshuRandomSource(TRandomSource *source);

class TPlayPinshuFrame : public QWidget {
    Q_OBJECT

public:
    explicit TPlayPinshuFrame(QWidget *owner);
    ~TPlayPinshuFrame() override;

    // Starts a visit: a new board, the playing mode, a freshly dealt puzzle.
    void Load();
    // The solve the puzzle in play has just counted: the seconds stop and the counters are
    // stored at once. The board calls it at the tap that gives the tick.
    void recordSolve();
    // Shows the counters once a right verdict's display is over; the board calls it then.
    void showResult() { showCounters(); }

    TFramePinshu *board() const { return FFramePinshu.data(); }
    TPuzzleInPlay &puzzleInPlay() const { return *FPlay; }

    TSkinPicture *imgBG;
    TSkinPanel *pnlTopToolbar;
    TSkinButton *btnBack;
    TSkinTimer *TimerTime;
    TSkinPanel *pnlTop;
    TSkinPanel *pnlTitle;
    TSkinPicture *imgTitle;
    TSkinPanel *pnlPlayNew;
    TSkinButton *btnPlayNew;
    TSkinPanel *pnlShowAnswer;
    TSkinButton *btnShowAnswer;
    TSkinPanel *pnlSetup;
    TSkinButton *btnSetup;
    TLabelRow *pnlCounters;
    TMultiColorLabel *lbHistory;
    TMultiColorLabel *lbTime;
    QWidget *pnlCenter;
    TSkinPanel *pnlAnswer;
    TSkinListBox *lboxAnswer;
    TSkinPanel *pnlMainSetup;
    TSkinPanel *pnlSetupBox;
    TSkinButton *btnDifficulty1;
    TSkinButton *btnDifficulty2;
    TSkinButton *btnDifficulty3;
    TSkinButton *btnDifficulty4;
    TSkinCheckBox *chkAutoNext;
    TSkinCheckBox *chkVoice;
    TSkinButton *btnClearHistory;
    TSkinButton *btnSetupOK;
    TSkinButton *btnSetupCancel;
    TSkinPanel *pnlHelp;
    QPlainTextEdit *memoHelp;
    TSkinPanel *pnlP24;

public slots:
    // The new-puzzle action: 换 牌, the board's automatic next puzzle, the end of 确 定.
    void btnPlayNewClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void btnBackClick();
    void btnShowAnswerClick();
    void btnSetupClick();
    void btnSetupOKClick();
    void btnSetupCancelClick();
    void btnClearHistoryClick();
    void btnDifficulty1Click();
    void btnDifficulty2Click();
    void btnDifficulty3Click();
    void btnDifficulty4Click();
    void TimerTimeTimer();

private:
    void buildTop();
    void buildSetupPanel();
    void layoutTop();
    void layoutCenter();
    void layoutSetupBox();

    void applyDifficulty();
    void showSetup();
    void toggleSetup();
    void hidePanels();
    void startPlay();
    void loadPsSetup();
    void savePsSetup();
    void showAnswers();
    void onClearHistoryAnswer(TMessageBoxFrame *box);
    void chooseDifficulty(int level);
    void releaseBoard();
    void showCounters();
    void showPuzzle();
    void followSeconds();

    std::unique_ptr<TPuzzleInPlay> FPlay;
    QPointer<TFramePinshu> FFramePinshu;
    std::vector<std::string> answerList;
};

extern QPointer<TPlayPinshuFrame> PlayPinshuFrame;
