#include "CardSlot.h"

#include "SkinAccessible.h"
#include "SkinImage.h"
#include "SkinTheme.h"

#include <QFontMetricsF>

namespace {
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
    pnlSub->setFillColor(TSkinPalette::PickVeil);
    pnlSub->setFillDrawn(false);
    pnlSub->setCornerRadius(TSkinMetrics::CornerRadius);
    pnlSub->setCaptionColor(Qt::black);
    pnlSub->setCaptionAlignment(Qt::AlignCenter);
    pnlSub->setTag(slot);
    connect(pnlSub, &TSkinPanel::resized, this, &TCardSlot::pnlSubResize);
}

void TCardSlot::setPicture(int index)
{
    imgCard->setImageIndex(index);
    updateAccessibleName();
}

void TCardSlot::setCaption(const std::string &text)
{
    pnlSub->setCaption(QString::fromStdString(text));
    pnlSub->setCaptionFont(numberFont(pnlSub));
    updateAccessibleName();
}

void TCardSlot::setOverlay(bool drawn)
{
    pnlSub->setFillDrawn(drawn);
    updateAccessibleName();
}

void TCardSlot::setAvailable(bool available)
{
    FAvailable = available;
    updateAccessibleName();
}

TShownCard TCardSlot::shown() const { return {imgCard->imageIndex(), pnlSub->caption()}; }

// The number layer takes the taps, so it carries the card's name.
void TCardSlot::updateAccessibleName()
{
    pnlSub->setAccessibleName(cardLayerName(shown(), FAvailable, pnlSub->isFillDrawn()));
}

void TCardSlot::resizeEvent(QResizeEvent *event)
{
    TSkinPanel::resizeEvent(event);
    imgCard->setGeometry(rect());
    pnlSub->setGeometry(rect());
}

// The number grows and shrinks with its card.
void TCardSlot::pnlSubResize() { pnlSub->setCaptionFont(numberFont(pnlSub)); }
