#include "framePlayPinshu.h"

#include "TextFit.h"
#include "uFramePinshu.h"
#include "ReviewPuzzle.h"
#include "StoreWrite.h"
#include "PracticeModes.h"
#include "ProgressOpening.h"
#include "TPracticeDays.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "WordsSum.h"

#include "EntryGuard.h"
#include "SkinButton.h"
#include "SkinCheckBox.h"
#include "SkinListBox.h"
#include "SkinMake.h"
#include "SkinPanel.h"
#include "SkinTheme.h"
#include "SkinTimer.h"

#include <QCoreApplication>
#include <QVBoxLayout>

std::unique_ptr<TPinshu> pinshu;
QPointer<TPlayPinshuFrame> PlayPinshuFrame;

namespace {
TRandomSource *gRandomSource = nullptr;

// The help under the settings, one paragraph a line.
const char *const kHelpLines[] = {
    QT_TRANSLATE_NOOP("TPlayPinshuFrame", "　　1.点击选择若干张牌，使它们的和等于上面的结果。"),
    QT_TRANSLATE_NOOP("TPlayPinshuFrame", "　　2.一题结束后，点击“换牌”开始新一题游戏。点击“看答案”可看到更多解法，查看后不能再答。"),
    QT_TRANSLATE_NOOP("TPlayPinshuFrame", "　　3.可设置不同练习难度。"),
    QT_TRANSLATE_NOOP("TPlayPinshuFrame", "　　4.想不出来时点“提示”，按圈出的牌点下去。点上方的做题数可看“练习进度”。没做出来的题记在“错题本”里，点左上角的“复习”再做一遍。"),
    QT_TRANSLATE_NOOP("TPlayPinshuFrame", "　　5.键盘：1-6点牌，H提示，R复习，回车换牌，P练习进度，Esc返回。"),
};

constexpr int kLevelPixelSize = 15;

TPracticeLook practiceLook()
{
    QStringList help;
    for (const char *line : kHelpLines)
        help << QCoreApplication::translate("TPlayPinshuFrame", line);
    //: The name of the number-sum practice screen, also its title picture's.
    const QString name = QCoreApplication::translate("TPlayPinshuFrame", "凑数练习");
    //: A button in the settings: the counters of this game go back to 0.
    const QString clear = QCoreApplication::translate("TPlayPinshuFrame", "清除练习记录");
    return {TPracticeGame::NumberSum, QStringLiteral("PlayPinshuFrame"), name,
            QStringLiteral(":/pictures/title-practice-numbersum.svg"), clear, help};
}
} // namespace

void setPinshuRandomSource(TRandomSource *source)
{
    gRandomSource = source;
    if (pinshu)
        pinshu->setRandomSource(source);
}

TPlayPinshuFrame::TPlayPinshuFrame(QWidget *owner)
    : TPracticeFrame(owner, practiceLook())
{
    // The answers stand in one column, clear of the panel's left edge.
    answerLayout()->setContentsMargins(60, 10, 10, 10);
    buildSetupPanel();

    if (!pinshu)
        pinshu = gRandomSource ? std::make_unique<TPinshu>(*gRandomSource)
                               : std::make_unique<TPinshu>();
    createHistoryRecords(); // makes whichever record is missing
    FPlay = std::make_unique<TPuzzleInPlay>(*pinshu, *historyPs);
    openProgressOnTap(this);
    loadPsSetup();
    ::loadHistory(history24->hisFile, "ps", *historyPs);
    applyDifficulty();
    setArrivalText(this, [this] { return spokenPuzzleWords(*FPlay); });
}

TPlayPinshuFrame::~TPlayPinshuFrame()
{
    releaseBoard();
    FPlay.reset();
    pinshu.reset();
}

// The four levels in a row, pushing one releases the others; the two switches; clearing the
// counters.
void TPlayPinshuFrame::buildSetupPanel()
{
    const struct {
        TSkinButton *&button;
        const char *name;
        QString caption;
    } levels[] = {
        //: The first of four levels, the easiest.
        {btnDifficulty1, "btnDifficulty1", tr("很简单")},
        {btnDifficulty2, "btnDifficulty2", tr("较简单")},
        {btnDifficulty3, "btnDifficulty3", tr("有点难")},
        //: The last of four levels, the hardest.
        {btnDifficulty4, "btnDifficulty4", tr("难度大")},
    };
    // The buttons touch in the design; a few pixels less width lets each stand alone.
    const qreal lefts[] = {32, 103, 174, 245};
    int column = 0;
    for (const auto &level : levels) {
        level.button = choiceButton(pnlSetupBox, level.name, level.caption, 1, kLevelPixelSize);
        placeInSetupBox(level.button, QRectF(lefts[column], 41, 68, 46));
        ++column;
    }
    connect(btnDifficulty1, &TSkinButton::clicked, this, guarded(this, &TPlayPinshuFrame::btnDifficulty1Click));
    connect(btnDifficulty2, &TSkinButton::clicked, this, guarded(this, &TPlayPinshuFrame::btnDifficulty2Click));
    connect(btnDifficulty3, &TSkinButton::clicked, this, guarded(this, &TPlayPinshuFrame::btnDifficulty3Click));
    connect(btnDifficulty4, &TSkinButton::clicked, this, guarded(this, &TPlayPinshuFrame::btnDifficulty4Click));

    chkAutoNext = optionBox(pnlSetupBox, "chkAutoNext", tr("自动换题"));
    chkVoice = optionBox(pnlSetupBox, "chkVoice", tr("播放音效"));
    // Wider than their captions in Chinese, so that longer ones fit.
    placeInSetupBox(chkAutoNext, QRectF(60, 116, 130, 29));
    placeInSetupBox(chkVoice, QRectF(203, 116, 130, 29));
    placeInSetupBox(btnClearHistory, QRectF(189, 165, 92, 35));
}

// ---- visits ------------------------------------------------------------------------------

void TPlayPinshuFrame::Load()
{
    releaseBoard(); // one left by a visit that ended with the back key
    FFramePinshu = new TFramePinshu(*FPlay, this);
    connect(FFramePinshu, &TFramePinshu::solved, this, &TPlayPinshuFrame::FramePinshuSolved);
    connect(FFramePinshu, &TFramePinshu::solveShown, this,
            &TPlayPinshuFrame::FramePinshuSolveShown);
    connect(FFramePinshu, &TFramePinshu::nextWanted, this,
            &TPlayPinshuFrame::FramePinshuNextWanted);
    hostBoard(FFramePinshu, FFramePinshu->card1);
    hidePanels();
    showCounters();
    startPlay();
}

void TPlayPinshuFrame::releaseBoard()
{
    delete FFramePinshu.data();
    FFramePinshu = nullptr;
}

const THistory24 &TPlayPinshuFrame::counters() const { return *historyPs; }

// After a step that ends any verdict on show: the counters of a solve show once its display is
// over.
void TPlayPinshuFrame::showPuzzle()
{
    if (FFramePinshu)
        FFramePinshu->showPuzzle();
    followSeconds();
    showCounters();
}

void TPlayPinshuFrame::followSeconds() { TimerTime->setEnabled(FPlay->secondsRunning()); }

void TPlayPinshuFrame::dealProblem()
{
    FPlay->deal();
    if (FFramePinshu)
        FFramePinshu->newPlay();
}

bool TPlayPinshuFrame::problemMissed() const { return FPlay->missed(); }

std::string TPlayPinshuFrame::problemKey() const { return reviewKeySum(*FPlay); }

bool TPlayPinshuFrame::dealGivenProblem(const std::string &key)
{
    if (!FPlay->dealGiven(key))
        return false;
    if (FFramePinshu)
        FFramePinshu->newPlay();
    return true;
}

void TPlayPinshuFrame::tickSecond(bool inFront) { FPlay->tickSecond(inFront); }

TDayTally &TPlayPinshuFrame::unbookedDay() { return FPlay->unbookedDay(); }

void TPlayPinshuFrame::FramePinshuSolved()
{
    followSeconds();
    storeSolve();
}

void TPlayPinshuFrame::FramePinshuSolveShown() { showCounters(); }

// Only onto a board in view on the screen in front: with the answers or the settings open, or
// the screen being left, a puzzle dealt now would start its seconds unseen.
void TPlayPinshuFrame::FramePinshuNextWanted()
{
    if (FFramePinshu->isVisible() && frmMain && frmMain->currentFrame() == this)
        btnPlayNewClick();
}

// A finished puzzle has no next card to push: the guide says what comes next instead. Nothing
// while a verdict shows.
void TPlayPinshuFrame::hintWanted()
{
    if (!FFramePinshu)
        return;
    if (FPlay->isOpen())
        FFramePinshu->showHint();
    else if (FPlay->verdict() == TSumVerdict::None)
        FFramePinshu->showGuide(nextProblemWords());
}

std::string TPlayPinshuFrame::spokenAnswer(const std::string &line) const
{
    return spokenAnswerWords(line).toStdString();
}

// The peeked puzzle stays closed until a new deal.
void TPlayPinshuFrame::findAnswers()
{
    answerList = FPlay->showAnswers();
    showPuzzle();
}

// ---- settings ----------------------------------------------------------------------------

void TPlayPinshuFrame::applyDifficulty()
{
    TSkinButton *const buttons[] = {btnDifficulty1, btnDifficulty2, btnDifficulty3, btnDifficulty4};
    if (pinshuLevel(pinshu->difficulty))
        buttons[pinshu->difficulty - 1]->setPushed(true);
}

void TPlayPinshuFrame::loadPsSetup()
{
    const TSetupPs setup = readSetupPs(history24->hisFile);
    pinshu->difficulty = setup.difficulty;
    pinshu->isPlayVoice = setup.playVoice;
    pinshu->AutoNext = setup.autoNext;
}

void TPlayPinshuFrame::savePsSetup()
{
    guardedStoreWrite([] {
        writeSetupPs(history24->hisFile, TSetupPs{pinshu->difficulty, pinshu->isPlayVoice,
                                                  pinshu->AutoNext});
    });
}

// 设置 shows the puzzle's settings anew, whether it opens or closes the panel.
void TPlayPinshuFrame::showSetup()
{
    applyDifficulty();
    chkVoice->setChecked(pinshu->isPlayVoice);
    chkAutoNext->setChecked(pinshu->AutoNext);
}

void TPlayPinshuFrame::setupOpening()
{
    FPlay->openSettings();
    showPuzzle();
}

void TPlayPinshuFrame::setupClosed() { FPlay->closeSettings(); }

void TPlayPinshuFrame::chooseDifficulty(int level)
{
    FPlay->chooseLevel(level);
    applyDifficulty();
}

void TPlayPinshuFrame::btnDifficulty1Click() { chooseDifficulty(1); }
void TPlayPinshuFrame::btnDifficulty2Click() { chooseDifficulty(2); }
void TPlayPinshuFrame::btnDifficulty3Click() { chooseDifficulty(3); }
void TPlayPinshuFrame::btnDifficulty4Click() { chooseDifficulty(4); }

void TPlayPinshuFrame::setupConfirmed()
{
    pinshu->AutoNext = chkAutoNext->isChecked();
    pinshu->isPlayVoice = chkVoice->isChecked();
    savePsSetup();
    toggleSetup();
    btnPlayNewClick();
}

void TPlayPinshuFrame::clearCounters()
{
    FPlay->clearHistory();
    guardedStoreWrite([] { saveHistory(history24->hisFile, "ps", 0, 0, 0); });
}
