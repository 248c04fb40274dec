/*
 * Builds the number-sum practice screen and runs it. The constructor creates every widget and
 * connects its signals. It then makes the shared puzzle if none exists, wraps it and the history
 * record in the puzzle in play, and loads the stored settings and counters. resizeEvent stretches
 * the toolbar and top band with the width and stacks three panels (board, answer list, settings)
 * in one centre area; the settings box scales evenly. Each Load builds a new board and deals.
 * Opening the answers or the settings disables the commands that conflict with them, and the
 * seconds timer always follows what the puzzle in play reports.
 */
#include "framePlayPinshu.h"

#include "DesignLayout.h"
#include "uFramePinshu.h"
#include "MainFrame.h"
#include "StoreWrite.h"
#include "ProgressFrame.h"
#include "TPracticeDays.h"
#include "uDM.h"
#include "ufrmMain.h"

#include "KeyTaps.h"
#include "LabelRow.h"
#include "MessageBoxFrame.h"
#include "MultiColorLabel.h"
#include "SkinAnnounce.h"
#include "SkinButton.h"
#include "SkinCheckBox.h"
#include "SkinImage.h"
#include "SkinListBox.h"
#include "SkinPanel.h"
#include "SkinTheme.h"
#include "SkinTimer.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

// Made by the screen's constructor only when absent and reset by its destructor, so a screen built
// later starts with a new puzzle.
std::unique_ptr<TPinshu> pinshu;
// Being a QPointer, it turns null by itself once the screen it points to is deleted.
QPointer<TPlayPinshuFrame> PlayPinshuFrame;

namespace {
// Kept so that a puzzle created after the call also gets the source; while null the puzzle is
// built with its default constructor.
TRandomSource *gRandomSource = nullptr;

// The screen is drawn on 392 x 818: a toolbar of 38, a top band of 184, the centre below.
constexpr int kDesignWidth = 392;
// With the 38 toolbar and 184 band above, the centre starts at 222; at the design size the centre
// panel is 352 wide (20 off each side) and 818 - 222 - 10 = 586 high.
constexpr int kDesignHeight = 818;
constexpr int kToolbarHeight = 38;
constexpr int kTopHeight = 184;
// The centre is inset by this on the left and right but by only half of it at the bottom.
constexpr int kCenterMargin = 20;
// Height of the part of the settings panel that holds the box; the help text fills what is left
// below it.
constexpr int kSetupUpperHeight = 313;
constexpr QSizeF kSetupBoxSize(347, 288);

// Positions in the top band, stretched with the screen's width.
constexpr QRectF kTitleRect(86.2, 35.8, 217.6, 42.8);
constexpr QRectF kPlayNewRect(36.3, 128.8, 79.4, 41.4);
constexpr QRectF kShowAnswerRect(154.8, 128.8, 79.4, 41.4);
constexpr QRectF kSetupRect(273.4, 128.8, 79.4, 41.4);
// Its height of 18 is never scaled, because the top band only stretches horizontally.
constexpr QRectF kCounterRow(16, 96, 368, 18); // the counters left, the seconds right

const QString kShowAnswerCaption = QStringLiteral("看答案");
const QString kAnswersShownCaption = QStringLiteral("看好了");
// The clear answer is matched by this caption, so the button text and the check in
// onClearHistoryAnswer must stay the same constant.
const QString kClearYes = QStringLiteral("是");

// A panel that draws no fill, so whatever lies behind it shows through; used to hold and place one
// child.
TSkinPanel *clearPanel(QWidget *parent, const char *name)
{
    auto *panel = new TSkinPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFillDrawn(false);
    return panel;
}

// A command button filling its panel; disabling the panel disables the button.
TSkinButton *commandButton(TSkinPanel *panel, const char *name, const QString &caption,
                           const QColor &colour)
{
    auto *button = new TSkinButton(caption, panel);
    button->setObjectName(QLatin1String(name));
    button->setLook(TSkinButtonLook::solid(colour, 15));
    // The zero-margin layout makes the button cover the whole panel, so placing the panel places
    // the button.
    auto *fill = new QVBoxLayout(panel);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(button);
    return button;
}

QString decimal(std::int32_t value) { return QString::number(value); }
} // namespace

void setPinshuRandomSource(TRandomSource *source)
{
    // Stored first so that the constructor's puzzle also picks it up if no puzzle exists yet.
    gRandomSource = source;
    if (pinshu)
        pinshu->setRandomSource(source);
}

TPlayPinshuFrame::TPlayPinshuFrame(QWidget *owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("PlayPinshuFrame"));
    nameScreen(this, QStringLiteral("凑数练习"));

    imgBG = new TSkinPicture(this);
    imgBG->setObjectName(QStringLiteral("imgBG"));
    imgBG->setPicture(QStringLiteral(":/pictures/bg-practice.svg"));
    imgBG->setScale(bgScaleX, bgScaleY);

    pnlTopToolbar = new TSkinPanel(this);
    pnlTopToolbar->setObjectName(QStringLiteral("pnlTopToolbar"));
    pnlTopToolbar->setFillColor(TSkinPalette::Aqua);
    btnBack = new TSkinButton(QStringLiteral("退出"), pnlTopToolbar);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnBack->setLook(TSkinButtonLook::solid(TSkinPalette::Coral, 15));

    // A 1000 ms period gives one TimerTimeTimer call per second while followSeconds keeps it
    // enabled.
    TimerTime = new TSkinTimer(1000, this);
    TimerTime->setObjectName(QStringLiteral("TimerTime"));

    // Must come before the connects below, which use the buttons it creates.
    buildTop();

    pnlCenter = new QWidget(this);
    pnlCenter->setObjectName(QStringLiteral("pnlCenter"));

    pnlAnswer = new TSkinPanel(pnlCenter);
    pnlAnswer->setObjectName(QStringLiteral("pnlAnswer"));
    pnlAnswer->setFillColor(TSkinPalette::White);
    pnlAnswer->setCornerRadius(TSkinMetrics::CornerRadius);
    lboxAnswer = new TSkinListBox(pnlAnswer);
    lboxAnswer->setObjectName(QStringLiteral("lboxAnswer"));
    auto *answerLayout = new QVBoxLayout(pnlAnswer);
    answerLayout->setContentsMargins(60, 10, 10, 10);
    answerLayout->addWidget(lboxAnswer);
    pnlAnswer->hide();

    // Creates btnSetupOK, the level buttons and the other settings controls that the connects
    // further down need.
    buildSetupPanel();

    // Created after the answer and settings panels, so by default it lies above them; its layout
    // stays empty until Load adds a board.
    pnlP24 = clearPanel(pnlCenter, "pnlP24");
    auto *boardLayout = new QVBoxLayout(pnlP24);
    boardLayout->setContentsMargins(0, 0, 0, 0);

    connect(btnBack, &TSkinButton::clicked, this, &TPlayPinshuFrame::btnBackClick);
    connect(btnPlayNew, &TSkinButton::clicked, this, &TPlayPinshuFrame::btnPlayNewClick);
    auto *keys = new TKeyTaps(this);
    keys->bind(Qt::Key_Return, btnPlayNew);
    keys->bind(Qt::Key_Enter, btnPlayNew);
    connect(btnShowAnswer, &TSkinButton::clicked, this, &TPlayPinshuFrame::btnShowAnswerClick);
    connect(btnSetup, &TSkinButton::clicked, this, &TPlayPinshuFrame::btnSetupClick);
    connect(btnSetupOK, &TSkinButton::clicked, this, &TPlayPinshuFrame::btnSetupOKClick);
    connect(btnSetupCancel, &TSkinButton::clicked, this, &TPlayPinshuFrame::btnSetupCancelClick);
    connect(btnClearHistory, &TSkinButton::clicked, this, &TPlayPinshuFrame::btnClearHistoryClick);
    connect(btnDifficulty1, &TSkinButton::clicked, this, &TPlayPinshuFrame::btnDifficulty1Click);
    connect(btnDifficulty2, &TSkinButton::clicked, this, &TPlayPinshuFrame::btnDifficulty2Click);
    connect(btnDifficulty3, &TSkinButton::clicked, this, &TPlayPinshuFrame::btnDifficulty3Click);
    connect(btnDifficulty4, &TSkinButton::clicked, this, &TPlayPinshuFrame::btnDifficulty4Click);
    connect(TimerTime, &TSkinTimer::timeout, this, &TPlayPinshuFrame::TimerTimeTimer);

    // Starts at the design size, where every scale factor in the layout is 1.
    resize(kDesignWidth, kDesignHeight);

    // An existing puzzle is kept with its state; otherwise one is made with the stored random
    // source, or with the default when none is set.
    if (!pinshu)
        pinshu = gRandomSource ? std::make_unique<TPinshu>(*gRandomSource)
                               : std::make_unique<TPinshu>();
    createHistoryRecords(); // makes whichever record is missing
    // Must follow createHistoryRecords, since it dereferences historyPs; the puzzle in play keeps
    // working on pinshu and that record.
    FPlay = std::make_unique<TPuzzleInPlay>(*pinshu, *historyPs);
    // The lambda captures this and reads FPlay only when it runs, so it must not be called after
    // the screen is gone.
    openProgressOnTap(pnlCounters, TPracticeGame::NumberSum, TimerTime,
                      [this]() -> TDayTally & { return FPlay->unbookedDay(); });
    // The stored level is loaded before applyDifficulty so the pushed button matches it; the
    // counters are read after FPlay exists.
    loadPsSetup();
    ::loadHistory(history24->hisFile, "ps", *historyPs);
    applyDifficulty();
    pnlP24->show();
}

TPlayPinshuFrame::~TPlayPinshuFrame()
{
    // The board is built over *FPlay and FPlay over *pinshu, so they are destroyed in that order:
    // board, puzzle in play, puzzle.
    releaseBoard();
    FPlay.reset();
    pinshu.reset();
}

void TPlayPinshuFrame::buildTop()
{
    pnlTop = new TSkinPanel(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFillColor(TSkinPalette::NavajoVeil);

    pnlTitle = clearPanel(pnlTop, "pnlTitle");
    imgTitle = new TSkinPicture(pnlTitle);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    imgTitle->setFit(TSkinPicture::TFit::Fit);
    imgTitle->setPicture(QStringLiteral(":/pictures/title-practice-numbersum.svg"));
    imgTitle->setAccessibleName(QStringLiteral("凑数练习"));
    auto *titleFill = new QVBoxLayout(pnlTitle);
    titleFill->setContentsMargins(0, 0, 0, 0);
    titleFill->addWidget(imgTitle);

    pnlPlayNew = clearPanel(pnlTop, "pnlPlayNew");
    btnPlayNew = commandButton(pnlPlayNew, "btnPlayNew", QStringLiteral("换 牌"),
                               TSkinPalette::Green);
    pnlShowAnswer = clearPanel(pnlTop, "pnlShowAnswer");
    btnShowAnswer = commandButton(pnlShowAnswer, "btnShowAnswer", kShowAnswerCaption,
                                  TSkinPalette::DarkViolet);
    pnlSetup = clearPanel(pnlTop, "pnlSetup");
    btnSetup = commandButton(pnlSetup, "btnSetup", QStringLiteral("设置"), TSkinPalette::Coral);

    // Counters and seconds share one row; large numbers shrink it rather than clip.
    pnlCounters = new TLabelRow(pnlTop);
    pnlCounters->setObjectName(QStringLiteral("pnlCounters"));
    lbHistory = new TMultiColorLabel(pnlCounters);
    lbHistory->setObjectName(QStringLiteral("lbHistory"));
    lbHistory->setMinimumPixelSize(TSkinMetrics::SmallestCounterPixelSize);
    lbHistory->addItem(QStringLiteral("已做题数："), Qt::black);
    // Items 1 and 3 hold the two numbers that showCounters rewrites; items 0 and 2 are fixed
    // captions.
    lbHistory->addItem(QStringLiteral("0"), TSkinPalette::Blue);
    lbHistory->addItem(QStringLiteral("　解答正确："), Qt::black);
    lbHistory->addItem(QStringLiteral("0"), TSkinPalette::Blue);
    announceChanges(lbHistory);

    lbTime = new TMultiColorLabel(pnlCounters);
    lbTime->setObjectName(QStringLiteral("lbTime"));
    lbTime->setMinimumPixelSize(TSkinMetrics::SmallestCounterPixelSize);
    lbTime->addItem(QStringLiteral("用时"), Qt::black);
    // Item 1 holds the seconds that TimerTimeTimer rewrites.
    lbTime->addItem(QStringLiteral("0"), TSkinPalette::Blue);
    lbTime->addItem(QStringLiteral("秒"), Qt::black);
    lbTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlCounters->setLabels(lbHistory, lbTime);
}

void TPlayPinshuFrame::buildSetupPanel()
{
    pnlMainSetup = new TSkinPanel(pnlCenter);
    pnlMainSetup->setObjectName(QStringLiteral("pnlMainSetup"));
    pnlMainSetup->setFillDrawn(false);

    pnlSetupBox = new TSkinPanel(pnlMainSetup);
    pnlSetupBox->setObjectName(QStringLiteral("pnlSetupBox"));
    pnlSetupBox->setFillColor(TSkinPalette::White);
    pnlSetupBox->setCornerRadius(TSkinMetrics::CornerRadius);

    // Each entry holds a reference to a member pointer, so the assignment in the loop fills
    // btnDifficulty1 to btnDifficulty4 themselves.
    const struct {
        TSkinButton *&button;
        const char *name;
        QString caption;
    } levels[] = {
        {btnDifficulty1, "btnDifficulty1", QStringLiteral("很简单")},
        {btnDifficulty2, "btnDifficulty2", QStringLiteral("较简单")},
        {btnDifficulty3, "btnDifficulty3", QStringLiteral("有点难")},
        {btnDifficulty4, "btnDifficulty4", QStringLiteral("难度大")},
    };
    for (const auto &level : levels) {
        level.button = new TSkinButton(level.caption, pnlSetupBox);
        level.button->setObjectName(QLatin1String(level.name));
        level.button->setLook(TSkinButtonLook::card(15));
        level.button->setPushGroup(1);
    }

    chkAutoNext = new TSkinCheckBox(QStringLiteral("自动换题"), pnlSetupBox);
    chkAutoNext->setObjectName(QStringLiteral("chkAutoNext"));
    chkVoice = new TSkinCheckBox(QStringLiteral("播放音效"), pnlSetupBox);
    chkVoice->setObjectName(QStringLiteral("chkVoice"));

    btnClearHistory = new TSkinButton(QStringLiteral("清除练习记录"), pnlSetupBox);
    btnClearHistory->setObjectName(QStringLiteral("btnClearHistory"));
    btnClearHistory->setLook(TSkinButtonLook::solid(TSkinPalette::RoyalBlue, 13));
    btnSetupOK = new TSkinButton(QStringLiteral("确 定"), pnlSetupBox);
    btnSetupOK->setObjectName(QStringLiteral("btnSetupOK"));
    btnSetupOK->setLook(TSkinButtonLook::solid(TSkinPalette::Green, 16));
    btnSetupCancel = new TSkinButton(QStringLiteral("取 消"), pnlSetupBox);
    btnSetupCancel->setObjectName(QStringLiteral("btnSetupCancel"));
    btnSetupCancel->setLook(TSkinButtonLook::solid(TSkinPalette::Grey, 16));

    pnlHelp = clearPanel(pnlMainSetup, "pnlHelp");
    memoHelp = new QPlainTextEdit(pnlHelp);
    memoHelp->setObjectName(QStringLiteral("memoHelp"));
    memoHelp->setReadOnly(true);
    memoHelp->setTextInteractionFlags(Qt::NoTextInteraction); // read, not selected
    memoHelp->setFocusPolicy(Qt::NoFocus);
    memoHelp->setFrameShape(QFrame::NoFrame);
    memoHelp->setFont(skinFont(15));
    // With the viewport unfilled and the style sheet transparent, the help text is drawn straight
    // over the settings panel.
    memoHelp->viewport()->setAutoFillBackground(false);
    memoHelp->setStyleSheet(QStringLiteral("background: transparent;"));
    memoHelp->setPlainText(
        QStringLiteral("　　1.点击选择若干张牌，使它们的和等于上面的结果。\n"
                       "　　2.一题结束后，点击“换牌”开始新一题游戏。点击“看答案”可看到更多解法，"
                       "查看后不能再答。\n"
                       "　　3.可设置不同练习难度。"));
    auto *helpFill = new QVBoxLayout(pnlHelp);
    helpFill->setContentsMargins(0, 0, 0, 0);
    helpFill->addWidget(memoHelp);
}

// ---- layout ------------------------------------------------------------------------------

void TPlayPinshuFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    imgBG->setGeometry(rect());
    pnlTopToolbar->setGeometry(0, 0, width(), kToolbarHeight);
    btnBack->setGeometry(width() - 54 - 4, (kToolbarHeight - 33) / 2, 54, 33);
    pnlTop->setGeometry(0, kToolbarHeight, width(), kTopHeight);
    layoutTop();
    const int centerTop = kToolbarHeight + kTopHeight;
    // pnlCenter must get its size before layoutCenter reads its rect; qMax keeps the sizes at zero
    // when the window is smaller than the bands above.
    pnlCenter->setGeometry(kCenterMargin, centerTop, qMax(0, width() - 2 * kCenterMargin),
                           qMax(0, height() - centerTop - kCenterMargin / 2));
    layoutCenter();
}

void TPlayPinshuFrame::layoutTop()
{
    // Only the width scales the band. At a width of 784, scaleX is 2 and kPlayNewRect becomes x
    // 72.6, width 158.8 before rounding, with its y and height unchanged.
    const qreal scaleX = width() / qreal(kDesignWidth);
    placeScaled(pnlTitle, kTitleRect, scaleX, 1.0);
    placeScaled(pnlPlayNew, kPlayNewRect, scaleX, 1.0);
    placeScaled(pnlShowAnswer, kShowAnswerRect, scaleX, 1.0);
    placeScaled(pnlSetup, kSetupRect, scaleX, 1.0);
    placeScaled(pnlCounters, kCounterRow, scaleX, 1.0);
}

void TPlayPinshuFrame::layoutCenter()
{
    const QRect area = pnlCenter->rect();
    // All three centre panels get the same area; which one is seen depends on which is shown and
    // raised.
    pnlAnswer->setGeometry(area);
    pnlP24->setGeometry(area);
    pnlMainSetup->setGeometry(area);
    layoutSetupBox();
}

void TPlayPinshuFrame::layoutSetupBox()
{
    // The box keeps its proportions and shrinks to the panel's width when that is narrower.
    const qreal scale = qMin<qreal>(1.0, pnlMainSetup->width() / kSetupBoxSize.width());
    // At the design width 352 the scale is 1: upper is 313, the box is 347 x 288 at (2, 12). At a
    // width of 260 the scale is 260/347, so upper is 235 and the box shrinks to about 260 x 216.
    const int upper = qRound(kSetupUpperHeight * scale);
    const QSize box = (kSetupBoxSize * scale).toSize();
    pnlSetupBox->setGeometry((pnlMainSetup->width() - box.width()) / 2,
                             (upper - box.height()) / 2, box.width(), box.height());
    const struct {
        QWidget *widget;
        QRectF design;
    } places[] = {
        // The level buttons touch in the design; a few pixels less width lets each stand alone.
        {btnDifficulty1, {32, 41, 68, 46}},  {btnDifficulty2, {103, 41, 68, 46}},
        {btnDifficulty3, {174, 41, 68, 46}}, {btnDifficulty4, {245, 41, 68, 46}},
        {chkAutoNext, {60, 116, 81, 29}},    {chkVoice, {203, 116, 81, 29}},
        {btnClearHistory, {189, 165, 92, 35}}, {btnSetupOK, {72, 224, 73, 41}},
        {btnSetupCancel, {208, 224, 73, 41}},
    };
    // The same factor on both axes keeps every control in the box in proportion.
    for (const auto &place : places)
        placeScaled(place.widget, place.design, scale, scale);
    // A check box grows to the right rather than cut its caption short.
    for (TSkinCheckBox *check : {chkAutoNext, chkVoice})
        check->resize(qMax(check->width(), check->sizeHint().width()), check->height());
    // The help area takes the full width below the box's band and shrinks to zero height rather
    // than go negative.
    pnlHelp->setGeometry(0, upper, pnlMainSetup->width(), qMax(0, pnlMainSetup->height() - upper));
}

// ---- visits ------------------------------------------------------------------------------

void TPlayPinshuFrame::Load()
{
    releaseBoard(); // one left by a visit that ended with the back key
    // Each visit gets its own board over the same puzzle in play; the pnlP24 layout makes it fill
    // that panel.
    FFramePinshu = new TFramePinshu(*FPlay, this);
    pnlP24->layout()->addWidget(FFramePinshu);

    // Hides everything first; startPlay shows the top band and the board again only after the
    // deal.
    hidePanels();
    // Every visit starts in the playing mode, whatever mode the last one was left in.
    pnlPlayNew->setEnabled(true);
    pnlShowAnswer->setEnabled(true);
    pnlSetup->setEnabled(true);
    btnShowAnswer->setText(kShowAnswerCaption);
    showCounters();
    // startPlay dereferences the board without a check, so it relies on the board created above.
    startPlay();
}

void TPlayPinshuFrame::releaseBoard()
{
    // Deleting through data() is harmless when no board exists; the QPointer would also clear
    // itself on deletion.
    delete FFramePinshu.data();
    FFramePinshu = nullptr;
}

void TPlayPinshuFrame::hidePanels()
{
    pnlAnswer->hide();
    if (FFramePinshu)
        FFramePinshu->hide();
    pnlTop->hide();
    pnlMainSetup->hide();
}

void TPlayPinshuFrame::startPlay()
{
    // The deal happens while the top band and board are still hidden, so they first appear with
    // the new puzzle.
    btnPlayNewClick();
    pnlTop->show();
    FFramePinshu->show();
}

void TPlayPinshuFrame::showCounters()
{
    lbHistory->item(1).setText(decimal(historyPs->count));
    lbHistory->item(3).setText(decimal(historyPs->right));
}

// After a step that ends any verdict on show: the counters of a solve show once its display is
// over.
void TPlayPinshuFrame::showPuzzle()
{
    if (FFramePinshu)
        FFramePinshu->showPuzzle();
    followSeconds();
    showCounters();
}

// Called after each step that can start or stop the seconds, so the timer never runs while the
// puzzle in play says they are stopped.
void TPlayPinshuFrame::followSeconds() { TimerTime->setEnabled(FPlay->secondsRunning()); }

void TPlayPinshuFrame::btnPlayNewClick()
{
    // Deals first, so the counters and the board show the new puzzle's state; the board is absent
    // between a back tap and the next Load.
    FPlay->deal();
    showCounters();
    if (FFramePinshu)
        FFramePinshu->newPlay();
    followSeconds();
}

void TPlayPinshuFrame::TimerTimeTimer()
{
    // The puzzle in play advances the count; the label only shows historyPs->thisSeconds
    // afterwards.
    FPlay->tickSecond();
    lbTime->item(1).setText(decimal(historyPs->thisSeconds));
}

void TPlayPinshuFrame::recordSolve()
{
    // Stops the timer as soon as the puzzle in play stops counting, before the store writes.
    followSeconds();
    // Both writes run inside guardedStoreWrite: the counters of puzzles dealt, solved and their
    // seconds, then the day's tally for today.
    guardedStoreWrite([this] {
        saveHistory(history24->hisFile, "ps", historyPs->count, historyPs->right,
                    historyPs->seconds);
        bookUnbooked(history24->hisFile, FPlay->unbookedDay(), TPracticeGame::NumberSum,
                     localToday(), 0);
    });
}

void TPlayPinshuFrame::btnBackClick()
{
    frmMain->HideFrame();
    frmMain->ShowFrame(FrameMain);
    // The board is dropped on leaving, so the next Load starts with a new one.
    releaseBoard();
    FrameMain->Load();
}

// ---- answers -----------------------------------------------------------------------------

void TPlayPinshuFrame::btnShowAnswerClick()
{
    // A toggle keyed on the answer panel's visibility; while it is open, 换 牌 and 设置 are disabled,
    // so this button is the only way back.
    if (pnlAnswer->isHidden()) {
        answerList = FPlay->showAnswers(); // the peeked puzzle stays closed until a new deal
        // Ends any verdict display and lets the timer follow the state left by showAnswers.
        showPuzzle();
        pnlPlayNew->setEnabled(false);
        pnlSetup->setEnabled(false);
        btnShowAnswer->setText(kAnswersShownCaption);
        if (FFramePinshu)
            FFramePinshu->hide();
        pnlAnswer->show();
        pnlAnswer->raise();
        showAnswers();
    } else {
        // Closing does not deal; the board returns with the same puzzle and pnlP24 is raised above
        // the answer panel.
        pnlAnswer->hide();
        pnlPlayNew->setEnabled(true);
        pnlSetup->setEnabled(true);
        if (FFramePinshu)
            FFramePinshu->show();
        pnlP24->raise();
        btnShowAnswer->setText(kShowAnswerCaption);
    }
}

void TPlayPinshuFrame::showAnswers()
{
    // Every row is taken and deleted from the last down, so the indices still to be taken stay
    // valid; an empty answerList leaves the box empty.
    for (int row = lboxAnswer->count() - 1; row >= 0; --row)
        delete lboxAnswer->takeItem(row);
    for (const std::string &answer : answerList)
        lboxAnswer->addLine(QString::fromStdString(answer));
}

// ---- settings ----------------------------------------------------------------------------

void TPlayPinshuFrame::applyDifficulty()
{
    TSkinButton *const buttons[] = {btnDifficulty1, btnDifficulty2, btnDifficulty3, btnDifficulty4};
    // Levels 1 to 4 map to buttons 0 to 3, so level 3 pushes btnDifficulty3; a level that
    // pinshuLevel refuses leaves every button as it is.
    if (pinshuLevel(pinshu->difficulty))
        buttons[pinshu->difficulty - 1]->setPushed(true);
}

void TPlayPinshuFrame::loadPsSetup()
{
    // Only the level, voice and automatic-next flags are taken from the stored setup.
    const TSetupPs setup = readSetupPs(history24->hisFile);
    pinshu->difficulty = setup.difficulty;
    pinshu->isPlayVoice = setup.playVoice;
    pinshu->AutoNext = setup.autoNext;
}

void TPlayPinshuFrame::savePsSetup()
{
    // The lambda captures nothing; it reads the three flags from the global puzzle when the write
    // runs.
    guardedStoreWrite([] {
        writeSetupPs(history24->hisFile, TSetupPs{pinshu->difficulty, pinshu->isPlayVoice,
                                                  pinshu->AutoNext});
    });
}

void TPlayPinshuFrame::btnSetupClick()
{
    // The controls are refilled from the puzzle on each opening, so check box changes dropped by 取
    // 消 do not come back.
    showSetup();
    toggleSetup();
}

void TPlayPinshuFrame::showSetup()
{
    applyDifficulty();
    chkVoice->setChecked(pinshu->isPlayVoice);
    chkAutoNext->setChecked(pinshu->AutoNext);
}

void TPlayPinshuFrame::toggleSetup()
{
    // Opening tells the puzzle in play first, then ends any verdict display, hides the answers and
    // disables 换 牌 and 看答案 while 设置 stays live to close the panel again.
    if (pnlMainSetup->isHidden()) {
        FPlay->openSettings();
        showPuzzle();
        pnlPlayNew->setEnabled(false);
        pnlAnswer->hide();
        pnlShowAnswer->setEnabled(false);
        if (FFramePinshu)
            FFramePinshu->hide();
        pnlMainSetup->show();
        pnlMainSetup->raise();
    } else {
        pnlMainSetup->hide();
        pnlPlayNew->setEnabled(true);
        pnlShowAnswer->setEnabled(true);
        if (FFramePinshu)
            FFramePinshu->show();
        pnlP24->raise();
        // The puzzle in play leaves the settings before followSeconds, so the timer resumes only
        // if it says the seconds run.
        FPlay->closeSettings();
        followSeconds();
    }
}

void TPlayPinshuFrame::chooseDifficulty(int level)
{
    // A tapped level goes to the puzzle in play at once; 取 消 does not take it back.
    FPlay->chooseLevel(level);
    applyDifficulty();
}

void TPlayPinshuFrame::btnDifficulty1Click() { chooseDifficulty(1); }
void TPlayPinshuFrame::btnDifficulty2Click() { chooseDifficulty(2); }
void TPlayPinshuFrame::btnDifficulty3Click() { chooseDifficulty(3); }
void TPlayPinshuFrame::btnDifficulty4Click() { chooseDifficulty(4); }

void TPlayPinshuFrame::btnSetupOKClick()
{
    // The check boxes reach the puzzle only here, then are saved, the panel closes, and a new
    // puzzle is dealt after the settings are left.
    pinshu->AutoNext = chkAutoNext->isChecked();
    pinshu->isPlayVoice = chkVoice->isChecked();
    savePsSetup();
    toggleSetup();
    btnPlayNewClick();
}

void TPlayPinshuFrame::btnSetupCancelClick() { toggleSetup(); }

// ---- clearing the counters ---------------------------------------------------------------

void TPlayPinshuFrame::btnClearHistoryClick()
{
    // The box is parented to the screen; its answer comes back through the callback below.
    auto *box = new TMessageBoxFrame(this);
    box->setTitle(QStringLiteral("请确认"));
    box->setMessage(QStringLiteral("确定要清除练习信息吗?"));
    box->setDetail(QStringLiteral("已做总数和解答正确数都将清0"));
    box->setButtons({kClearYes, QStringLiteral("不要清除")});
    // The callback holds only a QPointer, so an answer arriving after the screen is deleted does
    // nothing.
    QPointer<TPlayPinshuFrame> screen(this);
    box->showBox(*frmMain, [screen](TMessageBoxFrame *answered) {
        if (screen)
            screen->onClearHistoryAnswer(answered);
    });
}

void TPlayPinshuFrame::onClearHistoryAnswer(TMessageBoxFrame *box)
{
    // Any answer other than the kClearYes caption leaves the counters untouched.
    if (box->modalResult() != kClearYes)
        return;
    FPlay->clearHistory();
    showCounters();
    // The puzzle in play is cleared and shown before zeros are written, so the screen shows zero
    // even if the write is refused.
    guardedStoreWrite([] { saveHistory(history24->hisFile, "ps", 0, 0, 0); });
}
