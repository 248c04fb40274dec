#pragma once
// A 24-point hand in play without a window: dealt from scripted draws onto a fake board, with
// its own counters record, and played by taps written as text.

#include "FakeCardBoard.h"
#include "ScriptedRandom.h"
#include "THandInPlay.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

struct TDealtHand {
    // Deals `ranks` in order, each in the next suit so no card repeats. Face-down cards show
    // picture 6, the card back.
    TDealtHand(int cardcount, int maxCardNumber, const QList<int>& ranks)
    {
        cards.cardcount = cardcount;
        cards.maxCardNumber = maxCardNumber;
        cards.cardinit(board);
        cards.setCardBackIndex(6);
        std::vector<int> draws;
        int suit = 0;
        for (int rank : ranks)
            draws.push_back(suit++ % 4 * 13 + rank - 1);
        TScriptedRandom random(draws);
        hand.dealNewHand(random);
    }

    // Taps one after another: a slot digit taps that card, + - * / an operator, "u" undoes and
    // "L" locks the hand for the answers. Returns the answer to the last tap.
    TTapAnswer play(const QString& taps)
    {
        TTapAnswer answer;
        for (const QString& tap : taps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            answer = {};
            const int op = QStringLiteral("+-*/").indexOf(tap);
            if (tap == QLatin1String("u"))
                hand.undo();
            else if (tap == QLatin1String("L"))
                hand.lockForAnswers();
            else if (op >= 0)
                answer = hand.tapOperator(OpAdd + op);
            else
                answer = hand.tapCard(tap.toInt());
        }
        return answer;
    }

    // The cards in play as "slot:number", the picked one marked with "*".
    QString table() const
    {
        QStringList shown;
        for (const TCardInPlay& card : hand.cardsInPlay())
            shown << QStringLiteral("%1:%2%3")
                         .arg(card.slot)
                         .arg(card.number)
                         .arg(card.slot == hand.pickedSlot() ? QStringLiteral("*") : QString());
        return shown.join(QLatin1Char(' '));
    }

    THistory24 counters;
    TFakeCardBoard board;
    TCards cards;
    THandInPlay hand{counters, &cards};
};
