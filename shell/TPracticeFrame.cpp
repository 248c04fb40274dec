#include "TPracticeFrame.h"

#include "ClearCountersBox.h"
#include "MainFrame.h"
#include "PracticeCounters.h"
#include "PracticeModes.h"
#include "PracticeReview.h"
#include "PracticeScreens.h"
#include "StoreWrite.h"
#include "uDM.h"

#include "EntryGuard.h"
#include "HintRings.h"
#include "KeyTaps.h"
#include "LabelRow.h"
#include "SkinAnnounce.h"
#include "SkinButton.h"
#include "SkinCheckBox.h"
#include "SkinDoubleTap.h"
#include "SkinFocus.h"
#include "SkinImage.h"
#include "SkinListBox.h"
#include "SkinMake.h"
#include "SkinPanel.h"
#include "SkinTheme.h"
#include "SkinTimer.h"

#include "DesignLayout.h"

#include <QApplication>
#include <QHideEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// The background keeps the home screen's design and scale.
constexpr QSize kBackgroundSize(360, 635);

// The toolbar and the top band keep their heights; across, the band's controls keep their
// places on a design 392 wide.
constexpr qreal kDesignWidth = 392;
constexpr int kToolbarHeight = 38;
constexpr QSize kBackSize(54, 33);
constexpr int kBackRightGap = 4;
constexpr QSize kReviewSize(82, 33); // 复习 at the toolbar's left, as high as 退出
constexpr int kTopHeight = 184;
constexpr QRectF kTitleRect(86.2, 35.8, 217.6, 42.8);
// Four commands a finger can hit: 48 high and, at the narrowest window, over 70 wide.
constexpr QRectF kCommandRects[] = {{19, 126, 78, 48},
                                    {111, 126, 78, 48},
                                    {203, 126, 78, 48},
                                    {295, 126, 78, 48}};
// The counters from 16 at the left, the seconds flush to 16 from the right, so that ten-digit
// numbers still fit; a little taller than the line's own 18, on the same middle, so no glyph
// is cut.
constexpr QRectF kCountersRect(16, 93, 360, 24);

// The centre takes the rest; a strip of background stays below it.
constexpr int kCenterSide = 20;
constexpr int kCenterBottom = 10;

// The settings: a box centred in an upper part, the help below it.
constexpr int kSetupUpperHeight = 313;
constexpr QSizeF kSetupBoxSize(347, 288);
constexpr QRectF kSetupOKRect(72, 224, 73, 41);
constexpr QRectF kSetupCancelRect(208, 224, 73, 41);
constexpr int kHelpPadding = 8;
} // namespace

TPracticeFrame::TPracticeFrame(QWidget *owner, const TPracticeLook &look)
    : QWidget(owner), FGame(look.game)
{
    practiceScreens().push_back(this);
    setObjectName(look.objectName);
    nameScreen(this, look.screenName);

    imgBG = new TSkinPicture(this);
    imgBG->setObjectName(QStringLiteral("imgBG"));
    imgBG->setPicture(QStringLiteral(":/pictures/bg-practice.svg"));
    imgBG->setFit(TSkinPicture::TFit::Stretch); // grown by the home screen's two factors

    buildToolbar();
    buildTop(look);
    buildCenter(look);

    TimerTime = new TSkinTimer(1000, this);
    TimerTime->setObjectName(QStringLiteral("TimerTime"));
    connect(TimerTime, &TSkinTimer::timeout, this, &TPracticeFrame::TimerTimeTimer);
    FModes = std::make_unique<TPracticeModes>(
        TPracticeModes::TCommands{pnlPlayNew, pnlShowAnswer, pnlHint, pnlSetup, btnShowAnswer}, TimerTime);

    resize(kBackgroundSize);
}

TPracticeFrame::~TPracticeFrame()
{
    std::erase(practiceScreens(), this);
}

TPracticeFrame *TPracticeFrame::screenOf(TPracticeGame game)
{
    for (TPracticeFrame *screen : practiceScreens()) {
        if (screen->FGame == game)
            return screen;
    }
    return nullptr;
}

// The window is going, so a refused write has nowhere to show: it is told on the error stream.
void TPracticeFrame::bookEveryDay()
{
    for (TPracticeFrame *screen : practiceScreens()) {
        try {
            if (screen->boardWidget())
                screen->FReview->left(history24->hisFile, screen->problemMissed(),
                                      screen->problemKey());
        } catch (const std::exception &error) {
            qWarning("%s", error.what());
        }
        try {
            bookUnbooked(history24->hisFile, screen->unbookedDay(), screen->FGame, localToday());
        } catch (const std::exception &error) {
            qWarning("%s", error.what());
        }
    }
}

void TPracticeFrame::leaveProblem()
{
    if (boardWidget())
        guardedStoreWrite(
            [this] { FReview->left(history24->hisFile, problemMissed(), problemKey()); });
}

void TPracticeFrame::bookDay()
{
    guardedStoreWrite(
        [this] { bookUnbooked(history24->hisFile, unbookedDay(), FGame, localToday()); });
}

void TPracticeFrame::storeSolve()
{
    guardedStoreWrite([this] {
        saveCountersAndDay(history24->hisFile, FGame, counters(), unbookedDay(), localToday());
    });
    guardedStoreWrite([this] { FReview->solved(history24->hisFile); });
}

// Only the screen's own hiding is a leave: a window that closes has booked every day already,
// and one being destroyed hides its screens with it.
void TPracticeFrame::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && isHidden()) {
        leaveProblem();
        FReview->end(history24->hisFile);
        bookDay();
    }
}

void TPracticeFrame::buildToolbar()
{
    pnlTopToolbar = new TSkinPanel(this);
    pnlTopToolbar->setObjectName(QStringLiteral("pnlTopToolbar"));
    pnlTopToolbar->setFillColor(TSkinPalette::Aqua);
    btnBack = solidButton(pnlTopToolbar, "btnBack", tr("退出"), TSkinPalette::Coral, 15);
    connect(btnBack, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnBackClick));
    FReview = new TPracticeReview(FGame, pnlTopToolbar);
    btnReview = FReview->button();
    actOnceOnDoubleTap(btnReview);
    connect(btnReview, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnReviewClick));
}

void TPracticeFrame::buildTop(const TPracticeLook &look)
{
    pnlTop = new TSkinPanel(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFillColor(TSkinPalette::NavajoVeil);

    pnlTitle = clearPanel(pnlTop, "pnlTitle");
    imgTitle = new TSkinPicture(pnlTitle);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    imgTitle->setFit(TSkinPicture::TFit::Fit);
    imgTitle->setPicture(look.titlePicture);
    imgTitle->setAccessibleName(look.screenName);
    fillPanel(pnlTitle, imgTitle);

    // Each command fills a panel of its own: disabling the panel disables the command. The
    // modes give 看答案 its caption.
    const struct {
        TSkinPanel *&panel;
        TSkinButton *&button;
        const char *panelName;
        const char *buttonName;
        QString caption;
        QColor colour;
    } commands[] = {
        {pnlPlayNew, btnPlayNew, "pnlPlayNew", "btnPlayNew", tr("换 牌"),
         TSkinPalette::Green},
        {pnlShowAnswer, btnShowAnswer, "pnlShowAnswer", "btnShowAnswer", QString(),
         TSkinPalette::DarkViolet},
        {pnlHint, btnHint, "pnlHint", "btnHint", tr("提示"), THintRings::colour()},
        {pnlSetup, btnSetup, "pnlSetup", "btnSetup", tr("设置"), TSkinPalette::Coral},
    };
    for (const auto &command : commands) {
        command.panel = clearPanel(pnlTop, command.panelName);
        command.button = solidButton(command.panel, command.buttonName, command.caption,
                                     command.colour, 15);
        actOnceOnDoubleTap(command.button);
        fillPanel(command.panel, command.button);
    }
    connect(btnPlayNew, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnPlayNewClick));
    connect(btnShowAnswer, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnShowAnswerClick));
    connect(btnHint, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::hintWanted));
    connect(btnSetup, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnSetupClick));
    auto *keys = new TKeyTaps(this);
    keys->bind(Qt::Key_Return, btnPlayNew);
    keys->bind(Qt::Key_Enter, btnPlayNew);
    keys->bind(Qt::Key_H, btnHint);
    keys->bind(Qt::Key_R, btnReview);

    const TCounterRow counters = makeCounterRow(pnlTop);
    pnlCounters = counters.row;
    lbHistory = counters.counts;
    lbTime = counters.seconds;
    connect(counters.progressKey, &TSkinPanel::clicked, this, &TPracticeFrame::countersTapped);
}

void TPracticeFrame::buildCenter(const TPracticeLook &look)
{
    pnlCenter = clearPanel(this, "pnlCenter");

    pnlP24 = clearPanel(pnlCenter, "pnlP24");
    auto *boardFill = new QVBoxLayout(pnlP24);
    boardFill->setContentsMargins(0, 0, 0, 0);

    pnlAnswer = whitePanel(pnlCenter, "pnlAnswer");
    lboxAnswer = new TSkinListBox(pnlAnswer);
    lboxAnswer->setObjectName(QStringLiteral("lboxAnswer"));
    auto *answerColumn = new QVBoxLayout(pnlAnswer);
    answerColumn->addWidget(lboxAnswer);
    pnlAnswer->setAccessibleName(tr("答案"));
    setArrivalFocus(pnlAnswer, lboxAnswer); // the first line is read as the answers arrive
    pnlAnswer->hide();

    pnlMainSetup = clearPanel(pnlCenter, "pnlMainSetup");
    pnlMainSetup->setAccessibleName(tr("设置"));
    pnlSetupBox = whitePanel(pnlMainSetup, "pnlSetupBox");
    btnClearHistory = solidButton(pnlSetupBox, "btnClearHistory", look.clearCaption,
                                  TSkinPalette::RoyalBlue, 13);
    connect(btnClearHistory, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnClearHistoryClick));
    btnSetupOK = solidButton(pnlSetupBox, "btnSetupOK", tr("确 定"),
                             TSkinPalette::Green, 16);
    placeInSetupBox(btnSetupOK, kSetupOKRect);
    connect(btnSetupOK, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnSetupOKClick));
    btnSetupCancel = solidButton(pnlSetupBox, "btnSetupCancel", tr("取 消"),
                                 TSkinPalette::Grey, 16);
    placeInSetupBox(btnSetupCancel, kSetupCancelRect);
    for (TSkinButton *command : {btnClearHistory, btnSetupOK, btnSetupCancel})
        actOnceOnDoubleTap(command);
    connect(btnSetupCancel, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnSetupCancelClick));

    pnlHelp = whitePanel(pnlMainSetup, "pnlHelp");
    memoHelp = helpText(pnlHelp, "memoHelp", look.helpLines.join(QLatin1Char('\n')));
    auto *helpFill = new QVBoxLayout(pnlHelp);
    helpFill->setContentsMargins(kHelpPadding, kHelpPadding, kHelpPadding / 2, kHelpPadding);
    helpFill->addWidget(memoHelp);
    pnlMainSetup->hide();

    FBoardShield = new TTapShield(pnlP24, this);
}

void TPracticeFrame::placeInSetupBox(QWidget *control, const QRectF &designRect)
{
    FSetupPlaces.push_back({control, designRect}); // laid out with the next resize
}

QVBoxLayout *TPracticeFrame::answerLayout() const
{
    return static_cast<QVBoxLayout *>(pnlAnswer->layout());
}

void TPracticeFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    imgBG->setGeometry(0, 0, qRound(kBackgroundSize.width() * bgScaleX),
                       qRound(kBackgroundSize.height() * bgScaleY));
    layoutTop();
    const int centerTop = kToolbarHeight + kTopHeight;
    pnlCenter->setGeometry(kCenterSide, centerTop, qMax(0, width() - 2 * kCenterSide),
                           qMax(0, height() - centerTop - kCenterBottom));
    layoutCenter();
}

void TPracticeFrame::layoutTop()
{
    pnlTopToolbar->setGeometry(0, 0, width(), kToolbarHeight);
    btnBack->setGeometry(QRect(QPoint(width() - kBackSize.width() - kBackRightGap,
                                      (kToolbarHeight - kBackSize.height()) / 2),
                               kBackSize));
    btnReview->setGeometry(QRect(QPoint(kBackRightGap, (kToolbarHeight - kReviewSize.height()) / 2),
                                 kReviewSize));
    pnlTop->setGeometry(0, kToolbarHeight, width(), kTopHeight);
    const qreal across = width() / kDesignWidth;
    placeScaled(pnlTitle, kTitleRect, across, 1.0);
    TSkinPanel *const commandPanels[] = {pnlPlayNew, pnlShowAnswer, pnlHint, pnlSetup};
    for (int command = 0; command < 4; ++command)
        placeScaled(commandPanels[command], kCommandRects[command], across, 1.0);
    placeScaled(pnlCounters, kCountersRect, across, 1.0);
}

void TPracticeFrame::layoutCenter()
{
    const QRect area = pnlCenter->rect();
    for (QWidget *panel : {static_cast<QWidget *>(pnlP24), static_cast<QWidget *>(pnlAnswer),
                           static_cast<QWidget *>(pnlMainSetup)})
        panel->setGeometry(area);

    // The box keeps its proportions and shrinks to a narrower centre.
    const qreal scale = qMin<qreal>(1.0, area.width() / kSetupBoxSize.width());
    const int upper = qRound(kSetupUpperHeight * scale);
    const QSize box = (kSetupBoxSize * scale).toSize();
    pnlSetupBox->setGeometry((area.width() - box.width()) / 2, (upper - box.height()) / 2,
                             box.width(), box.height());
    for (const TBoxPlace &place : FSetupPlaces) {
        if (!place.control)
            continue;
        placeScaled(place.control, place.designRect, scale, scale);
        // A check box grows to the right rather than cut its caption short.
        if (auto *check = qobject_cast<TSkinCheckBox *>(place.control.data()))
            check->resize(qMax(check->width(), check->sizeHint().width()), check->height());
    }
    pnlHelp->setGeometry(0, upper, area.width(), qMax(0, area.height() - upper));
}

void TPracticeFrame::hostBoard(QWidget *board, QWidget *arrival)
{
    pnlP24->layout()->addWidget(board);
    setArrivalFocus(this, arrival);
}

void TPracticeFrame::showBoard(bool shown)
{
    if (QWidget *board = boardWidget()) {
        board->setVisible(shown);
        if (shown)
            board->raise();
    }
    if (shown)
        pnlP24->raise();
}

// The button tapped to close the panel is the sender; a panel closed otherwise arms nothing.
void TPracticeFrame::boardBack()
{
    showBoard(true);
    if (const auto *closer = qobject_cast<QWidget *>(sender()))
        FBoardShield->arm(closer);
}

void TPracticeFrame::hidePanels()
{
    pnlAnswer->hide();
    if (QWidget *board = boardWidget())
        board->hide();
    pnlTop->hide();
    pnlMainSetup->hide();
    // A visit left by the back key with the answers or the settings open starts in the playing
    // mode all the same, not with the commands of a panel that is gone.
    FModes->reset();
}

void TPracticeFrame::startPlay()
{
    btnPlayNewClick();
    pnlTop->show();
    showBoard(true);
}

void TPracticeFrame::showCounters() { showCounts(lbHistory, counters()); }

// The seconds start from 0 with the deal; the label keeps the last number until the first tick.
void TPracticeFrame::btnPlayNewClick()
{
    leaveProblem();
    dealNext();
    showCounters();
    TimerTime->setEnabled(true);
}

// The round's next hand, exactly as it was dealt; the normal deal once the round has none left.
void TPracticeFrame::dealNext()
{
    for (std::string key = FReview->takeNext(); !key.empty(); key = FReview->takeNext()) {
        if (dealGivenProblem(key)) {
            FReview->dealt(key);
            announce(btnReview, FReview->marker());
            return;
        }
    }
    if (FReview->inRound())
        FReview->end(history24->hisFile);
    dealProblem();
    FReview->dealt({});
    FReview->showDue(history24->hisFile);
}

// 复习 or the key R: a round of the hands due today, from the next deal on; the problem in play
// is left as a new deal leaves it.
void TPracticeFrame::btnReviewClick()
{
    if (FModes->mode() != TPracticeMode::Playing || FReview->inRound())
        return;
    if (!FReview->start(history24->hisFile)) {
        FReview->showDue(history24->hisFile);
        return;
    }
    btnPlayNewClick();
}

void TPracticeFrame::TimerTimeTimer()
{
    tickSecond(isInFront(this));
    showSeconds(lbTime, counters());
}

void TPracticeFrame::btnShowAnswerClick()
{
    if (!pnlAnswer->isHidden()) {
        closePanel(pnlAnswer, btnShowAnswer);
        FModes->enter(TPracticeMode::Playing);
        boardBack();
        announce(btnShowAnswer, tr("答案已收起，%1").arg(nextProblemWords()));
        return;
    }
    FBoardShield->disarm();
    FModes->enter(TPracticeMode::AnswersShown);
    findAnswers();
    showBoard(false);
    pnlAnswer->show();
    pnlAnswer->raise();
    showAnswers();
    announce(pnlAnswer, tr("一共有%n种答案", nullptr, lboxAnswer->count()));
    focusArrival(pnlAnswer);
}

// Hides `panel`; the focus, if it was inside, goes back to the button that opened it.
void TPracticeFrame::closePanel(QWidget *panel, QWidget *opener)
{
    const bool focusInside = panel->isAncestorOf(QApplication::focusWidget());
    panel->hide();
    if (focusInside)
        opener->setFocus(Qt::OtherFocusReason);
}

void TPracticeFrame::showAnswers()
{
    for (int row = lboxAnswer->count() - 1; row >= 0; --row)
        delete lboxAnswer->takeItem(row);
    for (const std::string &line : answerList)
        lboxAnswer->addLine(QString::fromStdString(line), QString::fromStdString(spokenAnswer(line)));
}

void TPracticeFrame::btnSetupClick()
{
    setupTapped();
    toggleSetup();
}

// The settings' own closing comes first; the seconds then run again whatever it did to them.
void TPracticeFrame::toggleSetup()
{
    if (pnlMainSetup->isHidden()) {
        setupOpening();
        FBoardShield->disarm();
        FModes->enter(TPracticeMode::SettingsOpen);
        pnlAnswer->hide();
        showBoard(false);
        pnlMainSetup->show();
        pnlMainSetup->raise();
        focusArrival(pnlMainSetup);
        return;
    }
    closePanel(pnlMainSetup, btnSetup);
    boardBack();
    setupClosed();
    FModes->enter(TPracticeMode::Playing);
}

void TPracticeFrame::btnSetupOKClick() { setupConfirmed(); }

void TPracticeFrame::btnSetupCancelClick() { toggleSetup(); }

// The current problem and its seconds are left alone.
void TPracticeFrame::btnClearHistoryClick()
{
    confirmClearCounters(btnClearHistory, [this] {
        clearCounters();
        showCounters();
    });
}

// Back to the home screen; this screen stays, with its counters, for the next visit.
void TPracticeFrame::btnBackClick()
{
    backToHome([this] { releaseBoard(); });
}
