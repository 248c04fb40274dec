// The words of the 24-point game, from the data the engine hands over and the board's cards:
// each in Chinese as the game has always said it, and in English.

#include "SpokenBoard.h"
#include "Words24.h"

#include "tests/support/PlayerTexts.h"

#include <QTest>

#include <functional>

namespace {
// One row of the table: words builds the text only when called, so it runs after the test has set
// the row's language; chinese and english are what it must return in each, and both are empty
// QStrings where nothing is to be said.
struct TWordsCase {
    const char *name;
    std::function<QString()> words;
    QString chinese;
    QString english;
};

// A finished step, for example done(13, OpSubtract, 5, 8) for 13 minus 5 giving 8; the Done stage
// marks it complete, unlike the Operator-stage step that holds only a first number and a sign.
TStep24 done(int first, int code, int second, int result)
{
    return {TStep24::TStage::Done, first, code, second, result};
}

const QList<TWordsCase> &cases()
{
    // Built once, on the first call, and shared by the data function and the test, which both
    // reach a case by its position; the QTest rows therefore carry only an index, not the lambdas.
    static const QList<TWordsCase> all{
        {"message", [] { return messageWords(TBoardMessage::TwoCards); },
         QStringLiteral("不能连续点二张牌！"), QStringLiteral("Tap a sign between two cards!")},
        {"no message", [] { return messageWords(TBoardMessage::None); }, QString(), QString()},
        {"step being built", [] { return stepWords({TStep24::TStage::Operator, 3, OpMultiply}); },
         QStringLiteral("3×"), QStringLiteral("3 ×")},
        {"step line", [] { return stepWords(done(13, OpSubtract, 5, 8)); },
         QStringLiteral("13－5＝8"), QStringLiteral("13 \u2212 5 = 8")},
        {"step line title", [] { return stepLineTitle(2); }, QStringLiteral("第二步："),
         QStringLiteral("Step 2: ")},
        {"step line said", [] { return spokenStepLine(1, done(8, OpDivide, 2, 4)); },
         QStringLiteral("第一步：8除2等于4"), QStringLiteral("Step 1: 8 divided by 2 equals 4")},
        {"hint", [] { return hintWords({THintKind::Step, 0, OpAdd, 1, 4, 4, 8}); },
         QStringLiteral("提示：4＋4＝8"), QStringLiteral("Hint: 4 + 4 = 8")},
        {"hint said", [] { return spokenHintWords({THintKind::Step, 0, OpMultiply, 1, 6, 4, 24}); },
         QStringLiteral("提示：6乘4等于24"), QStringLiteral("Hint: 6 times 4 equals 24")},
        {"release an operator", [] { return hintWords({THintKind::ReleaseOperator, -1, OpSubtract}); },
         QStringLiteral("提示：先松开－"), QStringLiteral("Hint: tap \u2212 again first")},
        {"release an operator, said",
         [] { return spokenHintWords({THintKind::ReleaseOperator, -1, OpMultiply}); },
         QStringLiteral("提示：先松开乘"), QStringLiteral("Hint: tap times again first")},
        {"release a card", [] { return spokenHintWords({THintKind::ReleaseCard, 4, 0, -1, 4}); },
         QStringLiteral("提示：先松开4"), QStringLiteral("Hint: tap 4 again first")},
        {"dead end", [] { return spokenHintWords({THintKind::DeadEnd}); },
         QStringLiteral("这样凑不成24，点撤消重来"),
         QStringLiteral("Can't make 24 this way. Tap Undo.")},
        {"answer line", [] { return shownAnswer("[(8+3)-5]*4"); }, QStringLiteral("[(8＋3)－5]×4"),
         QStringLiteral("[(8+3)\u22125]×4")},
        {"answer said", [] { return spokenAnswer("[12/(3/1)]*6"); },
         QStringLiteral("3除1等于3，12除3等于4，4乘6等于24"),
         QStringLiteral("3 divided by 1 equals 3, 12 divided by 3 equals 4, 4 times 6 equals 24")},
        {"not an answer line, said as shown", [] { return spokenAnswer("(8+3"); },
         QStringLiteral("(8＋3"), QStringLiteral("(8+3")},
        {"pick and operator said", [] { return spokenOperatorChoice(spokenPick({3, QStringLiteral("8")}), OpMultiply); },
         QStringLiteral("已选 方块8，乘"), QStringLiteral("Picked 8 of diamonds, times")},
        {"card to tap, picked", [] { return cardLayerName({0, QStringLiteral("5")}, true, true); },
         QStringLiteral("黑桃 5，已选"), QStringLiteral("5 of spades, picked")},
        {"review hand shown", [] { return shownReviewHand24("4/13:D13,C12,H11,S1"); },
         QStringLiteral("♦13 ♣12 ♥11 ♠1"), QStringLiteral("♦13 ♣12 ♥11 ♠1")},
        {"review hand said", [] { return spokenReviewHand24("4/13:S5,H3,C2,D2"); },
         QStringLiteral("黑桃5、红桃3、梅花2、方块2"),
         QStringLiteral("5 of spades, 3 of hearts, 2 of clubs, 2 of diamonds")},
        {"not a review hand", [] { return spokenReviewHand24("4/13:S1,H1,C1,D1"); }, QString(),
         QString()},
    };
    return all;
}
} // namespace

class tst_P24Words : public QObject {
    Q_OBJECT

private slots:
    void wordsInEachLanguage_data();
    void wordsInEachLanguage();
};

// Rows follow the order of cases(), so the index a row stores is the position of its case there.
void tst_P24Words::wordsInEachLanguage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("language");
    // Each case gives two rows, its name followed by "zh" or "en", so the twenty cases make forty
    // rows.
    for (int i = 0; i < cases().size(); ++i)
        for (const char *language : {"zh", "en"})
            QTest::addRow("%s, %s", cases()[i].name, language) << i << QString::fromLatin1(language);
}

void tst_P24Words::wordsInEachLanguage()
{
    QFETCH(int, index);
    QFETCH(QString, language);
    // The scope object lives to the end of the test function, so words() below is called while it
    // holds.
    const playertexts::TLanguageScope scope(language);
    const TWordsCase &words = cases()[index];
    // Only "zh" picks the Chinese text; every other language, which here can only be "en", is held
    // to the English one.
    QCOMPARE(words.words(), language == QLatin1String("zh") ? words.chinese : words.english);
}

QTEST_MAIN(tst_P24Words)
#include "tst_p24words.moc"
