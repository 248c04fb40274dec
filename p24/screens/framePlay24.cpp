#include "framePlay24.h"

#include "ReviewHand24.h"
#include "THandInPlay.h"
#include "UntPcards.h"
#include "Words24.h"
#include "uFrame24.h"
#include "MainFrame.h"
#include "PracticeModes.h"
#include "ProgressOpening.h"
#include "StoreWrite.h"
#include "uDM.h"
#include "ufrmMain.h"

#include "TallyoPictures.h"
#include "EntryGuard.h"
#include "MultiColorLabel.h"
#include "SkinAnnounce.h"
#include "SkinButton.h"
#include "SkinCheckBox.h"
#include "SkinDoubleTap.h"
#include "SkinImage.h"
#include "SkinImageList.h"
#include "SkinListBox.h"
#include "SkinMake.h"
#include "SkinPanel.h"
#include "SkinTheme.h"
#include "SkinTimer.h"
#include "SkinTrackBar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

QPointer<TPlay24Frame> Play24Frame;

namespace {
constexpr int kTileSize = 50;
constexpr int kTileGap = 6;
constexpr QSize kHideAnswerSize(56, 40);
const QColor kOverlayVeil(0xFF, 0xFF, 0xFF, 0x82);
constexpr int kSuccessPictures = 5;

const char *const kHelpLines[] = {
    QT_TRANSLATE_NOOP("TPlay24Frame", "　　1.本游戏中每题都能解。每一步计算结果只允许是正整数（包括0）。JQK分别代表11、12、13。"),
    QT_TRANSLATE_NOOP("TPlay24Frame", "　　2.电脑随机出四张牌，每张牌只能使用也必须使用一次，组成三个算式，最后结果得24为胜。"),
    QT_TRANSLATE_NOOP("TPlay24Frame", "　　3.玩家点击牌、运算符、牌，组成一个算式，计算结果作为一张新牌显示。"),
    QT_TRANSLATE_NOOP("TPlay24Frame", "　　4.一题结束后，点击“换牌”开始新一题游戏。点击“看答案”可看到更多解法，查看后不能再答。"),
    QT_TRANSLATE_NOOP("TPlay24Frame", "　　5.“二年级专用”难度限在表内乘除法。"),
    QT_TRANSLATE_NOOP("TPlay24Frame", "　　6.想不出来时点“提示”，按圈出的牌和运算符点下去。点上方的做题数可看“练习进度”。没做出来的题记在“错题本”里，点左上角的“复习”再做一遍。"),
    QT_TRANSLATE_NOOP("TPlay24Frame", "　　7.键盘：1-6点牌，+ - * /点运算符，退格键撤消，H提示，R复习，回车换牌，P练习进度，Esc返回。"),
};

// The practice screen's help, one paragraph a line.
QStringList helpLines()
{
    QStringList lines;
    for (const char *line : kHelpLines)
        lines << QCoreApplication::translate("TPlay24Frame", line);
    return lines;
}

// The success pictures, each named with the words written on it: what it shows, then the praise.
const char *const kSuccessShows[] = {
    QT_TRANSLATE_NOOP("TPlay24Frame", "奖杯"), QT_TRANSLATE_NOOP("TPlay24Frame", "星星"),
    QT_TRANSLATE_NOOP("TPlay24Frame", "奖牌"), QT_TRANSLATE_NOOP("TPlay24Frame", "彩虹"),
    QT_TRANSLATE_NOOP("TPlay24Frame", "烟花")};
const char *const kSuccessPraise[] = {
    QT_TRANSLATE_NOOP("TPlay24Frame", "太棒了！"), QT_TRANSLATE_NOOP("TPlay24Frame", "真厉害！"),
    QT_TRANSLATE_NOOP("TPlay24Frame", "你真棒！"), QT_TRANSLATE_NOOP("TPlay24Frame", "答对啦！"),
    QT_TRANSLATE_NOOP("TPlay24Frame", "好极了！")};
static_assert(std::size(kSuccessShows) == kSuccessPictures && std::size(kSuccessPraise) == kSuccessPictures);

QString praise(int picture) { return QCoreApplication::translate("TPlay24Frame", kSuccessPraise[picture]); }
QString shows(int picture) { return QCoreApplication::translate("TPlay24Frame", kSuccessShows[picture]); }
} // namespace

TPlay24Frame::TPlay24Frame(QWidget *owner)
    : TPracticeFrame(owner, {TPracticeGame::Points24, QStringLiteral("Play24Frame"), tr("24点练习"),
                             QStringLiteral(":/pictures/title-practice-24point.svg"), tr("清除记录"),
                             helpLines()})
{
    buildAnswerPanel();
    buildSetupPanel();
    buildOverlay();
    // The counters record exists before any game screen (the home screen creates it).
    loadHistory(history24->hisFile, "24", *history24);
    FHand = std::make_unique<THandInPlay>(*history24);
    openProgressOnTap(this);
    setArrivalText(this, [this] { return FFrame24 ? FFrame24->handText() : QString(); });
}

TPlay24Frame::~TPlay24Frame() = default;

// The hand's numbers on tiles above the list, with a button that hides the answers again.
void TPlay24Frame::buildAnswerPanel()
{
    auto *header = new QWidget(pnlAnswer);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kTileGap);
    TSkinPanel **tiles[] = {&pnlnum1, &pnlnum2, &pnlnum3, &pnlnum4};
    for (int i = 0; i < 4; ++i) {
        auto *tile = new TSkinPanel(header);
        tile->setObjectName(QStringLiteral("pnlnum%1").arg(i + 1));
        tile->setFillColor(TSkinPalette::Coral);
        tile->setCornerRadius(TSkinMetrics::CornerRadius);
        tile->setCaptionColor(Qt::white);
        tile->setCaptionFont(skinFont(28, QFont::Bold));
        tile->setFixedSize(kTileSize, kTileSize);
        row->addWidget(tile);
        *tiles[i] = tile;
    }
    row->addStretch();
    btnHideAnswer = solidButton(header, "btnHideAnswer", tr("收起"),
                                TSkinPalette::DarkViolet, 15);
    btnHideAnswer->setFixedSize(kHideAnswerSize);
    actOnceOnDoubleTap(btnHideAnswer);
    row->addWidget(btnHideAnswer);
    connect(btnHideAnswer, &TSkinButton::clicked, this, guarded(this, &TPlay24Frame::btnShowAnswerClick));

    QVBoxLayout *column = answerLayout();
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    column->insertWidget(0, header);
}

// The four options in two rows, the card back beside its slider, and 清除记录, above the
// shared 确 定 and 取 消.
void TPlay24Frame::buildSetupPanel()
{
    chk2Grade = optionBox(pnlSetupBox, "chk2Grade", tr("二年级专用"));
    chk3card = optionBox(pnlSetupBox, "chk3card", tr("三张牌"));
    chkJQK = optionBox(pnlSetupBox, "chkJQK", tr("包含JQK"));
    chkVoice = optionBox(pnlSetupBox, "chkVoice", tr("播放音效"));
    chkVoice->setChecked(true);
    placeInSetupBox(chk2Grade, QRectF(36, 14, 140, 32));
    placeInSetupBox(chk3card, QRectF(196, 14, 120, 32));
    placeInSetupBox(chkJQK, QRectF(36, 52, 140, 32));
    placeInSetupBox(chkVoice, QRectF(196, 52, 120, 32));
    connect(chk2Grade, &TSkinCheckBox::clicked, this, &TPlay24Frame::chk2GradeClick);

    imgSeleBack = new TSkinImage(pnlSetupBox);
    imgSeleBack->setObjectName(QStringLiteral("imgSeleBack"));
    imgSeleBack->setFit(TSkinImage::TFit::Fit);
    placeInSetupBox(imgSeleBack, QRectF(36, 96, 68, 92));
    connect(imgSeleBack, &TSkinImage::clicked, this, &TPlay24Frame::imgSeleBackClick);

    lbSeleBack = new QLabel(tr("滑动选择牌的背景"), pnlSetupBox);
    lbSeleBack->setObjectName(QStringLiteral("lbSeleBack"));
    lbSeleBack->setFont(skinFont(15));
    placeInSetupBox(lbSeleBack, QRectF(122, 96, 200, 24));
    tbChangeImageIndex = new TSkinTrackBar(pnlSetupBox);
    tbChangeImageIndex->setObjectName(QStringLiteral("tbChangeImageIndex"));
    tbChangeImageIndex->setRange(0, 4);
    tbChangeImageIndex->setValueNames(TallyoPictures::cardBackNames()); // read with the slider
    // The slider is named after the label and the chosen back, not labelled by the label: a
    // screen reader would read a label's text alone and leave the chosen back out.
    tbChangeImageIndex->setAccessibleName(lbSeleBack->text());
    placeInSetupBox(tbChangeImageIndex, QRectF(122, 122, 196, 32));
    connect(tbChangeImageIndex, &TSkinTrackBar::valueChanged, this,
            &TPlay24Frame::tbChangeImageIndexChange);

    placeInSetupBox(btnClearHistory, QRectF(189, 163, 92, 35));
}

void TPlay24Frame::buildOverlay()
{
    pnlOK = new TSkinPanel(this);
    pnlOK->setObjectName(QStringLiteral("pnlOK"));
    pnlOK->setFillColor(kOverlayVeil);
    connect(pnlOK, &TSkinPanel::clicked, this, &TPlay24Frame::pnlOKClick);
    pnlOKCard = new TSkinPanel(pnlOK);
    pnlOKCard->setObjectName(QStringLiteral("pnlOKCard"));
    pnlOKCard->setFillColor(TSkinPalette::White);
    pnlOKCard->setCornerRadius(2 * TSkinMetrics::CornerRadius);
    pnlOKCard->setFixedSize(220, 220);
    auto *centred = new QVBoxLayout(pnlOK);
    centred->addWidget(pnlOKCard, 0, Qt::AlignCenter);
    connect(pnlOKCard, &TSkinPanel::clicked, this, &TPlay24Frame::pnlOKClick);

    imgListOK = new TSkinImageList(this);
    imgListOK->setObjectName(QStringLiteral("imgListOK"));
    for (const QString &path : TallyoPictures::successes())
        imgListOK->addPicture(path);
    for (int picture = 0; picture < imgListOK->count() && picture < kSuccessPictures; ++picture)
        //: a success picture's name: %1 what it shows, %2 the praise written on it
        imgListOK->setPictureName(picture, tr("%1：%2").arg(shows(picture), praise(picture)));
    imgOK = new TSkinImage(pnlOKCard);
    imgOK->setObjectName(QStringLiteral("imgOK"));
    imgOK->setFit(TSkinImage::TFit::Fit);
    imgOK->setImageList(imgListOK);
    imgOK->setGeometry(10, 10, 200, 200);
    connect(imgOK, &TSkinImage::clicked, this, &TPlay24Frame::pnlOKClick);
    announceChanges(imgOK);
    pnlOK->hide();

    TmrOK = new TSkinTimer(2000, this);
    TmrOK->setObjectName(QStringLiteral("TmrOK"));
    connect(TmrOK, &TSkinTimer::timeout, this, &TPlay24Frame::TmrOKTimer);
}

// The overlay covers the whole screen, at any size.
void TPlay24Frame::resizeEvent(QResizeEvent *event)
{
    TPracticeFrame::resizeEvent(event);
    pnlOK->setGeometry(rect());
}

void TPlay24Frame::Load()
{
    if (!FFrame24) {
        FFrame24 = new TFrame24(pnlP24);
        hostBoard(FFrame24, FFrame24->pnlCard[0]->pnlSub);
        connect(FFrame24, &TFrame24::solved, this, &TPlay24Frame::Frame24Solved);
    }
    FFrame24->Load();
    prepareBoard();
    loadSetup(storePath("Config.ini"));
    FCards->cardinit(*FFrame24);
    showCounters();
    startPlay();
    FCards->showall();
}

// A fresh card set bound to the board, every slot closed, nothing on show but the board's
// frame.
void TPlay24Frame::prepareBoard()
{
    hidePanels();
    pnlOK->hide();
    FCards = std::make_unique<TCards>();
    FModeBeforeReview.reset();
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

const THistory24 &TPlay24Frame::counters() const { return FHand->counters(); }

// The hand counts the deal and starts its seconds from 0. After a review hand, dealt in its
// own mode, the mode in force before it comes back first.
void TPlay24Frame::dealProblem()
{
    restoreModeAfterReview();
    FFrame24->newPlay();
    FDealtKey = reviewKey24(*FCards);
}

void TPlay24Frame::restoreModeAfterReview()
{
    if (!FModeBeforeReview)
        return;
    applyDealRule(*FCards, *FModeBeforeReview);
    FCards->cardinit(*FFrame24);
    FModeBeforeReview.reset();
}

void TPlay24Frame::tickSecond(bool inFront) { FHand->tick(inFront); }

TDayTally &TPlay24Frame::unbookedDay() { return FHand->unbookedDay(); }

// The hand is greyed and locked; the tiles show its numbers (slots 0, 1, 3, 4 of four cards,
// 0, 1, 2 of three).
void TPlay24Frame::findAnswers()
{
    FHand->lockForAnswers();
    FFrame24->drawHand();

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

    // The list shows the lines with the board's signs and says each step by step.
    std::vector<std::string> lines;
    FCards->showresult(FCards->cardcount, lines);
    answerList.clear();
    FSpokenAnswers.clear();
    for (const std::string &line : lines) {
        const std::string shown = shownAnswer(line).toStdString();
        answerList.push_back(shown);
        FSpokenAnswers[shown] = ::spokenAnswer(line).toStdString();
    }
    FFrame24->showGuide(nextProblemWords(), false); // said as the answers are put away
}

bool TPlay24Frame::problemMissed() const { return FCards && FHand->missed(); }

std::string TPlay24Frame::problemKey() const { return FDealtKey; }

bool TPlay24Frame::dealGivenProblem(const std::string &key)
{
    if (!FFrame24)
        return false;
    const TDealRule inForce{FCards->cardcount, FCards->maxCardNumber};
    if (!FFrame24->replay(key))
        return false;
    if (!FModeBeforeReview)
        FModeBeforeReview = inForce;
    FDealtKey = reviewKey24(*FCards);
    return true;
}

// A finished hand has no next step: the guide says what comes next instead.
void TPlay24Frame::hintWanted()
{
    if (FHand->isOpen())
        FFrame24->showHint();
    else
        FFrame24->showGuide(nextProblemWords());
}

void TPlay24Frame::setupConfirmed()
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
    FModeBeforeReview.reset(); // the settings decide the mode from now on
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

std::string TPlay24Frame::spokenAnswer(const std::string &line) const
{
    const auto spoken = FSpokenAnswers.find(line);
    return spoken != FSpokenAnswers.end() ? spoken->second : line;
}

void TPlay24Frame::clearCounters()
{
    FHand->clearCounters();
    guardedStoreWrite([] { saveHistory(history24->hisFile, "24", 0, 0, 0); });
}

void TPlay24Frame::pnlOKClick() { pnlOK->hide(); }

// A hand solved on the board, already counted by the hand: the clock stops, one of the success
// pictures shows (drawn from the board's source) with its sound, and the counters and the day
// are stored.
void TPlay24Frame::Frame24Solved()
{
    const int picture = FFrame24->random().uniform(kSuccessPictures);
    TimerTime->setEnabled(false);
    imgOK->setImageIndex(picture);
    // The veil and the card around the picture are tapped away; they are named after it. The
    // picture itself reads the praise written on it, said as it appears and before the counters.
    const QString shown = imgListOK->pictureName(picture);
    pnlOK->setAccessibleName(shown);
    pnlOKCard->setAccessibleName(shown);
    imgOK->setAccessibleName(praise(picture));
    pnlOK->show();
    pnlOK->raise();
    lbHistory->item(3).setText(QString::number(FHand->counters().right));
    if (FCards->playVoice && frmMain)
        frmMain->playVoice(QString::number(picture) + QStringLiteral(".mp3"));
    TmrOK->setEnabled(true);
    FFrame24->showGuide(nextProblemWords());
    // A refused write is shown and the game goes on; the hand stays solved and counted.
    storeSolve();
}

void TPlay24Frame::TmrOKTimer()
{
    TmrOK->setEnabled(false);
    pnlOK->hide();
}

// The board and the card set bound to its panels go; the next visit builds a new board.
void TPlay24Frame::releaseBoard()
{
    FHand->setCards(nullptr);
    TmrOK->setEnabled(false); // the success picture's time ends with the board it celebrates
    if (FFrame24) {
        FFrame24->setHand(nullptr);
        FFrame24->hide();
        FFrame24->deleteLater();
        FFrame24 = nullptr;
    }
    FCards.reset();
}
