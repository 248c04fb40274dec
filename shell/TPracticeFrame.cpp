#include "TPracticeFrame.h"

#include "MainFrame.h"
#include "ufrmMain.h"

#include "KeyTaps.h"
#include "LabelRow.h"
#include "MessageBoxFrame.h"
#include "MultiColorLabel.h"
#include "SkinAnnounce.h"
#include "SkinButton.h"
#include "SkinImage.h"
#include "SkinListBox.h"
#include "SkinPanel.h"
#include "SkinTheme.h"
#include "SkinTimer.h"
#include "TapTracker.h"

#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace {
constexpr QSize kDesignSize(360, 635);
// The centre's panels, inside the centre.
constexpr QRect kPanelRect(8, 4, 344, 455);
// The settings panel: the game's own controls above 确 定 and 取 消, the help below.
constexpr QRect kSetupOKRect(40, 248, 116, 42);
constexpr QRect kSetupCancelRect(188, 248, 116, 42);
constexpr QRect kHelpRect(12, 302, 320, 144);

const QString kShowAnswerCaption = QStringLiteral("看答案");
const QString kAnswersShownCaption = QStringLiteral("看好了");
const QString kClearYes = QStringLiteral("是");

// The counters row takes taps, also those on its labels, which pass them on.
class TCountersRow : public TLabelRow {
public:
    TCountersRow(QWidget *parent, std::function<void()> onTap)
        : TLabelRow(parent), FOnTap(std::move(onTap))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { FTap.press(event); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (FTap.release(event, rect()))
            FOnTap();
    }

private:
    std::function<void()> FOnTap;
    TTapTracker FTap;
};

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

TMultiColorLabel *counterLabel(QWidget *parent, const char *name, const QStringList &pieces)
{
    auto *label = new TMultiColorLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(skinFont(15));
    label->setMinimumPixelSize(TSkinMetrics::SmallestCounterPixelSize);
    // Words in the text colour, numbers in blue.
    for (int piece = 0; piece < pieces.size(); ++piece)
        label->addItem(pieces[piece], piece % 2 ? TSkinPalette::Blue : TSkinPalette::Text);
    return label;
}
} // namespace

TPracticeFrame::TPracticeFrame(QWidget *owner, const TPracticeLook &look)
    : QWidget(owner), FLayout(kDesignSize)
{
    setObjectName(look.objectName);
    nameScreen(this, look.screenName);

    imgBG = new TSkinPicture(this);
    imgBG->setObjectName(QStringLiteral("imgBG"));
    imgBG->setPicture(QStringLiteral(":/pictures/bg-practice.svg"));

    buildToolbar();
    buildTop(look);
    buildCenter(look);

    TimerTime = new TSkinTimer(1000, this);
    TimerTime->setObjectName(QStringLiteral("TimerTime"));
    connect(TimerTime, &TSkinTimer::timeout, this, &TPracticeFrame::TimerTimeTimer);

    resize(kDesignSize);
}

TPracticeFrame::~TPracticeFrame() = default;

void TPracticeFrame::buildToolbar()
{
    pnlTopToolbar = new TSkinPanel(this);
    pnlTopToolbar->setObjectName(QStringLiteral("pnlTopToolbar"));
    pnlTopToolbar->setFillColor(TSkinPalette::RoyalBlue);
    FLayout.place(pnlTopToolbar, QRect(0, 0, 360, 48));
    btnBack = solidButton(pnlTopToolbar, "btnBack", QStringLiteral("退出"), TSkinPalette::Coral, 16);
    FLayout.place(btnBack, QRect(8, 8, 64, 32));
    connect(btnBack, &TSkinButton::clicked, this, &TPracticeFrame::btnBackClick);
}

void TPracticeFrame::buildTop(const TPracticeLook &look)
{
    pnlTop = clearPanel(this, "pnlTop");
    FLayout.place(pnlTop, QRect(0, 48, 360, 120));

    pnlTitle = clearPanel(pnlTop, "pnlTitle");
    FLayout.place(pnlTitle, QRect(70, 2, 220, 40));
    imgTitle = new TSkinPicture(pnlTitle);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    imgTitle->setFit(TSkinPicture::TFit::Fit);
    imgTitle->setPicture(look.titlePicture);
    imgTitle->setAccessibleName(look.screenName);
    FLayout.place(imgTitle, QRect(0, 0, 220, 40));

    // Each command sits in a panel of its own: disabling the panel disables the command.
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
         TSkinPalette::DodgerBlue},
        {pnlSetup, btnSetup, "pnlSetup", "btnSetup", QStringLiteral("设置"),
         TSkinPalette::DarkViolet},
    };
    int column = 0;
    for (const auto &command : commands) {
        command.panel = clearPanel(pnlTop, command.panelName);
        FLayout.place(command.panel, QRect(12 + 116 * column, 46, 104, 40));
        command.button = solidButton(command.panel, command.buttonName, command.caption,
                                     command.colour, 18);
        FLayout.place(command.button, QRect(0, 0, 104, 40));
        ++column;
    }
    connect(btnPlayNew, &TSkinButton::clicked, this, &TPracticeFrame::btnPlayNewClick);
    connect(btnShowAnswer, &TSkinButton::clicked, this, &TPracticeFrame::btnShowAnswerClick);
    connect(btnSetup, &TSkinButton::clicked, this, &TPracticeFrame::btnSetupClick);
    auto *keys = new TKeyTaps(this);
    keys->bind(Qt::Key_Return, btnPlayNew);
    keys->bind(Qt::Key_Enter, btnPlayNew);

    // The counters and the seconds share one row; large numbers shrink it rather than clip.
    pnlCounters = new TCountersRow(pnlTop, [this] { emit countersTapped(); });
    pnlCounters->setObjectName(QStringLiteral("pnlCounters"));
    FLayout.place(pnlCounters, QRect(12, 90, 336, 26));
    lbHistory = counterLabel(pnlCounters, "lbHistory",
                             {QStringLiteral("已做题数："), QStringLiteral("0"),
                              QStringLiteral("　解答正确："), QStringLiteral("0")});
    announceChanges(lbHistory);
    lbTime = counterLabel(pnlCounters, "lbTime",
                          {QStringLiteral("用时"), QStringLiteral("0"), QStringLiteral("秒")});
    lbTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlCounters->setLabels(lbHistory, lbTime);
}

void TPracticeFrame::buildCenter(const TPracticeLook &look)
{
    pnlCenter = clearPanel(this, "pnlCenter");
    FLayout.place(pnlCenter, QRect(0, 168, 360, 467));

    pnlP24 = clearPanel(pnlCenter, "pnlP24");
    FLayout.place(pnlP24, QRect(0, 0, 360, 467));
    auto *boardFill = new QVBoxLayout(pnlP24);
    boardFill->setContentsMargins(0, 0, 0, 0);

    pnlAnswer = whitePanel(pnlCenter, "pnlAnswer");
    FLayout.place(pnlAnswer, kPanelRect);
    lboxAnswer = new TSkinListBox(pnlAnswer);
    lboxAnswer->setObjectName(QStringLiteral("lboxAnswer"));
    pnlAnswer->hide();

    pnlMainSetup = whitePanel(pnlCenter, "pnlMainSetup");
    FLayout.place(pnlMainSetup, kPanelRect);
    btnClearHistory = solidButton(pnlMainSetup, "btnClearHistory", look.clearCaption,
                                  TSkinPalette::Red, 16);
    connect(btnClearHistory, &TSkinButton::clicked, this, &TPracticeFrame::btnClearHistoryClick);
    btnSetupOK = solidButton(pnlMainSetup, "btnSetupOK", QStringLiteral("确 定"),
                             TSkinPalette::Green, 18);
    FLayout.place(btnSetupOK, kSetupOKRect);
    connect(btnSetupOK, &TSkinButton::clicked, this, &TPracticeFrame::btnSetupOKClick);
    btnSetupCancel = solidButton(pnlMainSetup, "btnSetupCancel", QStringLiteral("取 消"),
                                 TSkinPalette::Grey, 18);
    FLayout.place(btnSetupCancel, kSetupCancelRect);
    connect(btnSetupCancel, &TSkinButton::clicked, this, &TPracticeFrame::btnSetupCancelClick);

    pnlHelp = clearPanel(pnlMainSetup, "pnlHelp");
    FLayout.place(pnlHelp, kHelpRect);
    memoHelp = new QTextEdit(pnlHelp);
    memoHelp->setObjectName(QStringLiteral("memoHelp"));
    memoHelp->setReadOnly(true);
    memoHelp->setTextInteractionFlags(Qt::NoTextInteraction); // read, not selected
    memoHelp->setFocusPolicy(Qt::NoFocus);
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
    FLayout.place(memoHelp, QRect(QPoint(0, 0), kHelpRect.size()));
    pnlMainSetup->hide();
}

void TPracticeFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The background keeps the home screen's scale; every control scales with the screen.
    imgBG->setGeometry(0, 0, qRound(kDesignSize.width() * bgScaleX),
                       qRound(kDesignSize.height() * bgScaleY));
    FLayout.apply(size());
}

void TPracticeFrame::hostBoard(QWidget *board, const QMargins &margins)
{
    pnlP24->layout()->setContentsMargins(margins);
    pnlP24->layout()->addWidget(board);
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
    tickSecond();
    lbTime->item(1).setText(QString::number(counters().thisSeconds));
}

// Looking at the answers ends the problem: the seconds stop and only 看好了 goes on; going
// back shows the closed problem, and the seconds stay stopped until the next deal.
void TPracticeFrame::btnShowAnswerClick()
{
    if (!pnlAnswer->isHidden()) {
        pnlAnswer->hide();
        pnlPlayNew->setEnabled(true);
        pnlSetup->setEnabled(true);
        showBoard(true);
        btnShowAnswer->setText(kShowAnswerCaption);
        return;
    }
    TimerTime->setEnabled(false);
    pnlPlayNew->setEnabled(false);
    pnlSetup->setEnabled(false);
    findAnswers();
    showBoard(false);
    btnShowAnswer->setText(kAnswersShownCaption);
    pnlAnswer->show();
    pnlAnswer->raise();
    showAnswers();
}

void TPracticeFrame::showAnswers()
{
    for (int row = lboxAnswer->count() - 1; row >= 0; --row)
        delete lboxAnswer->takeItem(row);
    for (const std::string &line : answerList)
        lboxAnswer->addLine(QString::fromStdString(line));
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
        TimerTime->setEnabled(false);
        pnlPlayNew->setEnabled(false);
        pnlAnswer->hide();
        pnlShowAnswer->setEnabled(false);
        showBoard(false);
        pnlMainSetup->show();
        pnlMainSetup->raise();
        return;
    }
    pnlMainSetup->hide();
    pnlPlayNew->setEnabled(true);
    pnlShowAnswer->setEnabled(true);
    showBoard(true);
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
    if (box->modalResult() != kClearYes)
        return;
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
