/*
 * Draws a dimming veil over the whole parent with a white rounded card centred in it, holding
 * three wrapped labels and a row of buttons rebuilt by setButtons. showBox stores the navigator
 * and the answer handler, then shows the box through the navigator. A button tap runs answer(),
 * which records the caption, hides the box, schedules its deletion, returns to the screen beneath
 * and calls the handler once. A hide with no recorded answer drops the handler and frees the box.
 * While shown, the box watches its parent's resizes so it keeps covering it.
 */
#include "MessageBoxFrame.h"

#include "EntryGuard.h"
#include "FrameNavigator.h"
#include "SkinAccessible.h"
#include "SkinButton.h"
#include "SkinFocus.h"
#include "SkinScreens.h"
#include "SkinTheme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <utility>

namespace {
// The white rounded card in the middle of the box.
class TBoxCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 16, 16);
        painter.fillPath(shape, Qt::white);
    }
};

QLabel *boxLabel(QWidget *parent, int pixelSize, int weight, const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setFont(skinFont(pixelSize, weight));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setTextColor(label, color);
    return label;
}
} // namespace

TMessageBoxFrame::TMessageBoxFrame(QWidget *parent) : QWidget(parent), FCard(new TBoxCard(this))
{
    installSkinAccessibility();
    setObjectName(QStringLiteral("MessageBoxFrame"));
    setAttribute(Qt::WA_TranslucentBackground); // the screen beneath shows through the veil
    FTitle = boxLabel(FCard, 20, QFont::Bold, TSkinPalette::Text);
    FMessage = boxLabel(FCard, 17, QFont::Normal, TSkinPalette::Text);
    FDetail = boxLabel(FCard, 14, QFont::Normal, TSkinPalette::SoftText);
    FButtonRow = new QHBoxLayout;
    FButtonRow->setSpacing(12);

    auto *cardLayout = new QVBoxLayout(FCard);
    cardLayout->setContentsMargins(20, 20, 20, 18);
    cardLayout->setSpacing(10);
    cardLayout->addWidget(FTitle);
    cardLayout->addWidget(FMessage);
    cardLayout->addWidget(FDetail);
    cardLayout->addSpacing(8);
    cardLayout->addLayout(FButtonRow);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addStretch();
    outer->addWidget(FCard);
    outer->addStretch();
    // trimmed() only removes spaces at the ends, such as the one left by an empty detail; an empty
    // middle text still leaves two spaces.
    setArrivalText(this, [this] {
        return QStringList{title(), message(), detail()}.join(QLatin1Char(' ')).trimmed();
    });
    // The box starts hidden; showBox is what brings it up, through the navigator.
    hide();
}

void TMessageBoxFrame::setTitle(const QString &title)
{
    FTitle->setText(title);
}

QString TMessageBoxFrame::title() const
{
    return FTitle->text();
}

void TMessageBoxFrame::setMessage(const QString &message)
{
    FMessage->setText(message);
}

QString TMessageBoxFrame::message() const
{
    return FMessage->text();
}

void TMessageBoxFrame::setDetail(const QString &detail)
{
    FDetail->setText(detail);
    // An empty detail hides its label, so the card layout gives it neither height nor spacing.
    FDetail->setVisible(!detail.isEmpty());
}

QString TMessageBoxFrame::detail() const
{
    return FDetail->text();
}

void TMessageBoxFrame::setButtons(const QStringList &captions)
{
    // takeAt(0) returns null once the row is empty, which ends the loop. Deleting the old buttons
    // here makes a second call replace the row rather than add to it.
    while (QLayoutItem *item = FButtonRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    FButtons = captions;
    // The first button is the affirmative one and stands out; the others are calmer.
    for (int index = 0; index < captions.size(); ++index) {
        const QString caption = captions[index];
        auto *button = new TSkinButton(caption, FCard);
        button->setObjectName(QStringLiteral("btnBox%1").arg(index));
        button->setLook(TSkinButtonLook::solid(index == 0 ? TSkinPalette::Coral : TSkinPalette::RoyalBlue, 17));
        button->setMinimumHeight(42);
        // The caption is captured by value. answerIndex later finds it with indexOf, so two equal
        // captions both report the first one's place.
        connect(button, &TSkinButton::clicked, this, guarded([this, caption] { answer(caption); }));
        FButtonRow->addWidget(button);
        // The safe answer takes the focus: the last button, as the first is the affirmative one.
        setArrivalFocus(this, button);
    }
}

void TMessageBoxFrame::showBox(TFrameNavigator &navigator, TAnswerHandler onAnswer)
{
    FNavigator = &navigator;
    FOnAnswer = std::move(onAnswer);
    // An empty result marks the box as unanswered; hideEvent relies on this to tell a back-key
    // exit from a button tap.
    FModalResult.clear();
    navigator.showFrame(this);
}

void TMessageBoxFrame::answer(const QString &caption)
{
    // The result is set before hide(), so hideEvent sees an answer and leaves the handler alone.
    FModalResult = caption;
    {
        // The hide happens within this TScreenChange's lifetime, and the scope ends before
        // returning to the previous frame.
        const TScreenChange change(this);
        hide();
    }
    // Freed later, whatever the rest throws.
    deleteLater();
    if (FNavigator)
        FNavigator->returnFrame();
    // The handler is taken out before it is called, so it runs at most once. Hides that come
    // afterwards find no pending handler.
    const TAnswerHandler handler = std::exchange(FOnAnswer, nullptr);
    if (handler)
        handler(this);
}

void TMessageBoxFrame::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A box left without an answer (the back key) is never shown again: free it, unanswered.
    if (!event->spontaneous() && FOnAnswer && FModalResult.isEmpty()) {
        FOnAnswer = nullptr;
        deleteLater();
    }
}

void TMessageBoxFrame::fillParent()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

void TMessageBoxFrame::showEvent(QShowEvent *event)
{
    // The box keeps its own alignment: it covers whatever it was put into.
    if (parentWidget() != FWatchedParent) {
        if (FWatchedParent)
            FWatchedParent->removeEventFilter(this);
        FWatchedParent = parentWidget();
        if (FWatchedParent)
            FWatchedParent->installEventFilter(this);
    }
    fillParent();
    // raise() keeps the veil above its sibling widgets, so it covers the screen beneath.
    raise();
    QWidget::showEvent(event);
}

bool TMessageBoxFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FWatchedParent && event->type() == QEvent::Resize)
        fillParent();
    // The base result is passed on, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void TMessageBoxFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), TSkinPalette::BoxVeil);
}
