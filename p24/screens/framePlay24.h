#pragma once
// The 24-point practice screen: hosts the play board and adds what surrounds a game: a new
// hand, the seconds of the current problem, the counters of problems dealt and solved, the
// answer list of the hand, a celebration when a hand is solved, and the setup panel (options,
// card back, sound, clearing the counters, help).

#include "DesignLayout.h"
#include "TDealOptions.h"
#include "uFrame24.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QTextEdit;
class TCards;
class THandInPlay;
class TMessageBoxFrame;
class TMultiColorLabel;
class TSkinButton;
class TSkinCheckBox;
class TSkinImage;
class TSkinImageList;
class TSkinListBox;
class TSkinPanel;
class TSkinPicture;
class TSkinTimer;
class TSkinTrackBar;

class TPlay24Frame : public QWidget {
    Q_OBJECT

public:
    explicit TPlay24Frame(QWidget *owner);
    ~TPlay24Frame() override;

    // Starts a visit: board, a new card set, the options from the store, and a first hand.
    void Load();

    TFrame24 *board() const { return FFrame24; }
    TCards *cards() const { return FCards.get(); }
    THandInPlay *hand() const { return FHand.get(); }
    const std::vector<std::string> &answers() const { return answerList; }

    TSkinPicture *imgBG;
    TSkinPanel *pnlTopToolbar;
    TSkinButton *btnBack;
    TSkinPanel *pnlTop;
    TSkinPicture *imgTitle;
    TSkinPanel *pnlPlayNew;
    TSkinButton *btnPlayNew;
    TSkinPanel *pnlShowAnswer;
    TSkinButton *btnShowAnswer;
    TSkinPanel *pnlSetup;
    TSkinButton *btnSetup;
    TMultiColorLabel *lbTime;
    TMultiColorLabel *lbHistory;
    TSkinPanel *pnlCenter;
    TSkinPanel *pnlP24;
    TSkinPanel *pnlAnswer;
    TSkinPanel *pnlnum1;
    TSkinPanel *pnlnum2;
    TSkinPanel *pnlnum3;
    TSkinPanel *pnlnum4;
    TSkinButton *btnHideAnswer;
    TSkinListBox *lboxAnswer;
    TSkinPanel *pnlMainSetup;
    TSkinCheckBox *chk2Grade;
    TSkinCheckBox *chk3card;
    TSkinCheckBox *chkJQK;
    TSkinCheckBox *chkVoice;
    TSkinButton *btnClearHistory;
    QLabel *lbSeleBack;
    TSkinImage *imgSeleBack;
    TSkinTrackBar *tbChangeImageIndex;
    TSkinButton *btnSetupOK;
    TSkinButton *btnSetupCancel;
    TSkinPanel *pnlHelp;
    QTextEdit *memoHelp;
    TSkinPanel *pnlOK;
    TSkinPanel *pnlOKCard;
    TSkinImage *imgOK;
    TSkinImageList *imgListOK;
    TSkinTimer *TimerTime;

private slots:
    void btnPlayNewClick();
    void btnShowAnswerClick();
    void btnSetupClick();
    void btnSetupOKClick();
    void btnSetupCancelClick();
    void chk2GradeClick();
    void imgSeleBackClick();
    void tbChangeImageIndexChange();
    void btnClearHistoryClick();
    void pnlOKClick();
    void btnBackClick();
    void TimerTimeTimer();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildTop();
    void buildAnswerPanel();
    void buildSetupPanel();
    void buildOverlay();
    void prepareBoard();
    void loadSetup(const std::string &path);
    void saveSetup(const std::string &path);
    void startPlay();
    void resetSeconds();
    void toggleSetup();
    void showAnswers();
    void onClearHistoryAnswer(TMessageBoxFrame *box);
    void showCounters();
    TOptionBoxes checkedOptions() const;

    TDesignLayout FLayout;
    QPointer<TFrame24> FFrame24;
    std::unique_ptr<TCards> FCards;
    std::unique_ptr<THandInPlay> FHand;
    std::vector<std::string> answerList;
};

extern QPointer<TPlay24Frame> Play24Frame;
