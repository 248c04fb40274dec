#pragma once
// What both practice screens share, laid out once: the toolbar with 退出, the title, the
// commands 换 牌, 看答案, 提示 and 设置, the counters and the seconds of the current problem, the
// seconds timer, and a centre that shows the board, the answer list or the settings, one at a
// time. The settings panel ends with 清除记录, 确 定, 取 消 and the help text.
// A game's screen derives from it, puts its board, its answer header and its settings into
// the panels, and says what its model does on each event (the virtuals below); this class lays
// the screen out and wires the taps to the switching between the panels. Which commands and
// seconds run in which mode is PracticeModes.h; the row of counters, PracticeCounters.h;
// 清除记录's confirmation, ClearCountersBox.h; the screens' place among the others,
// PracticeScreens.h. The practice day is booked here: what the child played is booked when the
// screen is left (and by the window as the program ends), and the day's seconds count only
// while the screen is in front.
//
// 提示 is the game's: the screen passes the tap on (hintWanted) and the board shows the hint.
// The review round and the review list: PracticeReview.h; the game says whether the problem in
// play is missed, its text as dealt, and deals a given one.
//
// One look for both games: an aqua toolbar of 38 with 退出 at its right, a band of 184 below it
// whose controls keep their places across the width of a 392-wide design, and the centre under
// them with side margins of 20. The settings sit in a box of 347 x 288 that shrinks with a
// narrower centre, the help below it.

#include "TPracticeDays.h"

#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QTextEdit;
class QVBoxLayout;
class TLabelRow;
class TMultiColorLabel;
class TPracticeModes;
class TPracticeReview;
class TSkinButton;
class TSkinListBox;
class TSkinPanel;
class TSkinPicture;
class TSkinTimer;
class TTapShield;

// The game and the texts and pictures by which the two practice screens differ.
struct TPracticeLook {
    TPracticeGame game;
    QString objectName;   // the screen variable's name
    QString screenName;   // what a screen reader calls the screen
    QString titlePicture; // resource path of the title
    QString clearCaption; // the caption of the button that clears the counters
    QStringList helpLines;
};

class TPracticeFrame : public QWidget {
    Q_OBJECT

public:
    TPracticeFrame(QWidget *owner, const TPracticeLook &look);
    ~TPracticeFrame() override;

    TPracticeGame practiceGame() const { return FGame; }
    // The practice screen of `game` while it exists, else null.
    static TPracticeFrame *screenOf(TPracticeGame game);
    // What was played on this screen and not booked on its practice day yet.
    virtual TDayTally &unbookedDay() = 0;
    // Books what was played on the practice day; a refused write is shown and the tally kept.
    void bookDay();
    // Books the day of every practice screen: the program is ending.
    static void bookEveryDay();

    TSkinPicture *imgBG;
    TSkinPanel *pnlTopToolbar;
    TSkinButton *btnBack;
    TSkinButton *btnReview;
    TSkinPanel *pnlTop;
    TSkinPanel *pnlTitle;
    TSkinPicture *imgTitle;
    TSkinPanel *pnlPlayNew;
    TSkinButton *btnPlayNew;
    TSkinPanel *pnlShowAnswer;
    TSkinButton *btnShowAnswer;
    TSkinPanel *pnlHint;
    TSkinButton *btnHint;
    TSkinPanel *pnlSetup;
    TSkinButton *btnSetup;
    TLabelRow *pnlCounters;
    TMultiColorLabel *lbHistory;
    TMultiColorLabel *lbTime;
    TSkinPanel *pnlCenter;
    TSkinPanel *pnlP24;
    TSkinPanel *pnlAnswer;
    TSkinListBox *lboxAnswer;
    TSkinPanel *pnlMainSetup;
    TSkinPanel *pnlSetupBox;
    TSkinButton *btnClearHistory;
    TSkinButton *btnSetupOK;
    TSkinButton *btnSetupCancel;
    TSkinPanel *pnlHelp;
    QTextEdit *memoHelp;
    TSkinTimer *TimerTime;

signals:
    // A tap on the row of the counters and the seconds.
    void countersTapped();

public slots:
    // The new-problem action: 换 牌, Enter, and whatever else of the game deals.
    void btnPlayNewClick();

protected slots:
    // 看答案 and 看好了: shows the answer list or goes back to the board.
    void btnShowAnswerClick();

protected:
    // ---- what each game supplies ----
    virtual QWidget *boardWidget() const = 0;
    virtual const THistory24 &counters() const = 0;
    // Deals and counts a new problem on the board.
    virtual void dealProblem() = 0;
    // One second more for the current problem; it counts for the practice day only when the
    // screen is `inFront`.
    virtual void tickSecond(bool inFront) = 0;
    // The answers are about to show: close the problem and fill `answerList`.
    virtual void findAnswers() = 0;
    // 提示 or the key H: the board shows the next step of the problem in play, or what to do
    // once it is finished.
    virtual void hintWanted() = 0;
    // 设置 was tapped, before its panel opens or closes.
    virtual void setupTapped() {}
    // The settings panel opens, or closes however it closes.
    virtual void setupOpening() {}
    virtual void setupClosed() {}
    // 确 定: apply and store the settings; close the panel with `toggleSetup`.
    virtual void setupConfirmed() = 0;
    // The counters go to 0, in the record and in the store.
    virtual void clearCounters() = 0;
    // 退出: the board goes; the next visit builds another.
    virtual void releaseBoard() = 0;
    // The problem in play was worked on and is not solved.
    virtual bool problemMissed() const = 0;
    // The game's text of the problem in play as it was dealt, its mode included.
    virtual std::string problemKey() const = 0;
    // Deals the problem of `key` exactly as it was dealt, counted as a deal; false when the
    // game cannot (then nothing is dealt).
    virtual bool dealGivenProblem(const std::string &key) = 0;
    // An answer line as a screen reader should say it.
    virtual std::string spokenAnswer(const std::string &line) const { return line; }

    // ---- for the games ----
    // Places a control of the game's settings in the settings box, on its design of 347 x 288.
    void placeInSetupBox(QWidget *control, const QRectF &designRect);
    // The answer panel's column: the list, under whatever header a game puts above it.
    QVBoxLayout *answerLayout() const;
    // Puts the board into its panel, filling it; `arrival` (the cards) takes the focus whenever
    // the screen arrives.
    void hostBoard(QWidget *board, QWidget *arrival);
    // Hides the panels and the top band and puts the commands in the playing mode.
    void hidePanels();
    // Deals the visit's first problem and shows the top band and the board.
    void startPlay();
    // Opens the settings panel, or closes it.
    void toggleSetup();
    void showCounters();
    // Lists `answerList`, every line once.
    void showAnswers();
    // Stores the counters after a solve and books the day with them, in one write.
    void storeSolve();

    void resizeEvent(QResizeEvent *event) override;
    // Leaving the screen books the day.
    void hideEvent(QHideEvent *event) override;

    std::vector<std::string> answerList;

private slots:
    void btnBackClick();
    void btnReviewClick();
    void btnSetupClick();
    void btnSetupOKClick();
    void btnSetupCancelClick();
    void btnClearHistoryClick();
    void TimerTimeTimer();

private:
    void buildToolbar();
    void dealNext();
    // The problem in play is left: a missed one goes on the review list.
    void leaveProblem();
    void buildTop(const TPracticeLook &look);
    void buildCenter(const TPracticeLook &look);
    void showBoard(bool shown);
    // The board is back in front after a panel: see TTapShield.
    void boardBack();
    void closePanel(QWidget *panel, QWidget *opener);
    void layoutTop();
    void layoutCenter();

    struct TBoxPlace {
        QPointer<QWidget> control;
        QRectF designRect;
    };
    TPracticeGame FGame;
    std::vector<TBoxPlace> FSetupPlaces;
    TTapShield *FBoardShield;
    std::unique_ptr<TPracticeModes> FModes;
    TPracticeReview *FReview;
};
