#include "framePlay24.h"

#include "THandInPlay.h"
#include "UntPcards.h"
#include "uFrame24.h"
#include "MainFrame.h"
#include "ProgressFrame.h"
#include "StoreWrite.h"
#include "uDM.h"
#include "ufrmMain.h"

#include "TallyoPictures.h"
#include "KeyTaps.h"
#include "LabelRow.h"
#include "MessageBoxFrame.h"
#include "MultiColorLabel.h"
#include "SkinAnnounce.h"
#include "SkinButton.h"
#include "SkinCheckBox.h"
#include "SkinImage.h"
#include "SkinImageList.h"
#include "SkinListBox.h"
#include "SkinPanel.h"
#include "SkinTheme.h"
#include "SkinTimer.h"
#include "SkinTrackBar.h"

#include <QLabel>
#include <QTextEdit>

#include <algorithm>

QPointer<TPlay24Frame> Play24Frame;

namespace {
constexpr QSize kDesignSize(360, 635);
const QColor kOverlayVeil(0xFF, 0xFF, 0xFF, 0x82);

const QStringList kHelpLines = {
    QStringLiteral("　　1.本游戏中每题都能解。每一步计算结果只允许是正整数（包括0）。JQK分别代表11、12、13。"),
    QStringLiteral("　　2.电脑随机出四张牌，每张牌只能使用也必须使用一次，组成三个算式，最后结果得24为胜。"),
    QStringLiteral("　　3.玩家点击牌、运算符、牌，组成一个算式，计算结果作为一张新牌显示。"),
    QStringLiteral("　　4.一题结束后，点击“换牌”开始新一题游戏。点击“看答案”可看到更多解法，查看后不能再答。"),
    QStringLiteral("　　5.“二年级专用”难度限在表内乘除法。"),
};

TSkinPanel *plainPanel(QWidget *parent, const char *name)
{
    auto *panel = new TSkinPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFillDrawn(false);
    return panel;
}

TSkinButton *commandButton(QWidget *parent, const char *name, const QString &caption,
                           const QColor &colour, int fontSize = 18)
{
    auto *button = new TSkinButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setLook(TSkinButtonLook::solid(colour, fontSize));
    return button;
}

TSkinCheckBox *optionBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new TSkinCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(skinFont(17));
    return box;
}
} // namespace

TPlay24Frame::TPlay24Frame(QWidget *owner)
    : QWidget(owner), FLayout(kDesignSize)
{
    setObjectName(QStringLiteral("Play24Frame"));
    nameScreen(this, QStringLiteral("24点练习"));

    imgBG = new TSkinPicture(this);
    imgBG->setObjectName(QStringLiteral("imgBG"));
    imgBG->setPicture(QStringLiteral(":/pictures/bg-practice.svg"));

    buildTop();

    pnlCenter = plainPanel(this, "pnlCenter");
    FLayout.place(pnlCenter, QRect(0, 168, 360, 467));
    pnlP24 = plainPanel(pnlCenter, "pnlP24");
    FLayout.place(pnlP24, QRect(0, 0, 360, 467));
    buildAnswerPanel();
    buildSetupPanel();
    buildOverlay();

    TimerTime = new TSkinTimer(1000, this);
    TimerTime->setObjectName(QStringLiteral("TimerTime"));
    connect(TimerTime, &TSkinTimer::timeout, this, &TPlay24Frame::TimerTimeTimer);

    resize(kDesignSize);
    // The counters record exists before any game screen (the home screen creates it).
    loadHistory(history24->hisFile, "24", *history24);
    FHand = std::make_unique<THandInPlay>(*history24);
    openProgressOnTap(lbHistory->parentWidget(), TPracticeGame::Points24, TimerTime,
                      [this]() -> TDayTally & { return FHand->unbookedDay(); });
}

TPlay24Frame::~TPlay24Frame() = default;

void TPlay24Frame::buildTop()
{
    pnlTopToolbar = new TSkinPanel(this);
    pnlTopToolbar->setObjectName(QStringLiteral("pnlTopToolbar"));
    pnlTopToolbar->setFillColor(TSkinPalette::RoyalBlue);
    FLayout.place(pnlTopToolbar, QRect(0, 0, 360, 48));
    btnBack = commandButton(pnlTopToolbar, "btnBack", QStringLiteral("退出"), TSkinPalette::Coral,
                            16);
    FLayout.place(btnBack, QRect(8, 8, 64, 32));
    connect(btnBack, &TSkinButton::clicked, this, &TPlay24Frame::btnBackClick);

    pnlTop = plainPanel(this, "pnlTop");
    FLayout.place(pnlTop, QRect(0, 48, 360, 120));
    imgTitle = new TSkinPicture(pnlTop);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    imgTitle->setFit(TSkinPicture::TFit::Fit);
    imgTitle->setPicture(QStringLiteral(":/pictures/title-practice-24point.svg"));
    imgTitle->setAccessibleName(QStringLiteral("24点练习"));
    FLayout.place(imgTitle, QRect(70, 2, 220, 40));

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
        {pnlShowAnswer, btnShowAnswer, "pnlShowAnswer", "btnShowAnswer",
         QStringLiteral("看答案"), TSkinPalette::DodgerBlue},
        {pnlSetup, btnSetup, "pnlSetup", "btnSetup", QStringLiteral("设置"),
         TSkinPalette::DarkViolet},
    };
    int column = 0;
    for (const auto &command : commands) {
        command.panel = plainPanel(pnlTop, command.panelName);
        FLayout.place(command.panel, QRect(12 + 116 * column, 46, 104, 40));
        command.button = commandButton(command.panel, command.buttonName, command.caption,
                                       command.colour);
        FLayout.place(command.button, QRect(0, 0, 104, 40));
        ++column;
    }
    connect(btnPlayNew, &TSkinButton::clicked, this, &TPlay24Frame::btnPlayNewClick);
    connect(btnShowAnswer, &TSkinButton::clicked, this, &TPlay24Frame::btnShowAnswerClick);
    connect(btnSetup, &TSkinButton::clicked, this, &TPlay24Frame::btnSetupClick);
    auto *keys = new TKeyTaps(this);
    keys->bind(Qt::Key_Return, btnPlayNew);
    keys->bind(Qt::Key_Enter, btnPlayNew);

    // The counters and the seconds share one row; large numbers shrink it rather than clip.
    auto *counters = new TLabelRow(pnlTop);
    counters->setObjectName(QStringLiteral("pnlCounters"));
    FLayout.place(counters, QRect(12, 90, 336, 26));
    lbHistory = new TMultiColorLabel(counters);
    lbHistory->setObjectName(QStringLiteral("lbHistory"));
    lbHistory->setFont(skinFont(15));
    lbHistory->setMinimumPixelSize(TSkinMetrics::SmallestCounterPixelSize);
    lbHistory->addItem(QStringLiteral("已做题数："), TSkinPalette::Text);
    lbHistory->addItem(QStringLiteral("0"), TSkinPalette::Blue);
    lbHistory->addItem(QStringLiteral("　解答正确："), TSkinPalette::Text);
    lbHistory->addItem(QStringLiteral("0"), TSkinPalette::Blue);
    announceChanges(lbHistory);

    lbTime = new TMultiColorLabel(counters);
    lbTime->setObjectName(QStringLiteral("lbTime"));
    lbTime->setFont(skinFont(15));
    lbTime->setMinimumPixelSize(TSkinMetrics::SmallestCounterPixelSize);
    lbTime->addItem(QStringLiteral("用时"), TSkinPalette::Text);
    lbTime->addItem(QStringLiteral("0"), TSkinPalette::Blue);
    lbTime->addItem(QStringLiteral("秒"), TSkinPalette::Text);
    lbTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counters->setLabels(lbHistory, lbTime);
}

void TPlay24Frame::buildAnswerPanel()
{
    pnlAnswer = new TSkinPanel(pnlCenter);
    pnlAnswer->setObjectName(QStringLiteral("pnlAnswer"));
    pnlAnswer->setFillColor(QColor(0xFF, 0xFF, 0xFF, 0xE6));
    pnlAnswer->setCornerRadius(TSkinMetrics::CornerRadius);
    FLayout.place(pnlAnswer, QRect(8, 4, 344, 455));

    TSkinPanel **tiles[] = {&pnlnum1, &pnlnum2, &pnlnum3, &pnlnum4};
    for (int i = 0; i < 4; ++i) {
        auto *tile = new TSkinPanel(pnlAnswer);
        tile->setObjectName(QStringLiteral("pnlnum%1").arg(i + 1));
        tile->setFillColor(TSkinPalette::Coral);
        tile->setCornerRadius(TSkinMetrics::CornerRadius);
        tile->setCaptionColor(Qt::white);
        tile->setCaptionFont(skinFont(28, QFont::Bold));
        FLayout.place(tile, QRect(12 + 66 * i, 12, 58, 58));
        *tiles[i] = tile;
    }
    btnHideAnswer = commandButton(pnlAnswer, "btnHideAnswer", QStringLiteral("收起"),
                                  TSkinPalette::DodgerBlue, 16);
    FLayout.place(btnHideAnswer, QRect(276, 21, 56, 40));
    connect(btnHideAnswer, &TSkinButton::clicked, this, &TPlay24Frame::btnShowAnswerClick);

    lboxAnswer = new TSkinListBox(pnlAnswer);
    lboxAnswer->setObjectName(QStringLiteral("lboxAnswer"));
    FLayout.place(lboxAnswer, QRect(12, 82, 320, 361));
    pnlAnswer->hide();
}

void TPlay24Frame::buildSetupPanel()
{
    pnlMainSetup = new TSkinPanel(pnlCenter);
    pnlMainSetup->setObjectName(QStringLiteral("pnlMainSetup"));
    pnlMainSetup->setFillColor(TSkinPalette::White);
    pnlMainSetup->setCornerRadius(TSkinMetrics::CornerRadius);
    FLayout.place(pnlMainSetup, QRect(8, 4, 344, 455));

    chk2Grade = optionBox(pnlMainSetup, "chk2Grade", QStringLiteral("二年级专用"));
    chk3card = optionBox(pnlMainSetup, "chk3card", QStringLiteral("三张牌"));
    chkJQK = optionBox(pnlMainSetup, "chkJQK", QStringLiteral("包含JQK"));
    chkVoice = optionBox(pnlMainSetup, "chkVoice", QStringLiteral("播放音效"));
    chkVoice->setChecked(true);
    FLayout.place(chk2Grade, QRect(16, 12, 150, 34));
    FLayout.place(chk3card, QRect(178, 12, 150, 34));
    FLayout.place(chkJQK, QRect(16, 52, 150, 34));
    FLayout.place(chkVoice, QRect(178, 52, 150, 34));
    connect(chk2Grade, &TSkinCheckBox::clicked, this, &TPlay24Frame::chk2GradeClick);

    btnClearHistory = commandButton(pnlMainSetup, "btnClearHistory", QStringLiteral("清除记录"),
                                    TSkinPalette::Red, 16);
    FLayout.place(btnClearHistory, QRect(16, 96, 112, 36));
    connect(btnClearHistory, &TSkinButton::clicked, this, &TPlay24Frame::btnClearHistoryClick);

    imgSeleBack = new TSkinImage(pnlMainSetup);
    imgSeleBack->setObjectName(QStringLiteral("imgSeleBack"));
    imgSeleBack->setFit(TSkinImage::TFit::Fit);
    FLayout.place(imgSeleBack, QRect(16, 142, 68, 92));
    connect(imgSeleBack, &TSkinImage::clicked, this, &TPlay24Frame::imgSeleBackClick);

    lbSeleBack = new QLabel(QStringLiteral("滑动选择牌的背景"), pnlMainSetup);
    lbSeleBack->setObjectName(QStringLiteral("lbSeleBack"));
    lbSeleBack->setFont(skinFont(15));
    FLayout.place(lbSeleBack, QRect(100, 150, 228, 24));
    tbChangeImageIndex = new TSkinTrackBar(pnlMainSetup);
    tbChangeImageIndex->setObjectName(QStringLiteral("tbChangeImageIndex"));
    tbChangeImageIndex->setRange(0, 4);
    lbSeleBack->setBuddy(tbChangeImageIndex); // the screen reader names the slider after it
    FLayout.place(tbChangeImageIndex, QRect(100, 182, 228, 36));
    connect(tbChangeImageIndex, &TSkinTrackBar::valueChanged, this,
            &TPlay24Frame::tbChangeImageIndexChange);

    btnSetupOK = commandButton(pnlMainSetup, "btnSetupOK", QStringLiteral("确 定"),
                               TSkinPalette::Green);
    FLayout.place(btnSetupOK, QRect(40, 248, 116, 42));
    connect(btnSetupOK, &TSkinButton::clicked, this, &TPlay24Frame::btnSetupOKClick);
    btnSetupCancel = commandButton(pnlMainSetup, "btnSetupCancel", QStringLiteral("取 消"),
                                   TSkinPalette::Grey);
    FLayout.place(btnSetupCancel, QRect(188, 248, 116, 42));
    connect(btnSetupCancel, &TSkinButton::clicked, this, &TPlay24Frame::btnSetupCancelClick);

    pnlHelp = plainPanel(pnlMainSetup, "pnlHelp");
    FLayout.place(pnlHelp, QRect(12, 302, 320, 144));
    memoHelp = new QTextEdit(pnlHelp);
    memoHelp->setObjectName(QStringLiteral("memoHelp"));
    memoHelp->setReadOnly(true);
    memoHelp->setTextInteractionFlags(Qt::NoTextInteraction); // read, not selected
    memoHelp->setFocusPolicy(Qt::NoFocus);
    memoHelp->setLineWrapMode(QTextEdit::WidgetWidth);
    memoHelp->setFrameShape(QFrame::NoFrame);
    memoHelp->setFont(skinFont(14));
    memoHelp->setTextColor(TSkinPalette::Blue);
    memoHelp->setPlainText(kHelpLines.join(QLatin1Char('\n')));
    FLayout.place(memoHelp, QRect(0, 0, 320, 144));
    pnlMainSetup->hide();
}

void TPlay24Frame::buildOverlay()
{
    pnlOK = new TSkinPanel(this);
    pnlOK->setObjectName(QStringLiteral("pnlOK"));
    pnlOK->setFillColor(kOverlayVeil);
    FLayout.place(pnlOK, QRect(QPoint(0, 0), kDesignSize));
    connect(pnlOK, &TSkinPanel::clicked, this, &TPlay24Frame::pnlOKClick);
    pnlOKCard = new TSkinPanel(pnlOK);
    pnlOKCard->setObjectName(QStringLiteral("pnlOKCard"));
    pnlOKCard->setFillColor(TSkinPalette::White);
    pnlOKCard->setCornerRadius(2 * TSkinMetrics::CornerRadius);
    const QSize okCard(220, 220); // centred on the screen
    FLayout.place(pnlOKCard, QRect(QPoint((kDesignSize.width() - okCard.width()) / 2,
                                          (kDesignSize.height() - okCard.height()) / 2),
                                   okCard));
    connect(pnlOKCard, &TSkinPanel::clicked, this, &TPlay24Frame::pnlOKClick);

    imgListOK = new TSkinImageList(this);
    imgListOK->setObjectName(QStringLiteral("imgListOK"));
    for (const QString &path : TallyoPictures::successes())
        imgListOK->addPicture(path);
    // Each picture is named with the words written on it.
    const QString successNames[] = {QStringLiteral("奖杯：太棒了！"), QStringLiteral("星星：真厉害！"),
                                    QStringLiteral("奖牌：你真棒！"), QStringLiteral("彩虹：答对啦！"),
                                    QStringLiteral("烟花：好极了！")};
    for (int picture = 0; picture < imgListOK->count() && picture < 5; ++picture)
        imgListOK->setPictureName(picture, successNames[picture]);
    imgOK = new TSkinImage(pnlOKCard);
    imgOK->setObjectName(QStringLiteral("imgOK"));
    imgOK->setFit(TSkinImage::TFit::Fit);
    imgOK->setImageList(imgListOK);
    FLayout.place(imgOK, QRect(10, 10, 200, 200));
    connect(imgOK, &TSkinImage::clicked, this, &TPlay24Frame::pnlOKClick);
    announceChanges(imgOK);
    pnlOK->hide();
}

void TPlay24Frame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The background keeps the home screen's scale; every control scales with the screen.
    imgBG->setGeometry(0, 0, qRound(kDesignSize.width() * bgScaleX),
                       qRound(kDesignSize.height() * bgScaleY));
    FLayout.apply(size());
    if (FFrame24)
        FFrame24->setGeometry(pnlP24->rect());
}

void TPlay24Frame::Load()
{
    if (!FFrame24) {
        FFrame24 = new TFrame24(pnlP24);
        FFrame24->setGeometry(pnlP24->rect());
        FFrame24->show();
    }
    FFrame24->Load();
    prepareBoard();
    loadSetup(storePath("Config.ini"));
    FCards->cardinit(*FFrame24);
    showCounters();
    startPlay();
}

// A fresh card set bound to the board, every slot closed, nothing on show but the board's
// frame.
void TPlay24Frame::prepareBoard()
{
    pnlAnswer->hide();
    FFrame24->hide();
    pnlTop->hide();
    pnlOK->hide();
    pnlMainSetup->hide();
    // A visit left by the back key with the answers or the setup open starts in the playing
    // mode all the same, not with the commands of the panel that is gone.
    pnlPlayNew->setEnabled(true);
    pnlShowAnswer->setEnabled(true);
    pnlSetup->setEnabled(true);
    btnShowAnswer->setText(QStringLiteral("看答案"));
    FCards = std::make_unique<TCards>();
    applyDealRule(*FCards, TDealRule{});
    FHand->setCards(FCards.get());
    FFrame24->setHand(FHand.get());
    FCards->cardinit(*FFrame24);
    FCards->cardclear();
    FFrame24->initOp();
}

// Entering the screen: the stored options decide the card set (the entry rule).
void TPlay24Frame::loadSetup(const std::string &path)
{
    const TSetup24 setup = readSetup24(path);
    chk2Grade->setChecked(setup.grade2);
    chk3card->setChecked(setup.card3);
    chkJQK->setChecked(setup.cardJQK);
    FCards->setCardBackIndex(setup.cardBackIndex);
    FCards->playVoice = setup.playVoice;
    chkVoice->setChecked(setup.playVoice);

    imgSeleBack->setImageList(FFrame24->imglistCardback);
    imgSeleBack->setImageIndex(FCards->CardBackIndex());
    tbChangeImageIndex->setValue(std::clamp(FCards->CardBackIndex() - FirstCardBackIndex, 0, 4));

    applyDealRule(*FCards, entryRule(checkedOptions()));
}

TOptionBoxes TPlay24Frame::checkedOptions() const
{
    return {chk2Grade->isChecked(), chk3card->isChecked(), chkJQK->isChecked()};
}

void TPlay24Frame::showCounters()
{
    lbHistory->item(1).setText(QString::number(FHand->counters().count));
    lbHistory->item(3).setText(QString::number(FHand->counters().right));
}

void TPlay24Frame::startPlay()
{
    btnPlayNewClick();
    FCards->showall();
    pnlTop->show();
    FFrame24->show();
}

// The hand counts the deal and starts its seconds from 0.
void TPlay24Frame::btnPlayNewClick()
{
    FFrame24->newPlay();
    lbHistory->item(1).setText(QString::number(FHand->counters().count));
    resetSeconds();
}

// The hand's seconds were set to 0 by the deal; the clock runs from here.
void TPlay24Frame::resetSeconds() { TimerTime->setEnabled(true); }

void TPlay24Frame::TimerTimeTimer()
{
    FHand->tick();
    lbTime->item(1).setText(QString::number(FHand->counters().thisSeconds));
}

void TPlay24Frame::btnShowAnswerClick()
{
    if (pnlAnswer->isVisible()) {
        pnlAnswer->hide();
        pnlPlayNew->setEnabled(true);
        pnlSetup->setEnabled(true);
        FFrame24->show();
        FFrame24->raise();
        btnShowAnswer->setText(QStringLiteral("看答案"));
        return;
    }
    TimerTime->setEnabled(false);
    pnlPlayNew->setEnabled(false);
    pnlSetup->setEnabled(false);
    FHand->lockForAnswers();
    FFrame24->drawHand();
    FFrame24->hide();

    const bool four = FCards->cardcount == 4;
    const auto number = [this](int slot) {
        return QString::number(FCards->getCard(slot).CardNumber());
    };
    pnlnum1->setCaption(number(0));
    pnlnum2->setCaption(number(1));
    pnlnum3->setCaption(number(four ? 3 : 2));
    if (four)
        pnlnum4->setCaption(number(4));
    pnlnum4->setVisible(four);

    btnShowAnswer->setText(QStringLiteral("看好了"));
    pnlAnswer->show();
    pnlAnswer->raise();
    showAnswers();
}

void TPlay24Frame::showAnswers()
{
    lboxAnswer->clear();
    answerList.clear();
    FCards->showresult(FCards->cardcount, answerList);
    for (const std::string &line : answerList)
        lboxAnswer->addLine(QString::fromStdString(line));
}

void TPlay24Frame::toggleSetup()
{
    if (!pnlMainSetup->isVisible()) {
        TimerTime->setEnabled(false);
        pnlPlayNew->setEnabled(false);
        pnlAnswer->hide();
        pnlShowAnswer->setEnabled(false);
        FFrame24->hide();
        pnlMainSetup->show();
        pnlMainSetup->raise();
        return;
    }
    pnlMainSetup->hide();
    pnlPlayNew->setEnabled(true);
    pnlShowAnswer->setEnabled(true);
    FFrame24->show();
    FFrame24->raise();
    TimerTime->setEnabled(true);
}

void TPlay24Frame::btnSetupClick() { toggleSetup(); }

void TPlay24Frame::btnSetupCancelClick() { toggleSetup(); }

void TPlay24Frame::btnSetupOKClick()
{
    saveSetup(history24->hisFile);
    toggleSetup();
}

// Confirming the setup: the check boxes as they stand decide the card set (the confirm rule).
// A refused write is shown; the options hold for this run and the new hand is dealt.
void TPlay24Frame::saveSetup(const std::string &path)
{
    const TConfirmedOptions confirmed = confirmRule(checkedOptions());
    chk3card->setChecked(confirmed.boxes.card3);
    chkJQK->setChecked(confirmed.boxes.cardJQK);
    if (confirmed.disableCardOptions) {
        chk3card->setEnabled(false);
        chkJQK->setEnabled(false);
    }
    applyDealRule(*FCards, confirmed.deal);
    FCards->setCardBackIndex(imgSeleBack->imageIndex());
    FCards->playVoice = chkVoice->isChecked();
    FCards->cardinit(*FFrame24);

    TSetup24 setup;
    setup.grade2 = chk2Grade->isChecked();
    setup.card3 = chk3card->isChecked();
    setup.cardJQK = chkJQK->isChecked();
    setup.playVoice = chkVoice->isChecked();
    setup.cardBackIndex = FCards->CardBackIndex();
    guardedStoreWrite([&] { writeSetup24(path, setup); });
    btnPlayNewClick();
}

// The check box has not toggled yet: isChecked() is the state before the tap.
void TPlay24Frame::chk2GradeClick()
{
    if (chk2Grade->isChecked()) {
        chk3card->setEnabled(true);
        chkJQK->setEnabled(true);
    } else {
        chk3card->setChecked(false);
        chkJQK->setChecked(false);
        chk3card->setEnabled(false);
        chkJQK->setEnabled(false);
    }
}

void TPlay24Frame::tbChangeImageIndexChange()
{
    if (FFrame24)
        imgSeleBack->setImageList(FFrame24->imglistCardback);
    imgSeleBack->setImageIndex(tbChangeImageIndex->value() + FirstCardBackIndex);
}

void TPlay24Frame::imgSeleBackClick()
{
    tbChangeImageIndex->setValue((tbChangeImageIndex->value() + 1) % 5);
}

void TPlay24Frame::btnClearHistoryClick()
{
    auto *box = new TMessageBoxFrame(frmMain);
    box->setTitle(QStringLiteral("请确认"));
    box->setMessage(QStringLiteral("确定要清除练习信息吗?"));
    box->setDetail(QStringLiteral("已做总数和解答正确数都将清0"));
    box->setButtons({QStringLiteral("是"), QStringLiteral("不要清除")});
    box->showBox(*frmMain, [this](TMessageBoxFrame *answered) { onClearHistoryAnswer(answered); });
}

void TPlay24Frame::onClearHistoryAnswer(TMessageBoxFrame *box)
{
    if (box->modalResult() != QStringLiteral("是"))
        return;
    FHand->clearCounters();
    showCounters();
    guardedStoreWrite([] { saveHistory(history24->hisFile, "24", 0, 0, 0); });
}

void TPlay24Frame::pnlOKClick() { pnlOK->hide(); }

// Back to the home screen. The board and the card set bound to its panels go; the next visit
// builds a new board.
void TPlay24Frame::btnBackClick()
{
    frmMain->HideFrame();
    frmMain->ShowFrame(FrameMain);
    FHand->setCards(nullptr);
    if (FFrame24) {
        FFrame24->setHand(nullptr);
        FFrame24->hide();
        FFrame24->deleteLater();
        FFrame24 = nullptr;
    }
    FCards.reset();
    FrameMain->Load();
}
