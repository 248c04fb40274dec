/*
 * Builds and runs the 24-point board widget. The constructor places every child on a 400 by 545
 * design grid through FLayout, connects all six card slots to one click handler and all four
 * operator overlays to another, and binds keys to the same controls. Each tap goes to the hand in
 * play, which returns a TTapAnswer; showAnswer redraws through drawHand, reads out the step just
 * made or the step just missed, shows a timed message and emits solved on a solved verdict. FGuide
 * is asked before each tap whether that tap follows the current hint, and is told afterwards
 * whether the tap had an answer. Every tap handler and text checks hasCards first, so a board with
 * no hand, or a hand without cards, ignores taps.
 */
#include "uFrame24.h"

#include "SpokenBoard.h"
#include "THint24.h"
#include "UntPcards.h"
#include "Words24.h"

#include "TallyoPictures.h"
#include "EntryGuard.h"
#include "BoardGuide.h"
#include "HintRings.h"
#include "KeyTaps.h"
#include "MultiColorLabel.h"
#include "SkinAnnounce.h"
#include "SkinButton.h"
#include "SkinFocus.h"
#include "SkinImage.h"
#include "SkinImageList.h"
#include "SkinTheme.h"
#include "SkinTimer.h"


namespace {
// From the top: the top row of cards, the operators, the guide line, the bottom row, the strip
// of the step lines.
constexpr QSize kDesignSize(400, 545);
// Cards sit on a 128-pixel pitch, 113 wide with a 15-pixel gap, three to a row from x = 16, so the
// third card ends at 16 + 256 + 113 = 385.
constexpr int kCardWidth = 113;
constexpr int kCardHeight = 137;
// Operators are 81-pixel squares on a 96-pixel pitch from x = 16; the fourth ends at 16 + 288 + 81
// = 385, level with the card rows.
constexpr int kOpSide = 81;
constexpr int kOpTop = 168;
// The guide spans the same 369 pixels and sits between the operators' bottom edge at 168 + 81 =
// 249 and the bottom row at 296.
constexpr QRect kGuideRect(16, 255, 369, 35);
constexpr int kBottomRowTop = 296;
// The bottom row ends at 296 + 137 = 433; the 81-pixel strip starting at 448 ends at 529, 16
// pixels short of the 545 design height.
constexpr int kStripTop = 448;
constexpr int kStepPixelSize = 24;
constexpr int kGuidePixelSize = 17;
constexpr int kMsgPixelSize = 24;

QString toQString(const std::string &text) { return QString::fromStdString(text); }

} // namespace

TFrame24::TFrame24(QWidget *owner)
    : QWidget(owner), FLayout(kDesignSize)
{
    setObjectName(QStringLiteral("Frame24"));
    // A ring's stroke is centred on its control's edge.
    FGuide = new TBoardGuide(this, THintRings::RingWidth / 2, kGuidePixelSize);

    imglistCardback = new TSkinImageList(this);
    imglistCardback->setObjectName(QStringLiteral("imglistCardback"));
    for (const QString &path : TallyoPictures::cards())
        imglistCardback->addPicture(path);
    const QStringList backNames = TallyoPictures::cardBackNames();
    // Names are set only from FirstCardBackIndex onward, and back − FirstCardBackIndex indexes
    // backNames; value() returns an empty QString past the end of the list instead of failing.
    for (int back = FirstCardBackIndex; back < imglistCardback->count(); ++back)
        //: %1 the name of a card back's picture
        imglistCardback->setPictureName(back, tr("背面：%1").arg(backNames.value(back - FirstCardBackIndex)));
    SkinImageList2 = new TSkinImageList(this);
    SkinImageList2->setObjectName(QStringLiteral("SkinImageList2"));
    for (const QString &path : TallyoPictures::operators())
        SkinImageList2->addPicture(path);

    // Cards: slots 0-2 on the top row, 3-5 on the bottom row. The cards are one tab stop, and
    // so are the operators: arrows move within each.
    auto *cardKeys = new TSkinFocusGroup(this);
    auto *operatorKeys = new TSkinFocusGroup(this);
    // Slot n goes to column n % 3 and to the top row when n < 3: slot 4 lands at x = 16 + 128 =
    // 144 on the bottom row at y = 296.
    for (int slot = 0; slot < 6; ++slot) {
        auto *card = new TCardSlot(slot, imglistCardback, this);
        FLayout.place(card, QRect(16 + 128 * (slot % 3), slot < 3 ? 16 : kBottomRowTop, kCardWidth,
                                  kCardHeight));
        // Clicks are taken on the slot's pnlSub, not on the slot itself; CardClick reads the slot
        // number from that panel's tag and hands its parent, the slot, to the guide.
        connect(card->pnlSub, &TSkinPanel::clicked, this, guarded(this, &TFrame24::CardClick));
        cardKeys->add(card->pnlSub);
        pnlCard[size_t(slot)] = card;
    }

    // Operators: a picture in a white button, under an overlay that marks the chosen one.
    const struct {
        // References to the members, so the loop below assigns pnlOpAdd0, imgOpAdd0, pnlGrayAdd
        // and the rest in place.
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
    // code counts up from OpAdd in table order, so index = code − OpAdd runs 0 to 3. It is both
    // the picture index in SkinImageList2 and the position in the FOp arrays, while the overlay's
    // tag keeps the code itself, which is what tapOperator and initOp compare.
    int code = OpAdd;
    for (const auto &op : ops) {
        const size_t index = size_t(code - OpAdd);
        op.button = new TSkinPanel(this);
        op.button->setObjectName(QLatin1String(op.buttonName));
        op.button->setFillColor(TSkinPalette::White);
        op.button->setCornerRadius(TSkinMetrics::CornerRadius);
        op.button->setBorder(TSkinPalette::Line, 2);
        FLayout.place(op.button, QRect(16 + 96 * int(index), kOpTop, kOpSide, kOpSide));
        op.image = new TSkinImage(op.button);
        op.image->setObjectName(QLatin1String(op.imageName));
        op.image->setFit(TSkinImage::TFit::Fit);
        op.image->setImageList(SkinImageList2);
        op.image->setImageIndex(int(index));
        // The overlay is a child of the button and covers all of it (resizeEvent sets this), so it
        // is the overlay that takes the click and the focus; its veil stays undrawn until initOp
        // lights the chosen operator.
        op.overlay = new TSkinPanel(op.button);
        op.overlay->setObjectName(QLatin1String(op.overlayName));
        op.overlay->setFillColor(TSkinPalette::PickVeil);
        op.overlay->setFillDrawn(false);
        op.overlay->setCornerRadius(TSkinMetrics::CornerRadius);
        op.overlay->setTag(code);
        op.overlay->setAccessibleName(operatorWord(code));
        // All four overlays share one slot, which tells them apart through sender() and the tag.
        connect(op.overlay, &TSkinPanel::clicked, this, guarded(this, &TFrame24::pnlGrayAddClick));
        operatorKeys->add(op.overlay);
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
    FLayout.place(SkinFMXPanel11, QRect(16, kStripTop, 369, 81));

    // Each step line holds two items: item 0 is the grey title, and item 1 is the blue step text
    // that drawHand replaces.
    const auto stepLine = [this](const char *name, int lineNumber, int top) {
        auto *line = new TMultiColorLabel(SkinFMXPanel11);
        line->setObjectName(QLatin1String(name));
        line->setFont(skinFont(kStepPixelSize));
        line->setMinimumPixelSize(TSkinMetrics::SmallestStepPixelSize); // a long step shrinks
        line->addItem(stepLineTitle(lineNumber), TSkinPalette::Grey);
        line->addItem(QString(), TSkinPalette::Blue);
        FLayout.place(line, QRect(8, top, 268, 33)); // up to a small gap before the undo button
        return line;
    };
    lbExp1 = stepLine("lbExp1", 1, 4);
    lbExp2 = stepLine("lbExp2", 2, 44);

    imglistRegain = new TSkinImageList(this);
    imglistRegain->addPicture(QStringLiteral(":/pictures/icon-undo.svg"));
    pnlRegain = new TSkinPanel(SkinFMXPanel11);
    pnlRegain->setObjectName(QStringLiteral("pnlRegain"));
    pnlRegain->setFillDrawn(false);
    // The undo button sits at the strip's right end, x = 369 − 81 = 288; the 268-wide step lines
    // starting at 8 end at 276, 12 pixels before it.
    FLayout.place(pnlRegain, QRect(369 - kOpSide, 0, kOpSide, kOpSide));
    btnRegain = new TSkinButton(tr("撤消"), pnlRegain);
    btnRegain->setObjectName(QStringLiteral("btnRegain"));
    btnRegain->setLook(TSkinButtonLook::solid(TSkinPalette::RoyalBlue, 18));
    btnRegain->setIconList(imglistRegain, 0);
    FLayout.place(btnRegain, QRect(0, 0, kOpSide, kOpSide));
    connect(btnRegain, &TSkinButton::clicked, this, guarded(this, &TFrame24::btnRegainClick));

    pnlGuide = FGuide->panel();
    FLayout.place(pnlGuide, kGuideRect);

    pnlMsg = new TSkinPanel(SkinFMXPanel11);
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    pnlMsg->setFillColor(TSkinPalette::White);
    pnlMsg->setCornerRadius(TSkinMetrics::CornerRadius);
    pnlMsg->setBorder(TSkinPalette::Red, 2);
    pnlMsg->setCaptionFont(skinFont(kMsgPixelSize));
    pnlMsg->setCaptionColor(TSkinPalette::Blue);
    // The message covers the top 50 pixels of the strip, over the first step line, and starts
    // hidden; showMsg raises it above the step lines.
    FLayout.place(pnlMsg, QRect(0, 0, 369, 50));
    pnlMsg->hide();
    announceChanges(pnlMsg);

    // 2000 ms: showMsg enables the timer, and TmrMsgTimer disables it again as it hides the
    // message, so the timer fires once per message.
    TmrMsg = new TSkinTimer(2000, this);
    TmrMsg->setObjectName(QStringLiteral("TmrMsg"));
    connect(TmrMsg, &TSkinTimer::timeout, this, &TFrame24::TmrMsgTimer);

    // Keys: 1-6 tap the card slots in slot order, + - * / the operators, Backspace the undo
    // (the practice screen gives H to 提示).
    auto *keys = new TKeyTaps(this);
    // Qt's digit key codes are consecutive, so the keys 1 to 6 map to slots 0 to 5.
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
    // FLayout scales each placed rectangle from the design size to the current size; the operator
    // images and overlays are then sized from their buttons' scaled rectangles rather than by the
    // layout.
    FLayout.apply(size());
    for (size_t i = 0; i < FOpButtons.size(); ++i) {
        // The picture is inset by a sixth on every side: an 81-pixel button gives 81 / 6 = 13
        // pixels on each side, leaving a 55-pixel picture.
        const QRect inner = FOpButtons[i]->rect();
        FOpImages[i]->setGeometry(inner.adjusted(inner.width() / 6, inner.height() / 6,
                                                 -inner.width() / 6, -inner.height() / 6));
        FOpOverlays[i]->setGeometry(inner);
    }
    // The step lines are fitted again because their width has just changed, and the guide is
    // placed only after the layout has moved its panel.
    fitStepLines();
    FGuide->place();
}

TCardPanel *TFrame24::findCardPanel(const std::string &name)
{
    const QString wanted = toQString(name);
    // Matches on object name, and only among slots still parented to this board; nullptr when none
    // matches.
    for (TCardSlot *card : pnlCard)
        if (card->objectName() == wanted && card->parentWidget() == this)
            return card;
    return nullptr;
}

namespace {
// Shared by every board without a source of its own; set through setBoardRandomSource and not
// owned here.
TRandomSource *gBoardRandom = nullptr;
} // namespace

void setBoardRandomSource(TRandomSource *source) { gBoardRandom = source; }

// Order of precedence: the board's own source, then the shared one, then the board's clock
// generator.
TRandomSource &TFrame24::random()
{
    if (FRandom)
        return *FRandom;
    return gBoardRandom ? *gBoardRandom : FClockRandom;
}

// False both when no hand is attached and when the hand's cards() is null.
bool TFrame24::hasCards() const { return FHand && FHand->cards(); }

// Counted as dealt, dealt and put on the table.
void TFrame24::newPlay()
{
    // newPlay and replay dereference FHand without checking it, so setHand must have been called
    // first.
    FHand->dealNewHand(random());
    showDealtHand();
}

bool TFrame24::replay(std::string_view key)
{
    // A key the hand rejects leaves the board as it was: nothing is cleared or redrawn.
    if (!FHand->dealGivenHand(key))
        return false;
    showDealtHand();
    return true;
}

void TFrame24::showDealtHand()
{
    // Each deal clears the guide, so a hint or guide text from the previous hand does not carry
    // over.
    FGuide->clear();
    drawHand();
    // A screen arriving says its cards with its name (its arrival text).
    if (!insideArrivingScreen(this) && !insideChangingScreen(this))
        announce(this, handText());
}

void TFrame24::initOp()
{
    const int chosen = FHand ? FHand->chosenOperator() : 0;
    for (TSkinPanel *overlay : FOpOverlays)
        overlay->setFillDrawn(overlay->tag() == chosen);
}

void TFrame24::drawHand()
{
    initOp();
    // Without cards both texts are emptied, leaving the titles on their own.
    lbExp1->item(1).setText(hasCards() ? stepWords(FHand->stepLine(1)) : QString());
    lbExp2->item(1).setText(hasCards() ? stepWords(FHand->stepLine(2)) : QString());
    fitStepLines();
    pnlRegain->setVisible(hasCards() && FHand->undoAvailable());
}

QString TFrame24::stepText() const { return hasCards() ? stepWords(FHand->stepText()) : QString(); }

QString TFrame24::handText() const
{
    if (!hasCards())
        return QString();
    QList<TShownCard> cards;
    for (const TCardSlot *card : pnlCard)
        cards << card->shown();
    return spokenHand(cards);
}

// Both step lines share one size: the size at which the longer of the two fits.
void TFrame24::fitStepLines()
{
    // Both lines go back to the full size first, so that the sizes read next are the ones each
    // line shrinks to now rather than sizes left over from an earlier fit.
    const QFont full = skinFont(kStepPixelSize);
    lbExp1->setFont(full);
    lbExp2->setFont(full);
    const int fitting = qMin(lbExp1->shownFont(0).pixelSize(), lbExp2->shownFont(0).pixelSize());
    if (fitting < kStepPixelSize) {
        lbExp1->setFont(skinFont(fitting));
        lbExp2->setFont(skinFont(fitting));
    }
}

void TFrame24::showMsg(const QString &text)
{
    pnlMsg->setCaption(text);
    pnlMsg->show();
    pnlMsg->raise();
    TmrMsg->setEnabled(true);
}

// Draws the hand after a tap, says the tap's message and, when the hand is solved, reports it.
void TFrame24::showAnswer(const TTapAnswer &answer)
{
    drawHand();
    if (answer.verdict == TTapVerdict::StepDone) {
        const int done = FHand->cards()->ExpCount == 1 ? 1 : 2;
        announce(done == 1 ? lbExp1 : lbExp2, spokenStepLine(done, FHand->stepLine(done)));
    }
    // The missed step is read before the word to try again, as the dealt hand is back.
    if (answer.verdict == TTapVerdict::WrongResult)
        announce(this, spokenStep(FHand->lastStep()));
    // The message shows for any verdict that carries one, and it comes before solved is emitted.
    if (answer.message != TBoardMessage::None)
        showMsg(messageWords(answer.message));
    // Emitted last, after the redraw, so whoever receives the signal finds the board drawn as the
    // hand ended.
    if (answer.verdict == TTapVerdict::Solved)
        emit solved();
}

void TFrame24::CardClick()
{
    auto *layer = qobject_cast<TSkinPanel *>(sender());
    if (!layer || !hasCards())
        return;
    // follow is asked before the tap changes the hand, so the tap is judged against the hint in
    // force; tapPlayed then learns whether the answer differs from a default TTapAnswer.
    const bool followed = FGuide->follow(layer->parentWidget());
    const TTapAnswer answer = FHand->tapCard(layer->tag());
    FGuide->tapPlayed(followed, answer != TTapAnswer{});
    showAnswer(answer);
    // A default answer gives showAnswer nothing to say, so when the tap leaves this slot picked,
    // the pick is read aloud here.
    if (answer == TTapAnswer{} && FHand->pickedSlot() == layer->tag())
        announce(this, pickedText());
}

// The picked card, as it is said on a pick: "已选 黑桃5"; empty when none is picked.
QString TFrame24::pickedText() const
{
    const int slot = FHand->pickedSlot();
    // A negative slot means nothing is picked; a slot past the six cards gives an empty text too.
    if (slot < 0 || slot >= int(pnlCard.size()))
        return QString();
    return spokenPick(pnlCard[size_t(slot)]->shown());
}

void TFrame24::pnlGrayAddClick()
{
    auto *overlay = qobject_cast<TSkinPanel *>(sender());
    if (!overlay || !hasCards())
        return;
    const bool followed = FGuide->follow(overlay->parentWidget());
    const TTapAnswer answer = FHand->tapOperator(overlay->tag());
    FGuide->tapPlayed(followed, answer != TTapAnswer{});
    showAnswer(answer);
    // As in CardClick: when an operator is chosen with no other answer, the choice is read
    // together with the picked card's text.
    if (answer == TTapAnswer{} && FHand->chosenOperator() == overlay->tag())
        announce(this, spokenOperatorChoice(pickedText(), overlay->tag()));
}

void TFrame24::btnRegainClick()
{
    if (!hasCards())
        return;
    // The guide still learns whether the undo was the tap it had ringed; false stands where the
    // other taps pass whether they got an answer.
    FGuide->tapPlayed(FGuide->follow(pnlRegain), false);
    FHand->undo();
    drawHand();
    announce(btnRegain, spokenUndone());
}

QString TFrame24::guideText() const { return FGuide->text(); }

void TFrame24::showGuide(const QString &text, bool readAloud)
{
    FGuide->showWords(text, readAloud);
}

void TFrame24::showHint()
{
    if (!hasCards())
        return;
    // A None hint does nothing at all: it is not counted and the guide is left as it was. Every
    // other kind is counted before its rings are chosen.
    const THint24 hint = hintFor(*FHand);
    if (hint.kind == THintKind::None)
        return;
    FHand->countHint();
    QList<QWidget *> taps;
    switch (hint.kind) {
    case THintKind::DeadEnd:
        taps << pnlRegain;
        break;
    case THintKind::ReleaseOperator:
        // hint.code − OpAdd gives the operator's position 0 to 3, the same index the constructor
        // used for FOpButtons.
        taps << FOpButtons[size_t(hint.code - OpAdd)];
        break;
    case THintKind::ReleaseCard:
        taps << pnlCard[size_t(hint.firstSlot)];
        break;
    case THintKind::Step:
        // Only the taps still to make: the picked card and the chosen operator are kept.
        if (FHand->pickedSlot() != hint.firstSlot)
            taps << pnlCard[size_t(hint.firstSlot)];
        if (FHand->chosenOperator() != hint.code)
            taps << FOpButtons[size_t(hint.code - OpAdd)];
        // The second card is always ringed. Example: with firstSlot already picked and a different
        // operator chosen, the rings go on the hint's operator button and on the secondSlot card.
        taps << pnlCard[size_t(hint.secondSlot)];
        break;
    case THintKind::None:
        break;
    }
    // Rings go on the buttons, the card slots and the undo panel, not on the overlays and
    // sub-panels that take the clicks.
    FGuide->showHint(hintWords(hint), spokenHintWords(hint), taps);
}

void TFrame24::TmrMsgTimer()
{
    // The timer is turned off before the message is hidden, so it fires only once until showMsg
    // enables it again.
    TmrMsg->setEnabled(false);
    pnlMsg->hide();
}
