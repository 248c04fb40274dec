#include "TPracticeFrame.h"

#include "MainFrame.h"
#include "StoreWrite.h"
#include "uDM.h"
#include "ufrmMain.h"

#include "EntryGuard.h"
#include "KeyTaps.h"
#include "LabelRow.h"
#include "MessageBoxFrame.h"
#include "MultiColorLabel.h"
#include "SkinAnnounce.h"
#include "SkinButton.h"
#include "SkinDoubleTap.h"
#include "SkinCheckBox.h"
#include "SkinFocus.h"
#include "SkinImage.h"
#include "SkinListBox.h"
#include "SkinPanel.h"
#include "SkinTheme.h"
#include "SkinTimer.h"

#include "DesignLayout.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

#include <utility>

namespace {
// The background keeps the home screen's design and scale.
constexpr QSize kBackgroundSize(360, 635);

// The toolbar and the top band keep their heights; across, the band's controls keep their
// places on a design 392 wide.
constexpr qreal kDesignWidth = 392;
constexpr int kToolbarHeight = 38;
constexpr QSize kBackSize(54, 33);
constexpr int kBackRightGap = 4;
constexpr int kTopHeight = 184;
constexpr QRectF kTitleRect(86.2, 35.8, 217.6, 42.8);
constexpr QRectF kCommandRects[] = {{36.3, 128.8, 79.4, 41.4},
                                    {154.8, 128.8, 79.4, 41.4},
                                    {273.4, 128.8, 79.4, 41.4}};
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

const QString kShowAnswerCaption = QStringLiteral("看答案");
const QString kAnswersShownCaption = QStringLiteral("看好了");
const QString kClearYes = QStringLiteral("是");

// A widget filling its panel, no margins, whatever size it would choose itself.
void fill(QWidget *panel, QWidget *content)
{
    content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

TSkinPanel *clearPanel(QWidget *parent, const char *name)
{
    auto *panel = new TSkinPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFillDrawn(false);
    return panel;
}

TSkinButton *solidButton(QWidget *parent, const char *name, const QString &caption,
                         const QColor &colour, int fontSize)
{
    auto *button = new TSkinButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setLook(TSkinButtonLook::solid(colour, fontSize));
    return button;
}

TSkinPanel *whitePanel(QWidget *parent, const char *name)
{
    auto *panel = new TSkinPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFillColor(TSkinPalette::White);
    panel->setCornerRadius(TSkinMetrics::CornerRadius);
    return panel;
}

// The practice screens that exist, to find a game's screen and to book every day at the end.
std::vector<TPracticeFrame *> &practiceScreens()
{
    static std::vector<TPracticeFrame *> screens;
    return screens;
}

TMultiColorLabel *counterLabel(QWidget *parent, const char *name, const QStringList &pieces)
{
    auto *label = new TMultiColorLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(skinFont(15));
    label->setMinimumPixelSize(TSkinMetrics::SmallestCounterPixelSize);
    // Words in black, numbers in blue.
    for (int piece = 0; piece < pieces.size(); ++piece)
        label->addItem(pieces[piece], piece % 2 ? TSkinPalette::Blue : QColor(Qt::black));
    return label;
}
} // namespace

// For a moment after a panel in the centre closes, a press on the board where the panel's
// closing button was goes nowhere, with the rest of its tap: the second tap of a quick double
// tap on that button would otherwise act on the board that took the panel's place. The moment
// is the system's double-click interval. Taps elsewhere on the board, and taps made for a key
// or a screen reader elsewhere, act at once.
class TBoardShield : public QObject {
public:
    TBoardShield(QWidget *board, QObject *parent) : QObject(parent), FBoard(board)
    {
        qApp->installEventFilter(this);
    }

    // `closer` was just tapped and closed its panel.
    void arm(const QWidget *closer)
    {
        FArea = QRect(closer->mapToGlobal(QPoint(0, 0)), closer->size());
        FMoment.setRemainingTime(QApplication::doubleClickInterval());
    }

    void disarm() { FMoment = QDeadlineTimer(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!FSwallowing && onBoardInTheArea(watched, *static_cast<QMouseEvent *>(event)))
                FSwallowing = true;
            return FSwallowing;
        case QEvent::MouseMove:
            return FSwallowing;
        case QEvent::MouseButtonRelease:
            return std::exchange(FSwallowing, false);
        default:
            return false;
        }
    }

private:
    bool onBoardInTheArea(QObject *watched, const QMouseEvent &press) const
    {
        if (FMoment.hasExpired() || !watched->isWidgetType())
            return false;
        const auto *widget = static_cast<QWidget *>(watched);
        return FBoard && FBoard->isAncestorOf(widget)
               && FArea.contains(press.globalPosition().toPoint());
    }

    QPointer<QWidget> FBoard;
    QRect FArea;
    QDeadlineTimer FMoment; // expired when disarmed
    bool FSwallowing = false;
};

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
            bookUnbooked(history24->hisFile, screen->unbookedDay(), screen->FGame, localToday());
        } catch (const std::exception &error) {
            qWarning("%s", error.what());
        }
    }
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
}

// Only the screen's own hiding is a leave: a window that closes has booked every day already,
// and one being destroyed hides its screens with it.
void TPracticeFrame::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && isHidden())
        bookDay();
}

bool TPracticeFrame::inFront() const
{
    return frmMain && frmMain->currentFrame() == this && !window()->isMinimized();
}

void TPracticeFrame::buildToolbar()
{
    pnlTopToolbar = new TSkinPanel(this);
    pnlTopToolbar->setObjectName(QStringLiteral("pnlTopToolbar"));
    pnlTopToolbar->setFillColor(TSkinPalette::Aqua);
    btnBack = solidButton(pnlTopToolbar, "btnBack", QStringLiteral("退出"), TSkinPalette::Coral, 15);
    connect(btnBack, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnBackClick));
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
    fill(pnlTitle, imgTitle);

    // Each command fills a panel of its own: disabling the panel disables the command.
    const struct {
        TSkinPanel *&panel;
        TSkinButton *&button;
        const char *panelName;
        const char *buttonName;
        QString caption;
        QColor colour;
    } commands[] = {
        {pnlPlayNew, btnPlayNew, "pnlPlayNew", "btnPlayNew", QStringLiteral("换 牌"),
         TSkinPalette::Green},
        {pnlShowAnswer, btnShowAnswer, "pnlShowAnswer", "btnShowAnswer", kShowAnswerCaption,
         TSkinPalette::DarkViolet},
        {pnlSetup, btnSetup, "pnlSetup", "btnSetup", QStringLiteral("设置"), TSkinPalette::Coral},
    };
    for (const auto &command : commands) {
        command.panel = clearPanel(pnlTop, command.panelName);
        command.button = solidButton(command.panel, command.buttonName, command.caption,
                                     command.colour, 15);
        actOnceOnDoubleTap(command.button);
        fill(command.panel, command.button);
    }
    connect(btnPlayNew, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnPlayNewClick));
    connect(btnShowAnswer, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnShowAnswerClick));
    connect(btnSetup, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnSetupClick));
    auto *keys = new TKeyTaps(this);
    keys->bind(Qt::Key_Return, btnPlayNew);
    keys->bind(Qt::Key_Enter, btnPlayNew);

    // The counters and the seconds share one row; large numbers shrink it rather than clip.
    pnlCounters = new TLabelRow(pnlTop);
    pnlCounters->setObjectName(QStringLiteral("pnlCounters"));
    lbHistory = counterLabel(pnlCounters, "lbHistory",
                             {QStringLiteral("已做题数："), QStringLiteral("0"),
                              QStringLiteral("　解答正确："), QStringLiteral("0")});
    announceChanges(lbHistory);
    lbTime = counterLabel(pnlCounters, "lbTime",
                          {QStringLiteral("用时"), QStringLiteral("0"), QStringLiteral("秒")});
    lbTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlCounters->setLabels(lbHistory, lbTime);
    // A clear button over the whole row: a tap anywhere on it, or Space, opens the progress view.
    pnlCounters->setAttribute(Qt::WA_TransparentForMouseEvents, false); // the key takes taps
    auto *progressKey = clearPanel(pnlCounters, "pnlCountersKey");
    progressKey->setAccessibleName(QStringLiteral("练习进度"));
    fill(pnlCounters, progressKey);
    connect(progressKey, &TSkinPanel::clicked, this, &TPracticeFrame::countersTapped);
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
    pnlAnswer->setAccessibleName(QStringLiteral("答案"));
    setArrivalFocus(pnlAnswer, lboxAnswer); // the first line is read as the answers arrive
    pnlAnswer->hide();

    pnlMainSetup = clearPanel(pnlCenter, "pnlMainSetup");
    pnlMainSetup->setAccessibleName(QStringLiteral("设置"));
    pnlSetupBox = whitePanel(pnlMainSetup, "pnlSetupBox");
    btnClearHistory = solidButton(pnlSetupBox, "btnClearHistory", look.clearCaption,
                                  TSkinPalette::RoyalBlue, 13);
    connect(btnClearHistory, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnClearHistoryClick));
    btnSetupOK = solidButton(pnlSetupBox, "btnSetupOK", QStringLiteral("确 定"),
                             TSkinPalette::Green, 16);
    placeInSetupBox(btnSetupOK, kSetupOKRect);
    connect(btnSetupOK, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnSetupOKClick));
    btnSetupCancel = solidButton(pnlSetupBox, "btnSetupCancel", QStringLiteral("取 消"),
                                 TSkinPalette::Grey, 16);
    placeInSetupBox(btnSetupCancel, kSetupCancelRect);
    for (TSkinButton *command : {btnClearHistory, btnSetupOK, btnSetupCancel})
        actOnceOnDoubleTap(command);
    connect(btnSetupCancel, &TSkinButton::clicked, this, guarded(this, &TPracticeFrame::btnSetupCancelClick));

    pnlHelp = whitePanel(pnlMainSetup, "pnlHelp");
    memoHelp = new QTextEdit(pnlHelp);
    memoHelp->setObjectName(QStringLiteral("memoHelp"));
    memoHelp->setReadOnly(true);
    // Read, not selected by a finger; the keyboard reaches it and its arrows move along the lines.
    memoHelp->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    makeTabStop(memoHelp, /*pressable=*/false);
    memoHelp->setLineWrapMode(QTextEdit::WidgetWidth);
    memoHelp->setFrameShape(QFrame::NoFrame);
    // The panel's white shows through; a palette, not a style sheet, so the skin's scroll bar
    // keeps its look.
    QPalette clear = memoHelp->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    memoHelp->setPalette(clear);
    memoHelp->viewport()->setAutoFillBackground(false);
    memoHelp->setFont(skinFont(14));
    memoHelp->setTextColor(TSkinPalette::Blue);
    memoHelp->setPlainText(look.helpLines.join(QLatin1Char('\n')));
    auto *helpFill = new QVBoxLayout(pnlHelp);
    helpFill->setContentsMargins(kHelpPadding, kHelpPadding, kHelpPadding / 2, kHelpPadding);
    helpFill->addWidget(memoHelp);
    pnlMainSetup->hide();

    FBoardShield = new TBoardShield(pnlP24, this);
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
    pnlTop->setGeometry(0, kToolbarHeight, width(), kTopHeight);
    const qreal across = width() / kDesignWidth;
    placeScaled(pnlTitle, kTitleRect, across, 1.0);
    TSkinPanel *const commandPanels[] = {pnlPlayNew, pnlShowAnswer, pnlSetup};
    for (int command = 0; command < 3; ++command)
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
    pnlPlayNew->setEnabled(true);
    pnlShowAnswer->setEnabled(true);
    pnlSetup->setEnabled(true);
    btnShowAnswer->setText(kShowAnswerCaption);
}

void TPracticeFrame::startPlay()
{
    btnPlayNewClick();
    pnlTop->show();
    showBoard(true);
}

void TPracticeFrame::showCounters()
{
    lbHistory->item(1).setText(QString::number(counters().count));
    lbHistory->item(3).setText(QString::number(counters().right));
}

// The seconds start from 0 with the deal; the label keeps the last number until the first tick.
void TPracticeFrame::btnPlayNewClick()
{
    dealProblem();
    showCounters();
    TimerTime->setEnabled(true);
}

void TPracticeFrame::TimerTimeTimer()
{
    tickSecond(inFront());
    lbTime->item(1).setText(QString::number(counters().thisSeconds));
}

// Looking at the answers ends the problem: the seconds stop and only 看好了 goes on; going
// back shows the closed problem, and the seconds stay stopped until the next deal.
void TPracticeFrame::btnShowAnswerClick()
{
    if (!pnlAnswer->isHidden()) {
        closePanel(pnlAnswer, btnShowAnswer);
        pnlPlayNew->setEnabled(true);
        pnlSetup->setEnabled(true);
        boardBack();
        btnShowAnswer->setText(kShowAnswerCaption);
        announce(btnShowAnswer, QStringLiteral("答案已收起"));
        return;
    }
    FBoardShield->disarm();
    TimerTime->setEnabled(false);
    pnlPlayNew->setEnabled(false);
    pnlSetup->setEnabled(false);
    findAnswers();
    showBoard(false);
    btnShowAnswer->setText(kAnswersShownCaption);
    pnlAnswer->show();
    pnlAnswer->raise();
    showAnswers();
    announce(pnlAnswer, QStringLiteral("一共有%1种答案").arg(lboxAnswer->count()));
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

// While the settings are open only 设置 and the panel's own controls take taps, and the
// seconds stop; closing runs the seconds again, also for a problem already finished.
void TPracticeFrame::toggleSetup()
{
    if (pnlMainSetup->isHidden()) {
        setupOpening();
        FBoardShield->disarm();
        TimerTime->setEnabled(false);
        pnlPlayNew->setEnabled(false);
        pnlAnswer->hide();
        pnlShowAnswer->setEnabled(false);
        showBoard(false);
        pnlMainSetup->show();
        pnlMainSetup->raise();
        focusArrival(pnlMainSetup);
        return;
    }
    closePanel(pnlMainSetup, btnSetup);
    pnlPlayNew->setEnabled(true);
    pnlShowAnswer->setEnabled(true);
    boardBack();
    setupClosed();
    TimerTime->setEnabled(true);
}

void TPracticeFrame::btnSetupOKClick() { setupConfirmed(); }

void TPracticeFrame::btnSetupCancelClick() { toggleSetup(); }

void TPracticeFrame::btnClearHistoryClick()
{
    auto *box = new TMessageBoxFrame(frmMain);
    box->setTitle(QStringLiteral("请确认"));
    box->setMessage(QStringLiteral("确定要清除练习信息吗?"));
    box->setDetail(QStringLiteral("已做总数和解答正确数都将清0"));
    box->setButtons({kClearYes, QStringLiteral("不要清除")});
    QPointer<TPracticeFrame> screen(this);
    box->showBox(*frmMain, [screen](TMessageBoxFrame *answered) {
        if (screen)
            screen->onClearHistoryAnswer(answered);
    });
}

// The current problem and its seconds are left alone.
void TPracticeFrame::onClearHistoryAnswer(TMessageBoxFrame *box)
{
    if (box->modalResult() != kClearYes) {
        announce(btnClearHistory, QStringLiteral("记录没有清除"));
        return;
    }
    announce(btnClearHistory, QStringLiteral("记录已清除"));
    clearCounters();
    showCounters();
}

// Back to the home screen; this screen stays, with its counters, for the next visit.
void TPracticeFrame::btnBackClick()
{
    frmMain->HideFrame();
    frmMain->ShowFrame(FrameMain);
    releaseBoard();
    FrameMain->Load();
}
