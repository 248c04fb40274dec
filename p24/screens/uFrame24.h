#pragma once
// The 24-point play board: six card slots, four operator buttons, the guide line, the lines of
// the first two steps, the undo button and the message strip. The player builds a step by
// tapping a card, an operator and a second card; the step's result appears on a new card until
// one is left. The guide line between the operators and the bottom row shows a hint until it
// is followed or the child does something else, and says what comes next once the hand is over.
// The rules of the hand live in the hand in play (THandInPlay); the board passes taps to it,
// draws what it answers and, when a hand is solved, reports it; the practice screen shows it.

#include "CardSlot.h"
#include "THandInPlay.h"
#include "TRandomSource.h"
#include "DesignLayout.h"
#include "SkinPanel.h"
#include "SkinScreens.h" // boards give their screens' arrival texts

#include <QString>
#include <QWidget>

#include <array>
#include <string_view>

class TBoardGuide;
class TMultiColorLabel;
class TSkinButton;
class TSkinImage;
class TSkinImageList;
class TSkinTimer;

// Where boards without a source of their own draw their numbers: `source` (which must outlive
// its use), or each board's clock-seeded generator when null. Tests make whole visits, first
// deal included, repeatable with it.
void setBoardRandomSource(TRandomSource *source);

class TFrame24 : public QWidget, public TCardBoard {
    Q_OBJECT

public:
    explicit TFrame24(QWidget *owner);

    // The hand the board plays; the practice screen owns it and its card set.
    void setHand(THandInPlay *hand) { FHand = hand; }
    THandInPlay *hand() const { return FHand; }
    // Where deals and the success picture draw their numbers; null means the clock-seeded
    // generator of the board. Tests pass a scripted source to deal a known hand.
    void setRandomSource(TRandomSource *random) { FRandom = random; }
    // The source this board draws from: its own, the one set for all boards, or the clock.
    TRandomSource &random();

    void Load() {}
    void newPlay();
    // Deals the hand of `key` exactly as it was dealt (see THandInPlay::dealGivenHand); false,
    // and nothing dealt, when the key is not a hand of the game.
    bool replay(std::string_view key);
    // Draws the chosen operator's overlay, none without a hand.
    void initOp();
    // Draws what the hand says besides the cards: operators, step lines, the undo button.
    void drawHand();
    // The step being built, as it will appear in the step lines ("3＋5＝8").
    QString stepText() const;
    // The dealt cards as they are read aloud, in slot order: "黑桃5、方块3、红桃2、黑桃2".
    QString handText() const;

    TCardPanel *findCardPanel(const std::string &name) override;

    // The next step from where the child stands, in the guide line and read aloud, with a ring
    // on each tap still to make; or, when the steps made lead nowhere, a word to undo, with the
    // undo button ringed. Counted with the hand's counters. Nothing without a hand in play.
    void showHint();
    // `text` in the guide line, read aloud unless something else says it; it stays until the
    // next deal. No rings.
    void showGuide(const QString &text, bool readAloud = true);
    // The guide line's words; empty when it is hidden.
    QString guideText() const;

    std::array<TCardSlot *, 6> pnlCard{};
    TSkinPanel *pnlOpAdd0;
    TSkinPanel *pnlOpSubs1;
    TSkinPanel *pnlOpMult2;
    TSkinPanel *pnlOpDivi3;
    TSkinImage *imgOpAdd0;
    TSkinImage *imgOpSubs1;
    TSkinImage *imgOpMult2;
    TSkinImage *imgOpDive3;
    TSkinPanel *pnlGrayAdd;
    TSkinPanel *pnlGraySubs;
    TSkinPanel *pnlGrayMult;
    TSkinPanel *pnlGrayDivi;
    TSkinPanel *SkinFMXPanel11;
    TMultiColorLabel *lbExp1;
    TMultiColorLabel *lbExp2;
    TSkinPanel *pnlRegain;
    TSkinButton *btnRegain;
    TSkinPanel *pnlGuide;
    TSkinPanel *pnlMsg;
    TSkinTimer *TmrMsg;
    TSkinImageList *imglistCardback;
    TSkinImageList *SkinImageList2;
    TSkinImageList *imglistRegain;

signals:
    // The hand in play has just been solved and counted; the board is drawn as it ended.
    void solved();

private slots:
    void CardClick();
    void pnlGrayAddClick();
    void btnRegainClick();
    void TmrMsgTimer();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool hasCards() const;
    // The hand just dealt: drawn, and said unless the screen arriving says it.
    void showDealtHand();
    void showAnswer(const TTapAnswer &answer);
    void showMsg(const QString &text);
    QString pickedText() const;
    void fitStepLines();


    TDesignLayout FLayout;
    std::array<TSkinPanel *, 4> FOpButtons{};
    std::array<TSkinImage *, 4> FOpImages{};
    std::array<TSkinPanel *, 4> FOpOverlays{};
    THandInPlay *FHand = nullptr;
    TRandomSource *FRandom = nullptr;
    // The guide line and the rings of a hint.
    TBoardGuide *FGuide;
    TClockRandom FClockRandom;
};
