#include "uFrame24.h"

#include "UntPcards.h"
#include "framePlay24.h"
#include "uDM.h"
#include "ufrmMain.h"

#include "TallyoPictures.h"
#include "KeyTaps.h"
#include "MultiColorLabel.h"
#include "SkinAccessible.h"
#include "SkinAnnounce.h"
#include "SkinButton.h"
#include "SkinImage.h"
#include "SkinImageList.h"
#include "SkinTheme.h"
#include "SkinTimer.h"

#include <QFontMetricsF>

namespace {
constexpr QSize kDesignSize(400, 540);
constexpr int kCardWidth = 113;
constexpr int kCardHeight = 137;
constexpr int kOpSide = 81;
const QColor kOverlay(0, 0, 0, 0x78);

const QString kTwoCards = QStringLiteral("不能连续点二张牌！");
const QString kNumberFirst = QStringLiteral("先点数字！");
const QString kNotWhole = QStringLiteral("计算结果只能是正整数！");
const QString kTryAgain = QStringLiteral("再想想哦！");
const QString kHandOver = QStringLiteral("本局已结束，请换牌再玩！");

QString toQString(const std::string &text) { return QString::fromStdString(text); }

// Suit names in card-picture order (spade, heart, club, diamond).
const QString kSuitNames[] = {QStringLiteral("黑桃"), QStringLiteral("红桃"),
                              QStringLiteral("梅花"), QStringLiteral("方块")};
const QString kCardBack = QStringLiteral("背面");

// The number of a card: bold, 0.6 of the card's width, made smaller only when a long result
// would not fit across the card.
QFont numberFont(const TSkinPanel *layer)
{
    const int full = qMax(1, qRound(0.6 * layer->width()));
    QFont font = skinFont(full, QFont::Bold);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(layer->caption());
    const qreal room = layer->width() * 0.9;
    if (textWidth > room && textWidth > 0)
        font.setPixelSize(qMax(1, int(full * room / textWidth)));
    return font;
}
} // namespace

TCardSlot::TCardSlot(int slot, TSkinImageList *pictures, QWidget *parent)
    : TSkinPanel(parent)
{
    setObjectName(QStringLiteral("pnlCard%1").arg(slot + 1));
    setFillColor(TSkinPalette::White);
    setCornerRadius(TSkinMetrics::CornerRadius);

    imgCard = new TSkinImage(this);
    imgCard->setObjectName(QStringLiteral("imgCard%1").arg(slot + 1));
    imgCard->setFit(TSkinImage::TFit::Stretch);
    imgCard->setImageList(pictures);
    setAccessibleDecorative(imgCard); // the number layer says what the card shows

    pnlSub = new TSkinPanel(this);
    pnlSub->setObjectName(QStringLiteral("pnlSub%1").arg(slot + 1));
    pnlSub->setFillColor(kOverlay);
    pnlSub->setFillDrawn(false);
    pnlSub->setCornerRadius(TSkinMetrics::CornerRadius);
    pnlSub->setCaptionColor(Qt::black);
    pnlSub->setCaptionAlignment(Qt::AlignCenter);
    pnlSub->setTag(slot);
}

void TCardSlot::setPicture(int index)
{
    imgCard->setImageIndex(index);
    updateAccessibleName();
}

void TCardSlot::setCaption(const std::string &text)
{
    pnlSub->setCaption(toQString(text));
    pnlSub->setCaptionFont(numberFont(pnlSub));
    updateAccessibleName();
}

void TCardSlot::setOverlay(bool drawn)
{
    pnlSub->setFillDrawn(drawn);
    updateAccessibleName();
}

// The number layer takes the taps, so it carries the card's spoken name: suit and number, the
// number alone on a result card, or the back; a picked card says so.
void TCardSlot::updateAccessibleName()
{
    const int picture = imgCard->imageIndex();
    QString name;
    if (picture >= FirstCardBackIndex || pnlSub->caption().isEmpty())
        name = kCardBack;
    else if (picture >= 0 && picture < BlankFaceIndex)
        name = kSuitNames[picture] + QLatin1Char(' ') + pnlSub->caption();
    else
        name = pnlSub->caption();
    if (pnlSub->isFillDrawn())
        name += QStringLiteral("，已选");
    pnlSub->setAccessibleName(name);
}

void TCardSlot::resizeEvent(QResizeEvent *event)
{
    TSkinPanel::resizeEvent(event);
    imgCard->setGeometry(rect());
    pnlSub->setGeometry(rect());
}

TFrame24::TFrame24(QWidget *owner)
    : QWidget(owner), FLayout(kDesignSize)
{
    setObjectName(QStringLiteral("Frame24"));

    imglistCardback = new TSkinImageList(this);
    imglistCardback->setObjectName(QStringLiteral("imglistCardback"));
    for (const QString &path : TallyoPictures::cards())
        imglistCardback->addPicture(path);
    for (int back = FirstCardBackIndex; back < imglistCardback->count(); ++back)
        imglistCardback->setPictureName(back, kCardBack);
    SkinImageList2 = new TSkinImageList(this);
    SkinImageList2->setObjectName(QStringLiteral("SkinImageList2"));
    for (const QString &path : TallyoPictures::operators())
        SkinImageList2->addPicture(path);

    // Cards: slots 0-2 on the top row, 3-5 on the bottom row.
    for (int slot = 0; slot < 6; ++slot) {
        auto *card = new TCardSlot(slot, imglistCardback, this);
        FLayout.place(card, QRect(16 + 128 * (slot % 3), slot < 3 ? 16 : 280, kCardWidth,
                                  kCardHeight));
        connect(card->pnlSub, &TSkinPanel::clicked, this, &TFrame24::CardClick);
        connect(card->pnlSub, &TSkinPanel::resized, this, &TFrame24::pnlSub1Resize);
        pnlCard[size_t(slot)] = card;
    }

    // Operators: a picture in a white button, under an overlay that marks the chosen one.
    const struct {
        TSkinPanel *&button;
        TSkinImage *&image;
        TSkinPanel *&overlay;
        const char *buttonName;
        const char *imageName;
        const char *overlayName;
    } ops[] = {
        {pnlOpAdd0, imgOpAdd0, pnlGrayAdd, "pnlOpAdd0", "imgOpAdd0", "pnlGrayAdd"},
        {pnlOpSubs1, imgOpSubs1, pnlGraySubs, "pnlOpSubs1", "imgOpSubs1", "pnlGraySubs"},
        {pnlOpMult2, imgOpMult2, pnlGrayMult, "pnlOpMult2", "imgOpMult2", "pnlGrayMult"},
        {pnlOpDivi3, imgOpDive3, pnlGrayDivi, "pnlOpDivi3", "imgOpDive3", "pnlGrayDivi"},
    };
    int code = OpAdd;
    for (const auto &op : ops) {
        const size_t index = size_t(code - OpAdd);
        op.button = new TSkinPanel(this);
        op.button->setObjectName(QLatin1String(op.buttonName));
        op.button->setFillColor(TSkinPalette::White);
        op.button->setCornerRadius(TSkinMetrics::CornerRadius);
        op.button->setBorder(TSkinPalette::Line, 2);
        FLayout.place(op.button, QRect(16 + 96 * int(index), 176, kOpSide, kOpSide));
        op.image = new TSkinImage(op.button);
        op.image->setObjectName(QLatin1String(op.imageName));
        op.image->setFit(TSkinImage::TFit::Fit);
        op.image->setImageList(SkinImageList2);
        op.image->setImageIndex(int(index));
        op.overlay = new TSkinPanel(op.button);
        op.overlay->setObjectName(QLatin1String(op.overlayName));
        op.overlay->setFillColor(kOverlay);
        op.overlay->setFillDrawn(false);
        op.overlay->setCornerRadius(TSkinMetrics::CornerRadius);
        op.overlay->setTag(code);
        op.overlay->setAccessibleName(toQString(TCards::ch(code)));
        connect(op.overlay, &TSkinPanel::clicked, this, &TFrame24::pnlGrayAddClick);
        FOpButtons[index] = op.button;
        FOpImages[index] = op.image;
        FOpOverlays[index] = op.overlay;
        ++code;
    }

    // The bottom strip: the lines of the first two steps, the undo button and the message.
    SkinFMXPanel11 = new TSkinPanel(this);
    SkinFMXPanel11->setObjectName(QStringLiteral("SkinFMXPanel11"));
    SkinFMXPanel11->setFillColor(TSkinPalette::White);
    SkinFMXPanel11->setCornerRadius(TSkinMetrics::CornerRadius);
    FLayout.place(SkinFMXPanel11, QRect(16, 440, 369, 81));

    const auto stepLine = [this](const char *name, const QString &title, int top) {
        auto *line = new TMultiColorLabel(SkinFMXPanel11);
        line->setObjectName(QLatin1String(name));
        line->setFont(skinFont(24));
        line->setMinimumPixelSize(TSkinMetrics::SmallestStepPixelSize); // a long step shrinks
        line->addItem(title, TSkinPalette::Grey);
        line->addItem(QString(), TSkinPalette::Blue);
        FLayout.place(line, QRect(8, top, 268, 33)); // up to a small gap before the undo button
        return line;
    };
    lbExp1 = stepLine("lbExp1", QStringLiteral("第一步："), 4);
    lbExp2 = stepLine("lbExp2", QStringLiteral("第二步："), 44);

    imglistRegain = new TSkinImageList(this);
    imglistRegain->addPicture(QStringLiteral(":/pictures/icon-undo.svg"));
    pnlRegain = new TSkinPanel(SkinFMXPanel11);
    pnlRegain->setObjectName(QStringLiteral("pnlRegain"));
    pnlRegain->setFillDrawn(false);
    FLayout.place(pnlRegain, QRect(369 - kOpSide, 0, kOpSide, kOpSide));
    btnRegain = new TSkinButton(QStringLiteral("撤消"), pnlRegain);
    btnRegain->setObjectName(QStringLiteral("btnRegain"));
    btnRegain->setLook(TSkinButtonLook::solid(TSkinPalette::RoyalBlue, 18));
    btnRegain->setIconList(imglistRegain, 0);
    FLayout.place(btnRegain, QRect(0, 0, kOpSide, kOpSide));
    connect(btnRegain, &TSkinButton::clicked, this, &TFrame24::btnRegainClick);

    pnlMsg = new TSkinPanel(SkinFMXPanel11);
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    pnlMsg->setFillColor(TSkinPalette::White);
    pnlMsg->setCornerRadius(TSkinMetrics::CornerRadius);
    pnlMsg->setBorder(TSkinPalette::Red, 2);
    pnlMsg->setCaptionFont(skinFont(24));
    pnlMsg->setCaptionColor(TSkinPalette::Blue);
    FLayout.place(pnlMsg, QRect(0, 0, 369, 50));
    pnlMsg->hide();
    announceChanges(pnlMsg);

    TmrMsg = new TSkinTimer(2000, this);
    TmrMsg->setObjectName(QStringLiteral("TmrMsg"));
    connect(TmrMsg, &TSkinTimer::timeout, this, &TFrame24::TmrMsgTimer);
    TmrOK = new TSkinTimer(2000, this);
    TmrOK->setObjectName(QStringLiteral("TmrOK"));
    connect(TmrOK, &TSkinTimer::timeout, this, &TFrame24::TmrOKTimer);

    // Keys: 1-6 tap the card slots in slot order, + - * / the operators, Backspace the undo.
    auto *keys = new TKeyTaps(this);
    for (int slot = 0; slot < 6; ++slot)
        keys->bind(Qt::Key_1 + slot, pnlCard[size_t(slot)]->pnlSub);
    keys->bind(Qt::Key_Plus, pnlGrayAdd);
    keys->bind(Qt::Key_Minus, pnlGraySubs);
    keys->bind(Qt::Key_Asterisk, pnlGrayMult);
    keys->bind(Qt::Key_Slash, pnlGrayDivi);
    keys->bind(Qt::Key_Backspace, btnRegain);

    resize(kDesignSize);
}

void TFrame24::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FLayout.apply(size());
    for (size_t i = 0; i < FOpButtons.size(); ++i) {
        const QRect inner = FOpButtons[i]->rect();
        FOpImages[i]->setGeometry(inner.adjusted(inner.width() / 6, inner.height() / 6,
                                                 -inner.width() / 6, -inner.height() / 6));
        FOpOverlays[i]->setGeometry(inner);
    }
}

TCardPanel *TFrame24::findCardPanel(const std::string &name)
{
    const QString wanted = toQString(name);
    for (TCardSlot *card : pnlCard)
        if (card->objectName() == wanted && card->parentWidget() == this)
            return card;
    return nullptr;
}

namespace {
TRandomSource *gBoardRandom = nullptr;
} // namespace

void setBoardRandomSource(TRandomSource *source) { gBoardRandom = source; }

TRandomSource &TFrame24::random()
{
    if (FRandom)
        return *FRandom;
    return gBoardRandom ? *gBoardRandom : FClockRandom;
}

void TFrame24::newPlay()
{
    pnlRegain->show();
    FCards->deal(random());
    initPlay();
}

void TFrame24::initOp()
{
    for (TSkinPanel *overlay : FOpOverlays)
        overlay->setFillDrawn(false);
}

void TFrame24::showMsg(const QString &text)
{
    pnlMsg->setCaption(text);
    pnlMsg->show();
    pnlMsg->raise();
    TmrMsg->setEnabled(true);
}

void TFrame24::clearExp()
{
    lbExp1->item(1).setText(QString());
    lbExp2->item(1).setText(QString());
}

void TFrame24::initPlay()
{
    expText.clear();
    clearExp();
    FCards->setcardstate(CardStateClosed);
    for (int p = 1; p <= FCards->cardcount; ++p)
        FCards->getCard(FCards->dealtSlot(p)).setCardState(CardStateOpen);
    FCards->AbcCount = 0;
    FCards->ExpCount = 0;
    FCards->showall();
    pnlRegain->show();
    initOp();
}

void TFrame24::endStep(bool used)
{
    expText.clear();
    FCards->AbcCount = 0;
    for (int slot : {FCards->abc1position, FCards->abc2position}) {
        TAcard &card = FCards->getCard(slot);
        card.showCard();
        if (used)
            card.HindCard();
    }
    initOp();
}

void TFrame24::CardClick()
{
    auto *layer = qobject_cast<TSkinPanel *>(sender());
    if (!layer || !FCards)
        return;
    const int slot = layer->tag();
    TAcard &card = FCards->getCard(slot);

    if (card.CardSuit() > BlankFaceIndex || card.CardState() == CardStateClosed) {
        if (!FCards->canplay)
            showMsg(kHandOver);
        return;
    }
    if (card.CardState() == CardStatePicked) {
        // A picked card is released only while no operator is chosen.
        if (FCards->AbcCount < 2) {
            FCards->AbcCount = 0;
            card.showCard();
        }
        return;
    }

    switch (FCards->AbcCount) {
    case 0:
        FCards->abc1 = card.CardNumber();
        expText = QString::number(card.CardNumber());
        FCards->AbcCount = 1;
        FCards->abc1position = slot;
        card.GrayCard();
        return;
    case 1:
        showMsg(kTwoCards);
        return;
    default:
        break;
    }

    FCards->abc3 = card.CardNumber();
    expText += QString::number(card.CardNumber());
    FCards->abc2position = slot;
    const int r = FCards->tryit(FCards->abc1, FCards->abc2, FCards->abc3);
    if (r == InvalidStep) {
        showMsg(kNotWhole);
        endStep(false);
        return;
    }
    expText += QStringLiteral("＝") + QString::number(r);
    ++FCards->ExpCount;
    if (FCards->ExpCount == 1)
        putResult(lbExp1, FCards->tmp1position, r);
    else if (FCards->ExpCount == 2 && FCards->cardcount == 4)
        putResult(lbExp2, FCards->tmp2position, r);
    else
        chkResult(r);
}

// Shows a finished step in its line and its result on the next result card; the two
// operands are used up.
void TFrame24::putResult(TMultiColorLabel *line, int slot, int result)
{
    line->item(1).setText(expText);
    announce(line, line->text());
    TAcard &card = FCards->getCard(slot);
    card.setCardNumber(result);
    card.setCardSuit(BlankFaceIndex);
    card.setCardState(CardStateOpen);
    card.showCard();
    FCards->getCard(FCards->abc1position).HindCard();
    FCards->getCard(FCards->abc2position).HindCard();
    endStep(true);
}

void TFrame24::pnlGrayAddClick()
{
    auto *overlay = qobject_cast<TSkinPanel *>(sender());
    if (!overlay || !FCards)
        return;
    switch (FCards->AbcCount) {
    case 1:
        FCards->AbcCount = 2;
        FCards->abc2 = overlay->tag();
        expText += toQString(TCards::ch(overlay->tag()));
        overlay->setFillDrawn(true);
        break;
    case 2:
        // Only the chosen operator can be released; the others do nothing meanwhile.
        if (overlay->isFillDrawn()) {
            FCards->AbcCount = 1;
            expText.chop(1);
            overlay->setFillDrawn(false);
        }
        break;
    default:
        showMsg(kNumberFirst);
        break;
    }
}

void TFrame24::chkResult(int ical)
{
    const bool solved = TCards::chkright(ical);
    if (solved) {
        if (history24) {
            growCounter(history24->right);
            if (Play24Frame)
                Play24Frame->lbHistory->item(3).setText(QString::number(history24->right));
            growCounter(history24->seconds, history24->thisSeconds);
        }
        FCards->canplay = false;
    }

    FCards->setcardstate(CardStateClosed);
    FCards->showall();
    FCards->showGrayAll();
    initOp();
    pnlRegain->hide();

    if (!solved) {
        showMsg(kTryAgain);
        initPlay();
        return;
    }

    const int picture = random().uniform(5);
    if (Play24Frame) {
        Play24Frame->TimerTime->setEnabled(false);
        Play24Frame->imgOK->setImageIndex(picture);
    }
    if (FCards->playVoice && frmMain)
        frmMain->playVoice(QString::number(picture) + QStringLiteral(".mp3"));
    if (Play24Frame) {
        // The veil and the card around the picture are tapped away; they are named after it.
        const QString shown = Play24Frame->imgListOK->pictureName(picture);
        Play24Frame->pnlOK->setAccessibleName(shown);
        Play24Frame->pnlOKCard->setAccessibleName(shown);
        Play24Frame->pnlOK->show();
        Play24Frame->pnlOK->raise();
    }
    TmrOK->setEnabled(true);
    // Stored last: a refused write raises its error once the hand is finished, so the hand
    // cannot be played on and counted again.
    if (history24)
        saveHistory(history24->hisFile, "24", history24->count, history24->right,
                    history24->seconds);
}

void TFrame24::btnRegainClick()
{
    if (!FCards)
        return;
    FCards->stateClear();
    FCards->showall();
    initOp();
    clearExp();
    initPlay();
}

void TFrame24::TmrMsgTimer()
{
    TmrMsg->setEnabled(false);
    pnlMsg->hide();
}

void TFrame24::TmrOKTimer()
{
    TmrOK->setEnabled(false);
    if (Play24Frame)
        Play24Frame->pnlOK->hide();
}

// The number grows and shrinks with its card.
void TFrame24::pnlSub1Resize()
{
    if (auto *layer = qobject_cast<TSkinPanel *>(sender()))
        layer->setCaptionFont(numberFont(layer));
}
