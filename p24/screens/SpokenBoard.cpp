#include "SpokenBoard.h"

#include "UntPcards.h"
#include "Words24.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
bool faceDown(const TShownCard &card)
{
    return card.picture >= FirstCardBackIndex || card.number.isEmpty();
}

bool suitFace(const TShownCard &card) { return card.picture >= 0 && card.picture < BlankFaceIndex; }

//: the name of a card lying face down
QString cardBackWord() { return QCoreApplication::translate("SpokenBoard", "背面"); }
} // namespace


QString spokenCard(const TShownCard &card)
{
    if (faceDown(card))
        return QString();
    if (suitFace(card))
        return spokenSuitCard(card.picture, card.number);
    return card.number;
}

QString cardLayerName(const TShownCard &card, bool available, bool picked)
{
    QString name;
    if (faceDown(card))
        name = cardBackWord();
    else if (suitFace(card))
        //: a card to tap: %1 the suit, %2 the number ("5 of spades")
        name = QCoreApplication::translate("SpokenBoard", "%1 %2").arg(suitWord(card.picture), card.number);
    else
        name = card.number;
    if (!available)
        //: a card that cannot be tapped now: %1 the card
        return QCoreApplication::translate("SpokenBoard", "%1，不可用").arg(name);
    if (picked)
        //: the card picked as the step's first number: %1 the card
        return QCoreApplication::translate("SpokenBoard", "%1，已选").arg(name);
    return name;
}

QString spokenHand(const QList<TShownCard> &shown)
{
    QStringList cards;
    for (const TShownCard &card : shown)
        if (suitFace(card) && !faceDown(card))
            cards << spokenCard(card);
    return spokenList(cards);
}

QString spokenPick(const TShownCard &card)
{
    //: said when a card is picked: %1 the card ("Picked 8 of diamonds")
    return QCoreApplication::translate("SpokenBoard", "已选 %1").arg(spokenCard(card));
}

QString spokenOperatorChoice(const QString &picked, int code)
{
    const QString word = operatorWord(code);
    //: an operator chosen after a pick: %1 the pick said ("Picked 8 of diamonds"), %2 the operator
    return picked.isEmpty() ? word : QCoreApplication::translate("SpokenBoard", "%1，%2").arg(picked, word);
}

QString spokenUndone() { return QCoreApplication::translate("SpokenBoard", "已撤消"); }
