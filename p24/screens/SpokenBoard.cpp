#include "SpokenBoard.h"

#include "THandInPlay.h"
#include "UntPcards.h"

#include <QStringList>

namespace {
bool faceDown(const TShownCard &card)
{
    return card.picture >= FirstCardBackIndex || card.number.isEmpty();
}

bool suitFace(const TShownCard &card) { return card.picture >= 0 && card.picture < BlankFaceIndex; }

QString suitName(const TShownCard &card) { return QString::fromStdString(suitWord(card.picture)); }
} // namespace

QString cardBackWord() { return QStringLiteral("背面"); }

QString spokenCard(const TShownCard &card)
{
    if (faceDown(card))
        return QString();
    if (suitFace(card))
        return suitName(card) + card.number;
    return card.number;
}

QString cardLayerName(const TShownCard &card, bool available, bool picked)
{
    QString name;
    if (faceDown(card))
        name = cardBackWord();
    else if (suitFace(card))
        name = suitName(card) + QLatin1Char(' ') + card.number;
    else
        name = card.number;
    if (!available)
        name += QStringLiteral("，不可用");
    else if (picked)
        name += QStringLiteral("，已选");
    return name;
}

QString spokenHand(const QList<TShownCard> &shown)
{
    QStringList cards;
    for (const TShownCard &card : shown)
        if (suitFace(card) && !faceDown(card))
            cards << spokenCard(card);
    return cards.join(QStringLiteral("、"));
}

QString spokenPick(const TShownCard &card) { return QStringLiteral("已选 ") + spokenCard(card); }

QString spokenOperatorChoice(const QString &picked, int code)
{
    const QString word = QString::fromStdString(operatorWord(code));
    return picked.isEmpty() ? word : picked + QStringLiteral("，") + word;
}

QString spokenStep(const std::string &line) { return QString::fromStdString(spokenSigns(line)); }

QString spokenUndone() { return QStringLiteral("已撤消"); }
