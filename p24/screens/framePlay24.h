#pragma once
// The 24-point practice screen, on the practice frame both games share: the play board and the
// card set of the visit, the hand's numbers above the answer list, the options, card back and
// sound in the settings, and a celebration when a hand is solved. The hand in play keeps the
// rules and the counters; the screen passes the frame's events on to it, and the board's
// solved hand: the clock stops, a success picture shows with its sound, the solve is stored.

#include "TDealOptions.h"
#include "TPracticeFrame.h"
#include "uFrame24.h"

#include <QPointer>

#include <map>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class TCards;
class THandInPlay;
class TSkinCheckBox;
class TSkinImage;
class TSkinImageList;
class TSkinTimer;
class TSkinTrackBar;

class TPlay24Frame : public TPracticeFrame {
    Q_OBJECT

public:
    explicit TPlay24Frame(QWidget *owner);
    ~TPlay24Frame() override;

    // Starts a visit: board, a new card set, the options from the store, and a first hand.
    void Load();

    TFrame24 *board() const { return FFrame24; }
    TCards *cards() const { return FCards.get(); }
    THandInPlay *hand() const { return FHand.get(); }

    TSkinPanel *pnlnum1;
    TSkinPanel *pnlnum2;
    TSkinPanel *pnlnum3;
    TSkinPanel *pnlnum4;
    TSkinButton *btnHideAnswer;
    TSkinCheckBox *chk2Grade;
    TSkinCheckBox *chk3card;
    TSkinCheckBox *chkJQK;
    TSkinCheckBox *chkVoice;
    QLabel *lbSeleBack;
    TSkinImage *imgSeleBack;
    TSkinTrackBar *tbChangeImageIndex;
    TSkinPanel *pnlOK;
    TSkinPanel *pnlOKCard;
    TSkinImage *imgOK;
    TSkinImageList *imgListOK;
    // How long the success picture stays before it goes by itself.
    TSkinTimer *TmrOK;

private slots:
    void chk2GradeClick();
    void imgSeleBackClick();
    void tbChangeImageIndexChange();
    void pnlOKClick();
    void Frame24Solved();
    void TmrOKTimer();

protected:
    QWidget *boardWidget() const override { return FFrame24; }
    const THistory24 &counters() const override;
    void dealProblem() override;
    void tickSecond(bool inFront) override;
    TDayTally &unbookedDay() override;
    void findAnswers() override;
    void restoreModeAfterReview();
    void hintWanted() override;
    bool problemMissed() const override;
    std::string problemKey() const override;
    bool dealGivenProblem(const std::string &key) override;
    void setupConfirmed() override;
    void clearCounters() override;
    void releaseBoard() override;
    std::string spokenAnswer(const std::string &line) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildAnswerPanel();
    void buildSetupPanel();
    void buildOverlay();
    void prepareBoard();
    void loadSetup(const std::string &path);
    void saveSetup(const std::string &path);
    TOptionBoxes checkedOptions() const;

    QPointer<TFrame24> FFrame24;
    std::unique_ptr<TCards> FCards;
    // The mode in force before a review hand dealt in its own; none outside a review hand.
    std::optional<TDealRule> FModeBeforeReview;
    // The hand in play as it was dealt, kept at the deal: a change of settings changes the table.
    std::string FDealtKey;
    std::unique_ptr<THandInPlay> FHand;
    // Each answer line shown, as it is said: its steps one by one.
    std::map<std::string, std::string> FSpokenAnswers;
};

extern QPointer<TPlay24Frame> Play24Frame;
