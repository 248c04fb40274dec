#pragma once
// The practice screen of the number-sum game, on the practice frame both games share. It hosts
// a fresh board on every visit; the settings hold the four levels, the automatic next puzzle and
// the sound. The rules live in the puzzle in play, which outlasts the boards; the screen passes
// the frame's events and the board's verdicts on to it and draws what it says. Settings and
// counters are read from the store once, when the screen is created; the counters are written
// at a solve and on clearing, the settings on 确 定. A refused write is shown in the error box
// and play goes on.

#include "TPinshu.h"
#include "TPracticeFrame.h"
#include "TPuzzleInPlay.h"
#include "uFramePinshu.h"

#include <QPointer>

#include <memory>

class TRandomSource;
class TSkinCheckBox;

// The one puzzle, shared by the practice screen and its board; created with the screen.
extern std::unique_ptr<TPinshu> pinshu;

// Where the puzzle draws its random numbers: `source` (which must outlive its use), or the
// clock when null. Applies to the puzzle that exists and to one created later; tests script
// deals with it.
void setPinshuRandomSource(TRandomSource *source);

class TPlayPinshuFrame : public TPracticeFrame {
    Q_OBJECT

public:
    explicit TPlayPinshuFrame(QWidget *owner);
    ~TPlayPinshuFrame() override;

    // Starts a visit: a new board, the playing mode, a freshly dealt puzzle.
    void Load();

    TFramePinshu *board() const { return FFramePinshu.data(); }
    TPuzzleInPlay &puzzleInPlay() const { return *FPlay; }

    TSkinButton *btnDifficulty1;
    TSkinButton *btnDifficulty2;
    TSkinButton *btnDifficulty3;
    TSkinButton *btnDifficulty4;
    TSkinCheckBox *chkAutoNext;
    TSkinCheckBox *chkVoice;

private slots:
    // The board's reports: the solve is counted and stored at the tap that gives the tick; the
    // counters show once the verdict's display is over; the next puzzle follows when wanted.
    void FramePinshuSolved();
    void FramePinshuSolveShown();
    void FramePinshuNextWanted();
    void btnDifficulty1Click();
    void btnDifficulty2Click();
    void btnDifficulty3Click();
    void btnDifficulty4Click();

protected:
    QWidget *boardWidget() const override { return FFramePinshu.data(); }
    const THistory24 &counters() const override;
    void dealProblem() override;
    void tickSecond(bool inFront) override;
    TDayTally &unbookedDay() override;
    void findAnswers() override;
    void hintWanted() override;
    bool problemMissed() const override;
    std::string problemKey() const override;
    bool dealGivenProblem(const std::string &key) override;
    void setupTapped() override { showSetup(); }
    void setupOpening() override;
    void setupClosed() override;
    void setupConfirmed() override;
    void clearCounters() override;
    void releaseBoard() override;
    std::string spokenAnswer(const std::string &line) const override;

private:
    void buildSetupPanel();
    void applyDifficulty();
    void showSetup();
    void loadPsSetup();
    void savePsSetup();
    void chooseDifficulty(int level);
    void showPuzzle();
    void followSeconds();

    std::unique_ptr<TPuzzleInPlay> FPlay;
    QPointer<TFramePinshu> FFramePinshu;
};

extern QPointer<TPlayPinshuFrame> PlayPinshuFrame;
