#pragma once
// The words of the 24-point game: what the engine hands over as data (a message, a step, a
// hint, an answer line, a review hand) written for the screen and said for a screen reader, in
// the language installed. Chinese is the source text.

#include "THandInPlay.h"
#include "THint24.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

// The message of a tap; empty for None.
QString messageWords(TBoardMessage message);

// The sign of operator `code` (1 to 4) as the board writes it: ＋ － × ÷; empty outside 1..4.
QString operatorSign(int code);
// The operator `code` said aloud: 加, 减, 乘 or 除; empty outside 1..4.
QString operatorWord(int code);
// The suit `suit` (0 to 3, card-picture order) said aloud: 黑桃, 红桃, 梅花 or 方块.
QString suitWord(int suit);
// A dealt card in a sentence, "黑桃5"; `number` as the card shows it.
QString spokenSuitCard(int suit, const QString &number);
// Cards said one after another: "黑桃5、方块3".
QString spokenList(const QStringList &items);

// A step as far as it is built: "3", "3＋", "3＋5＝8"; empty when nothing is built.
QString stepWords(const TStep24 &step);
// A finished step read aloud: "3加5等于8".
QString spokenStep(const TStep24 &step);
// The title of step line 1 or 2: "第一步：".
QString stepLineTitle(int line);
// A finished step of line 1 or 2 read aloud: "第一步：3加5等于8".
QString spokenStepLine(int line, const TStep24 &step);

// The hint in the guide line ("提示：13－5＝8", "提示：先松开×", the dead end), and read aloud.
QString hintWords(const THint24 &hint);
QString spokenHintWords(const THint24 &hint);

// A solver's answer line ("[(8+3)-5]*4") with the board's signs: "[(8＋3)－5]×4".
QString shownAnswer(const std::string &line);
// The same line said step by step: "8加3等于11，11减5等于6，6乘4等于24".
QString spokenAnswer(const std::string &line);

// A review key's hand as the cards show it, "♠5 ♥3 ♣2 ♦2", and as it is said,
// "黑桃5、红桃3、梅花2、方块2"; empty for a key that is not valid.
QString shownReviewHand24(std::string_view key);
QString spokenReviewHand24(std::string_view key);
