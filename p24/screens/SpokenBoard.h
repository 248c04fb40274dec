#pragma once
// How the 24-point board is said to a screen reader: its cards, the hand dealt, a pick, an
// operator chosen, a step made and an undo. The board and its card slots word what they show
// with these; what they show (pictures, captions) stays theirs.

#include <QList>
#include <QString>

// A card as a slot shows it: the picture index (0-3 suit faces, 4 the blank face of a result,
// 5-9 backs, -1 none) and the number on it, empty while it is face down.
struct TShownCard {
    int picture = -1;
    QString number;
};

// A card in a sentence: suit and number ("黑桃5"), the number alone on a result card; empty for
// a card face down or empty.
QString spokenCard(const TShownCard &card);
// The name of a card's tap layer: suit and number ("黑桃 5"), the number alone on a result card,
// or the back; a card that cannot be picked says so, and so does a picked one.
QString cardLayerName(const TShownCard &card, bool available, bool picked);
// The dealt cards among `shown` (the slots in order): "黑桃5、方块3、红桃2、黑桃2".
QString spokenHand(const QList<TShownCard> &shown);
// A picked card as a pick is said: "已选 黑桃5".
QString spokenPick(const TShownCard &card);
// An operator chosen: its word, after the pick (`picked`) when a card is picked.
QString spokenOperatorChoice(const QString &picked, int code);
// Said after an undo.
QString spokenUndone();
