// The 24-point hint without a window: the next step from where the player stands, the dead
// end, the preference for the picked card and chosen operator, the rules of the mode; and,
// over every solvable four-card hand of every mode, agreement with the solver.

#include "DealtHand.h"
#include "THint24.h"

#include <QTest>

#include <set>
#include <string>
#include <vector>

namespace {

// The rules of a mode, for the solver and the step rule, with no board.
struct Rules {
    explicit Rules(int maxCardNumber) { cards.maxCardNumber = maxCardNumber; }

    bool canMake24(const std::vector<int> &values)
    {
        cards.CardTempNum = {};
        for (std::size_t i = 0; i < values.size(); ++i)
            cards.CardTempNum[i + 1] = values[i];
        return cards.chkCanP24(int(values.size()));
    }

    // The first steps of the answer lines of a four-card hand: every "(x s y)" they hold, a sum
    // or product also with its numbers swapped (the same step on the same two cards).
    std::set<std::string> firstSteps(const std::vector<int> &values)
    {
        canMake24(values);
        std::vector<std::string> lines;
        cards.showresult(4, lines);
        std::set<std::string> steps;
        for (const std::string &line : lines)
            for (std::size_t open = line.find('('); open != std::string::npos;
                 open = line.find('(', open + 1)) {
                const std::size_t close = line.find(')', open);
                const std::string step = line.substr(open + 1, close - open - 1);
                const std::size_t digits = step.find_first_not_of("0123456789");
                if (digits == 0 || step.find_first_of("([") != std::string::npos)
                    continue; // "(" that opens more than one step
                const std::string x = step.substr(0, digits);
                const std::string sign = step.substr(digits, 3); // one UTF-8 sign
                const std::string y = step.substr(digits + 3);
                steps.insert(step);
                if (sign == "＋" || sign == "×")
                    steps.insert(y + sign + x);
            }
        return steps;
    }

    TCards cards;
};

std::vector<TCardInPlay> open(const std::vector<int> &values)
{
    std::vector<TCardInPlay> cards;
    for (std::size_t i = 0; i < values.size(); ++i)
        cards.push_back({int(i), values[i]});
    return cards;
}

std::string stepOf(const THint24 &hint)
{
    return std::to_string(hint.first) + TCards::ch(hint.code) + std::to_string(hint.second);
}

} // namespace

class TestP24Hint : public QObject {
    Q_OBJECT

private slots:
    void hintStartsWhereThePlayerStands_data();
    void hintStartsWhereThePlayerStands();
    void hintIsReadAloudInWords();
    void nothingToHintWithoutAHandInPlay();
    void hintsAreCountedAndClearedWithTheCounters();
    void everySolvableHandGetsAFirstStepOfAnAnswerAndEveryNextStateIsJudgedRight();
};

void TestP24Hint::hintStartsWhereThePlayerStands_data()
{
    QTest::addColumn<int>("cardcount");
    QTest::addColumn<int>("maxCard");
    QTest::addColumn<QList<int>>("ranks");
    QTest::addColumn<QString>("taps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("marked"); // first slot, operator, second slot

    const QList<int> fours{4, 4, 4, 4};
    const QList<int> oneToFour{1, 2, 3, 4};
    QTest::newRow("fresh hand") << 4 << 10 << fours << "" << "提示：4＋4＝8" << QList<int>{0, 1, 1};
    QTest::newRow("after one step")
        << 4 << 10 << fours << "0 * 1" << "提示：16＋4＝20" << QList<int>{2, 1, 3};
    QTest::newRow("after two steps")
        << 4 << 10 << fours << "0 * 1 2 + 3" << "提示：4＋20＝24" << QList<int>{4, 1, 5};
    // 4×1＝4 leads on too, but leaves the number as it was.
    QTest::newRow("picked card goes first")
        << 4 << 10 << oneToFour << "4" << "提示：4＋2＝6" << QList<int>{4, 1, 1};
    QTest::newRow("picked card with its chosen operator")
        << 4 << 10 << oneToFour << "4 *" << "提示：4×2＝8" << QList<int>{4, 3, 1};
    QTest::newRow("dead end after a step")
        << 4 << 10 << oneToFour << "1 - 0" << "这样凑不成24，点撤消重来" << QList<int>{};
    // 6×2＝12 leads on to 12×2 with cards up to 10; in grade two 12×2 is outside the table.
    QTest::newRow("three cards")
        << 3 << 10 << QList<int>{6, 2, 2} << "" << "提示：6×2＝12" << QList<int>{0, 3, 1};
    QTest::newRow("grade two keeps to the table")
        << 3 << 9 << QList<int>{6, 2, 2} << "" << "提示：2＋2＝4" << QList<int>{1, 1, 2};
}

void TestP24Hint::hintStartsWhereThePlayerStands()
{
    QFETCH(int, cardcount);
    QFETCH(int, maxCard);
    QFETCH(QList<int>, ranks);
    QFETCH(QString, taps);
    QFETCH(QString, text);
    QFETCH(QList<int>, marked);

    TDealtHand hand(cardcount, maxCard, ranks);
    hand.play(taps);
    const THint24 hint = hintFor(hand.hand);

    QCOMPARE(QString::fromStdString(hint.text()), text);
    if (marked.isEmpty()) {
        QCOMPARE(hint.kind, THintKind::DeadEnd);
        QVERIFY(!hand.hand.canStillReach24());
        return;
    }
    QCOMPARE(hint.kind, THintKind::Step);
    QCOMPARE((QList<int>{hint.firstSlot, hint.code, hint.secondSlot}), marked);
    QVERIFY(!hand.hand.stepRefused(hint.firstSlot, hint.code, hint.secondSlot));
}

void TestP24Hint::hintIsReadAloudInWords()
{
    const std::vector<std::pair<THint24, QString>> cases{
        {{THintKind::Step, 0, OpSubtract, 1, 13, 5, 8}, QStringLiteral("提示：13减5等于8")},
        {{THintKind::Step, 0, OpAdd, 1, 4, 4, 8}, QStringLiteral("提示：4加4等于8")},
        {{THintKind::Step, 0, OpMultiply, 1, 6, 4, 24}, QStringLiteral("提示：6乘4等于24")},
        {{THintKind::Step, 0, OpDivide, 1, 8, 2, 4}, QStringLiteral("提示：8除2等于4")},
        {{THintKind::DeadEnd}, QStringLiteral("这样凑不成24，点撤消重来")},
        {{}, QString()},
    };
    for (const auto &[hint, spoken] : cases)
        QCOMPARE(QString::fromStdString(hint.spokenText()), spoken);
    QCOMPARE(QString::fromStdString(cases.front().first.text()), QStringLiteral("提示：13－5＝8"));
}

void TestP24Hint::nothingToHintWithoutAHandInPlay()
{
    TDealtHand solved(4, 10, {4, 4, 4, 4});
    solved.play(QStringLiteral("0 * 1 2 + 3 5 + 4"));
    QCOMPARE(hintFor(solved.hand).kind, THintKind::None);

    TDealtHand answersShown(4, 10, {4, 4, 4, 4});
    answersShown.play(QStringLiteral("L"));
    QCOMPARE(hintFor(answersShown.hand).kind, THintKind::None);

    THistory24 counters;
    THandInPlay noCards(counters);
    QCOMPARE(hintFor(noCards).kind, THintKind::None);
}

void TestP24Hint::hintsAreCountedAndClearedWithTheCounters()
{
    TDealtHand hand(4, 10, {4, 4, 4, 4});
    hand.hand.countHint();
    hand.hand.countHint();
    QCOMPARE(hand.counters.hints, 2);
    QCOMPARE(hand.counters.count, 1); // a hint moves no other counter
    QCOMPARE(hand.counters.right, 0);
    hand.hand.clearCounters();
    QCOMPARE(hand.counters.hints, 0);
}

// Every multiset of four ranks up to 9 (the table mode), 10 and 13 that the solver accepts.
// From each dealt hand the hint's step starts some answer line; after each step the board
// accepts, the hint offers a step exactly when the solver finds the three cards left solvable.
void TestP24Hint::everySolvableHandGetsAFirstStepOfAnAnswerAndEveryNextStateIsJudgedRight()
{
    int hands = 0;
    for (int maxCard : {9, 10, 13}) {
        Rules rules(maxCard);
        for (int a = 1; a <= maxCard; ++a)
            for (int b = a; b <= maxCard; ++b)
                for (int c = b; c <= maxCard; ++c)
                    for (int d = c; d <= maxCard; ++d) {
                        const std::vector<int> dealt{a, b, c, d};
                        if (!rules.canMake24(dealt))
                            continue;
                        ++hands;
                        const THint24 first = findHint24(open(dealt), -1, 0, rules.cards);
                        QVERIFY2(first.kind == THintKind::Step
                                     && rules.firstSteps(dealt).count(stepOf(first)) == 1,
                                 qPrintable(QStringLiteral("max %1, hand %2 %3 %4 %5: %6")
                                                .arg(maxCard).arg(a).arg(b).arg(c).arg(d)
                                                .arg(QString::fromStdString(first.text()))));
                        for (std::size_t i = 0; i < 4; ++i)
                            for (std::size_t j = 0; j < 4; ++j)
                                for (int code = OpAdd; code <= OpDivide; ++code) {
                                    const int r = rules.cards.tryit(dealt[i], code, dealt[j]);
                                    if (i == j || r == InvalidStep)
                                        continue;
                                    std::vector<int> left{r};
                                    for (std::size_t k = 0; k < 4; ++k)
                                        if (k != i && k != j)
                                            left.push_back(dealt[k]);
                                    const THint24 next = findHint24(open(left), -1, 0, rules.cards);
                                    const bool solvable = rules.canMake24(left);
                                    QCOMPARE(next.kind, solvable ? THintKind::Step : THintKind::DeadEnd);
                                    if (solvable)
                                        QVERIFY(rules.cards.tryit(next.first, next.code, next.second)
                                                == next.result);
                                }
                    }
    }
    QVERIFY(hands > 1000);
}

QTEST_GUILESS_MAIN(TestP24Hint)
#include "tst_p24hint.moc"
