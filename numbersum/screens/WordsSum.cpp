#include "WordsSum.h"

#include "ReviewPuzzle.h"
#include "TPinshu.h"
#include "TPinshuHint.h"
#include "TPuzzleInPlay.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>
#include <vector>

namespace {
QString targetAndCards(int target, const QString &cards)
{
    //: A number-sum puzzle: %1 is the number to make, %2 the cards to make it from.
    return QCoreApplication::translate("WordsSum", "目标%1：%2").arg(QString::number(target), cards);
}

QString cardList(const std::vector<int> &cards, const QString &separator)
{
    QStringList numbers;
    for (const int card : cards)
        numbers << QString::number(card);
    return numbers.join(separator);
}

// The cards as a screen reader says them, with a pause between two.
QString spokenPuzzle(int target, const std::vector<int> &cards)
{
    //: Between two cards of a puzzle read aloud: "2、3、1" in Chinese.
    return targetAndCards(target, cardList(cards, QCoreApplication::translate("WordsSum", "、")));
}
} // namespace

QString hintWords(const TSumHint &hint)
{
    switch (hint.kind) {
    case TSumHint::TKind::Push:
        //: Hint under the cards: tap the card with the number %1.
        return QCoreApplication::translate("WordsSum", "提示：点 %1").arg(hint.value);
    case TSumHint::TKind::Release:
        //: Hint under the cards: the pushed card %1 does not fit, tap it again to let it go.
        return QCoreApplication::translate("WordsSum", "提示：松开 %1 再试试").arg(hint.value);
    case TSumHint::TKind::None:
        break;
    }
    return {};
}

QString spokenPuzzleWords(const TPuzzleInPlay &play)
{
    if (play.cardCount() <= 0)
        return {};
    std::vector<int> cards;
    for (int position = 0; position < play.cardCount(); ++position)
        cards.push_back(play.card(position));
    return spokenPuzzle(play.target(), cards);
}

QString spokenAnswerWords(std::string_view line)
{
    QString spoken;
    for (const int number : answerNumbers(line)) {
        if (spoken.isEmpty()) {
            spoken = QString::number(number);
            continue;
        }
        //: An answer read aloud, one number added at a time: "2加8", then "2加8加3".
        spoken = QCoreApplication::translate("WordsSum", "%1加%2").arg(spoken, QString::number(number));
    }
    return spoken;
}

QString shownReviewPuzzleWords(std::string_view key)
{
    const std::optional<TReviewPuzzle> puzzle = readReviewKeySum(key);
    return puzzle ? targetAndCards(puzzle->target, cardList(puzzle->cards, QStringLiteral(" ")))
                  : QString();
}

QString spokenReviewPuzzleWords(std::string_view key)
{
    const std::optional<TReviewPuzzle> puzzle = readReviewKeySum(key);
    return puzzle ? spokenPuzzle(puzzle->target, puzzle->cards) : QString();
}
