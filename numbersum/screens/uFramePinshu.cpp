#include "uFramePinshu.h"

#include "DesignLayout.h"
#include "PracticeModes.h"
#include "TPinshuHint.h"
#include "TPuzzleInPlay.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "WordsSum.h"
#include "TextFit.h"

#include "TallyoPictures.h"
#include "EntryGuard.h"
#include "Hint.h"
#include "BoardGuide.h"
#include "HintRings.h"
#include "KeyTaps.h"
#include "SkinAnnounce.h"
#include "SkinButton.h"
#include "SkinFocus.h"
#include "SkinImage.h"
#include "SkinImageList.h"
#include "SkinPanel.h"
#include "SkinTheme.h"
#include "SkinTimer.h"

#include <QLabel>

namespace {
// The board is drawn on 367 x 584: a band of 105 for the target, the cards below it.
constexpr int kDesignWidth = 367;
constexpr int kDesignHeight = 584;
constexpr int kTopHeight = 105;
constexpr qreal kCardsDesignHeight = kDesignHeight - kTopHeight;

// The instruction keeps its design width but sits just under the band: at the band's own
// foot it would run into the digits of a target drawn at 60 pixels.
constexpr QRectF kHintRect(48, kTopHeight + 1, 273, 19.1);
constexpr int kHintPixelSize = 13;
constexpr QRectF kMaskRect(3, 24.8, 361, 381.8);
constexpr qreal kCardWidth = 92;
constexpr qreal kCardHeight = 142.8;
constexpr QPointF kCardPlaces[6] = {{19.4, 46.4}, {136.0, 46.4}, {257.8, 46.4},
                                    {19, 230.7},  {136, 230.7},  {258, 230.7}};
constexpr int kVerdictSize = 128;
constexpr int kRightPicture = 0;
constexpr int kWrongPicture = 1;
// The guide line sits in the free room under the cards.
constexpr QRectF kGuideRect(19, 420, 331, 44);
constexpr int kGuidePixelSize = 17;
} // namespace

TFramePinshu::TFramePinshu(TPuzzleInPlay &puzzle, QWidget *owner)
    : QWidget(owner), FPuzzle(puzzle)
{
    setObjectName(QStringLiteral("FramePinshu"));

    pnlTop = new TSkinPanel(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFillColor(TSkinPalette::White);

    pnlSum = new TSkinPanel(pnlTop);
    pnlSum->setObjectName(QStringLiteral("pnlSum"));
    pnlSum->setFillColor(TSkinPalette::White);
    pnlSum->setCaptionColor(TSkinPalette::Blue);
    pnlSum->setCaptionFont(skinFont(60, QFont::Bold));

    //: Under the target: what to do on this board.
    lbHint = new QLabel(tr("点选几个数，使和等于上面的数。"), this);
    lbHint->setObjectName(QStringLiteral("lbHint"));
    lbHint->setAlignment(Qt::AlignCenter);
    lbHint->setFont(skinFont(kHintPixelSize));
    QPalette hintColours = lbHint->palette();
    hintColours.setColor(QPalette::WindowText, TSkinPalette::SoftText);
    lbHint->setPalette(hintColours);

    pnlCards = new TSkinPanel(this);
    pnlCards->setObjectName(QStringLiteral("pnlCards"));
    pnlCards->setFillColor(TSkinPalette::White);
    // A ring stands a pixel further out than half its stroke: it frames the card from outside.
    FGuide = new TBoardGuide(pnlCards, THintRings::RingWidth / 2 + 1, kGuidePixelSize);
    pnlGuide = FGuide->panel();

    // The mask is made first so that, sent back, it lies behind the cards.
    pnlMask = new TSkinPanel(pnlCards);
    pnlMask->setObjectName(QStringLiteral("pnlMask"));
    pnlMask->setCornerRadius(TSkinMetrics::CornerRadius);
    pnlMask->setBorder(TSkinPalette::Bisque, 1);
    pnlMask->setFillColor(TSkinPalette::SilverVeil);
    pnlMask->setFillDrawn(false);

    imgListResult = new TSkinImageList(this);
    imgListResult->setObjectName(QStringLiteral("imgListResult"));
    for (const QString &path : TallyoPictures::verdicts())
        imgListResult->addPicture(path);
    //: The verdict's picture, a tick: the cards make the target.
    imgListResult->setPictureName(kRightPicture, tr("答对了"));
    //: The verdict's picture, a cross: the cards went past the target.
    imgListResult->setPictureName(kWrongPicture, tr("答错了"));
    imgResult = new TSkinImage(pnlMask);
    imgResult->setObjectName(QStringLiteral("imgResult"));
    imgResult->setFit(TSkinImage::TFit::Fit);
    imgResult->setImageList(imgListResult);
    imgResult->setImageIndex(-1);
    imgResult->setAttribute(Qt::WA_TransparentForMouseEvents); // taps go to the mask
    announceChanges(imgResult);

    card1_Material = new TSkinButtonMaterial(TSkinButtonLook::card(48), this);
    card1_Material->setObjectName(QStringLiteral("card1_Material"));
    TSkinButton **cards[] = {&card1, &card2, &card3, &card4, &card5, &card6};
    auto *cardKeys = new TSkinFocusGroup(this); // the cards are one tab stop; arrows move within
    for (int position = 0; position < 6; ++position) {
        auto *card = new TSkinButton(pnlCards);
        card->setObjectName(QStringLiteral("card%1").arg(position + 1));
        card->setTag(position);
        card->setAutoPush(true);
        card->setMaterial(card1_Material);
        connect(card, &TSkinButton::clicked, this, guarded([this, card] { card1Click(card); }));
        cardKeys->add(card);
        *cards[position] = card;
    }
    connect(card1, &TSkinButton::resized, this, &TFramePinshu::card1Resize);

    // Keys 1-6 tap the cards (the practice screen gives H to 提示).
    auto *keys = new TKeyTaps(this);
    for (int position = 0; position < 6; ++position)
        keys->bind(Qt::Key_1 + position, *cards[position]);

    TimerShowResult = new TSkinTimer(800, this);
    TimerShowResult->setObjectName(QStringLiteral("TimerShowResult"));
    connect(TimerShowResult, &TSkinTimer::timeout, this, &TFramePinshu::TimerShowResultTimer);

    connect(pnlMask, &TSkinPanel::clicked, this, guarded(this, &TFramePinshu::pnlMaskClick));
    connect(pnlCards, &TSkinPanel::resized, this, &TFramePinshu::layoutCards);

    resize(kDesignWidth, kDesignHeight);
}

void TFramePinshu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const qreal scaleX = width() / qreal(kDesignWidth);
    pnlTop->setGeometry(0, 0, width(), kTopHeight);
    pnlSum->setGeometry((width() - 200) / 2, kTopHeight - 6 - 69, 200, 69);
    placeScaled(lbHint, kHintRect, scaleX, 1.0);
    lbHint->setFont(fittingFont(lbHint->font(), lbHint->text(), lbHint->width(), kHintPixelSize));
    pnlCards->setGeometry(0, kTopHeight, width(), qMax(0, height() - kTopHeight));
    lbHint->raise();
}

void TFramePinshu::layoutCards()
{
    const qreal scaleX = pnlCards->width() / qreal(kDesignWidth);
    const qreal scaleY = pnlCards->height() / kCardsDesignHeight;
    placeScaled(pnlMask, kMaskRect, scaleX, scaleY);
    imgResult->setGeometry((pnlMask->width() - kVerdictSize) / 2,
                           (pnlMask->height() - kVerdictSize) / 2, kVerdictSize, kVerdictSize);
    TSkinButton *const cards[] = {card1, card2, card3, card4, card5, card6};
    for (int position = 0; position < 6; ++position) {
        const QRectF design(kCardPlaces[position], QSizeF(kCardWidth, kCardHeight));
        placeScaled(cards[position], design, scaleX, scaleY);
    }
    placeScaled(pnlGuide, kGuideRect, scaleX, scaleY);
    FGuide->place();
}

void TFramePinshu::newPlay()
{
    FGuide->clear();
    showPuzzle();
    // A screen arriving says its puzzle with its name (its arrival text).
    if (!insideArrivingScreen(this) && !insideChangingScreen(this))
        announce(this, spokenPuzzleWords(FPuzzle));
}

void TFramePinshu::showPuzzle()
{
    pnlSum->setCaption(QString::number(FPuzzle.target()));
    showCards();
    const bool open = FPuzzle.isOpen();
    pnlMask->setFillDrawn(!open);
    if (open)
        pnlMask->lower();
    else
        pnlMask->raise();
    const TSumVerdict verdict = FPuzzle.verdict();
    imgResult->setImageIndex(verdict == TSumVerdict::Right   ? kRightPicture
                             : verdict == TSumVerdict::Wrong ? kWrongPicture
                                                             : -1);
    TimerShowResult->setEnabled(verdict != TSumVerdict::None);
    nameMask();
    // A finished puzzle says what comes next; who finished it says it aloud.
    if (!open && verdict == TSumVerdict::None)
        showGuide(nextProblemWords(), false);
}

// Fewer than six cards leave the last ones blank and out of play.
void TFramePinshu::showCards()
{
    TSkinButton *const cards[] = {card1, card2, card3, card4, card5, card6};
    for (int position = 0; position < 6; ++position) {
        TSkinButton *card = cards[position];
        const bool inPlay = position < FPuzzle.cardCount();
        card->setText(inPlay ? QString::number(FPuzzle.card(position)) : QString());
        card->setEnabled(inPlay);
        card->setPushed(FPuzzle.isPushed(position));
    }
}

void TFramePinshu::card1Click(TSkinButton *card)
{
    const bool followed = FGuide->follow(card);
    TSumVerdict verdict = TSumVerdict::None;
    if (card->isPushed())
        verdict = FPuzzle.push(card->tag());
    else
        FPuzzle.release(card->tag());
    FGuide->tapPlayed(followed, false);
    showPuzzle();
    if (verdict == TSumVerdict::None) {
        // Each push and release is said with the running sum; a verdict speaks for itself.
        //: Read aloud at a tap: card %1 pushed, the pushed cards now add up to %2.
        const QString pushed = tr("已选 %1，一共%2");
        //: Read aloud at a tap: card %1 let go, the pushed cards now add up to %2.
        const QString released = tr("放回 %1，一共%2");
        announce(card, (card->isPushed() ? pushed : released)
                           .arg(FPuzzle.card(card->tag()))
                           .arg(FPuzzle.sum()));
        return;
    }
    if (FPuzzle.soundOn() && frmMain)
        frmMain->playVoice(verdict == TSumVerdict::Right ? QStringLiteral("OK.mp3")
                                                         : QStringLiteral("error.mp3"));
    if (verdict == TSumVerdict::Right)
        emit solved();
}

void TFramePinshu::TimerShowResultTimer()
{
    const bool solved = FPuzzle.verdict() == TSumVerdict::Right;
    const bool dealNext = FPuzzle.endVerdict();
    showPuzzle();
    if (solved)
        emit solveShown();
    // Said after the counters the solve shows.
    if (solved && !dealNext)
        announce(pnlGuide, guideText());
    if (dealNext)
        emit nextWanted();
}

void TFramePinshu::pnlMaskClick()
{
    if (!FPuzzle.isOpen())
        THint::showHint(this, puzzleOverWords(), 80, 100);
}

void TFramePinshu::showHint()
{
    const TSumHint hint = hintFor(FPuzzle);
    if (hint.kind == TSumHint::TKind::None)
        return;
    FPuzzle.countHint();
    TSkinButton *const cards[] = {card1, card2, card3, card4, card5, card6};
    const QString text = hintWords(hint);
    FGuide->showHint(text, text, {cards[hint.position]});
}

void TFramePinshu::showGuide(const QString &text, bool readAloud)
{
    FGuide->showWords(text, readAloud);
}

QString TFramePinshu::guideText() const { return FGuide->text(); }

// The mask is named after what it shows: the verdict, a finished puzzle, or the open board
// (then it only lies behind the cards).
void TFramePinshu::nameMask()
{
    QString name = imgListResult->pictureName(imgResult->imageIndex());
    if (name.isEmpty())
        name = FPuzzle.isOpen() ? lbHint->text() : puzzleOverWords();
    pnlMask->setAccessibleName(name);
}

QString TFramePinshu::puzzleOverWords()
{
    //: A tap on a finished puzzle: nothing more to do on it, deal a new one.
    return tr("本题已结束，请换牌!");
}

void TFramePinshu::card1Resize()
{
    card1_Material->setCaptionPixelSize(card1->width() / 2);
    pnlSum->setCaptionFont(skinFont(qBound(60, width() * 60 / 360, 90), QFont::Bold));
}
