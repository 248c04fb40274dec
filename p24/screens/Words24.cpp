#include "Words24.h"

#include "ReviewHand24.h"
#include "SolutionSteps.h"
#include "UntPcards.h"

#include <QCoreApplication>

#include <optional>

namespace {
const char *const kContext = "Words24";

QString words(const char *text) { return QCoreApplication::translate(kContext, text); }

bool operatorCode(int code) { return code >= OpAdd && code <= OpDivide; }

const char *const kSuitSigns[] = {"\u2660", "\u2665", "\u2663", "\u2666"};
} // namespace

QString messageWords(TBoardMessage message)
{
    switch (message) {
    case TBoardMessage::None:
        break;
    case TBoardMessage::TwoCards:
        return QCoreApplication::translate("Words24", "不能连续点二张牌！");
    case TBoardMessage::NumberFirst:
        return QCoreApplication::translate("Words24", "先点数字！");
    case TBoardMessage::NotWhole:
        return QCoreApplication::translate("Words24", "计算结果只能是正整数！");
    case TBoardMessage::TryAgain:
        return QCoreApplication::translate("Words24", "再想想哦！");
    case TBoardMessage::HandOver:
        return QCoreApplication::translate("Words24", "本局已结束，请换牌再玩！");
    }
    return QString();
}

QString operatorSign(int code)
{
    static const char *const signs[] = {
        //: plus sign between two numbers
        QT_TRANSLATE_NOOP("Words24", "＋"),
        //: minus sign between two numbers
        QT_TRANSLATE_NOOP("Words24", "－"),
        //: times sign between two numbers
        QT_TRANSLATE_NOOP("Words24", "×"),
        //: division sign between two numbers
        QT_TRANSLATE_NOOP("Words24", "÷"),
    };
    return operatorCode(code) ? words(signs[code - OpAdd]) : QString();
}

QString operatorWord(int code)
{
    static const char *const names[] = {
        //: the operator + said aloud
        QT_TRANSLATE_NOOP("Words24", "加"),
        //: the operator − said aloud
        QT_TRANSLATE_NOOP("Words24", "减"),
        //: the operator × said aloud
        QT_TRANSLATE_NOOP("Words24", "乘"),
        //: the operator ÷ said aloud
        QT_TRANSLATE_NOOP("Words24", "除"),
    };
    return operatorCode(code) ? words(names[code - OpAdd]) : QString();
}

QString suitWord(int suit)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("Words24", "黑桃"),
        QT_TRANSLATE_NOOP("Words24", "红桃"),
        QT_TRANSLATE_NOOP("Words24", "梅花"),
        QT_TRANSLATE_NOOP("Words24", "方块"),
    };
    return suit >= 0 && suit < 4 ? words(names[suit]) : QString();
}

QString spokenSuitCard(int suit, const QString &number)
{
    //: a card said aloud: %1 the suit, %2 the number ("8 of diamonds")
    return QCoreApplication::translate("Words24", "%1%2", "suit and number").arg(suitWord(suit), number);
}

QString spokenList(const QStringList &items)
{
    //: between the cards of a hand said aloud
    return items.join(QCoreApplication::translate("Words24", "、"));
}

QString stepWords(const TStep24 &step)
{
    switch (step.stage) {
    case TStep24::TStage::Empty:
        break;
    case TStep24::TStage::First:
        return QString::number(step.first);
    case TStep24::TStage::Operator:
        //: a step being built: %1 the first number, %2 the sign ("3 +")
        return QCoreApplication::translate("Words24", "%1%2", "number and sign")
            .arg(QString::number(step.first), operatorSign(step.code));
    case TStep24::TStage::Done:
        //: a finished step: %1 first number, %2 sign, %3 second number, %4 result ("3 + 5 = 8")
        return QCoreApplication::translate("Words24", "%1%2%3＝%4")
            .arg(QString::number(step.first), operatorSign(step.code), QString::number(step.second),
                 QString::number(step.result));
    }
    return QString();
}

QString spokenStep(const TStep24 &step)
{
    if (step.stage != TStep24::TStage::Done)
        return stepWords(step);
    //: a step said aloud: %1 first number, %2 the operator word, %3 second number, %4 result
    return QCoreApplication::translate("Words24", "%1%2%3等于%4")
        .arg(QString::number(step.first), operatorWord(step.code), QString::number(step.second),
             QString::number(step.result));
}

QString stepLineTitle(int line)
{
    return line == 1 ? QCoreApplication::translate("Words24", "第一步：")
                     : QCoreApplication::translate("Words24", "第二步：");
}

QString spokenStepLine(int line, const TStep24 &step)
{
    //: %1 the step said aloud ("3 plus 5 equals 8")
    return (line == 1 ? QCoreApplication::translate("Words24", "第一步：%1")
                      : QCoreApplication::translate("Words24", "第二步：%1"))
        .arg(spokenStep(step));
}

namespace {
TStep24 hintStep(const THint24 &hint)
{
    return {TStep24::TStage::Done, hint.first, hint.code, hint.second, hint.result};
}

QString deadEndWords()
{
    return QCoreApplication::translate("Words24", "这样凑不成24，点撤消重来");
}

QString releaseWords(const QString &what)
{
    //: %1 a number or an operator the child picked and must tap again to let go
    return QCoreApplication::translate("Words24", "提示：先松开%1").arg(what);
}

QString stepHintWords(const QString &step)
{
    //: %1 the step to make next ("13 − 5 = 8")
    return QCoreApplication::translate("Words24", "提示：%1").arg(step);
}
} // namespace

QString hintWords(const THint24 &hint)
{
    switch (hint.kind) {
    case THintKind::Step:
        return stepHintWords(stepWords(hintStep(hint)));
    case THintKind::ReleaseOperator:
        return releaseWords(operatorSign(hint.code));
    case THintKind::ReleaseCard:
        return releaseWords(QString::number(hint.first));
    case THintKind::DeadEnd:
        return deadEndWords();
    case THintKind::None:
        break;
    }
    return QString();
}

QString spokenHintWords(const THint24 &hint)
{
    switch (hint.kind) {
    case THintKind::Step:
        return stepHintWords(spokenStep(hintStep(hint)));
    case THintKind::ReleaseOperator:
        return releaseWords(operatorWord(hint.code));
    default:
        return hintWords(hint);
    }
}

QString shownAnswer(const std::string &line)
{
    QString shown;
    for (const char c : line) {
        int code = 0;
        for (int op = OpAdd; op <= OpDivide; ++op)
            if (TCards::ch(op) == std::string(1, c))
                code = op;
        shown += code ? operatorSign(code) : QString(QLatin1Char(c));
    }
    return shown;
}

QString spokenAnswer(const std::string &line)
{
    const std::optional<std::vector<TStep24>> steps = solutionSteps(line);
    if (!steps)
        return shownAnswer(line);
    QStringList spoken;
    for (const TStep24 &step : *steps)
        spoken << spokenStep(step);
    //: between the steps of an answer said aloud
    return spoken.join(QCoreApplication::translate("Words24", "，"));
}

QString shownReviewHand24(std::string_view key)
{
    const std::optional<TReviewHand24> hand = readReviewKey24(key);
    QStringList shown;
    if (hand)
        for (const TDeckCard &card : hand->cards)
            // The cards show every rank as its number, 1 and 11 to 13 too.
            shown << QString::fromUtf8(kSuitSigns[card.suit]) + QString::number(card.rank);
    return shown.join(QLatin1Char(' '));
}

QString spokenReviewHand24(std::string_view key)
{
    const std::optional<TReviewHand24> hand = readReviewKey24(key);
    QStringList spoken;
    if (hand)
        for (const TDeckCard &card : hand->cards)
            spoken << spokenSuitCard(card.suit, QString::number(card.rank));
    return spokenList(spoken);
}
