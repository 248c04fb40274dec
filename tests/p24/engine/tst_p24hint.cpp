// The 24-point hint without a window: the next step from where the player stands, the dead
// end, the preference for the picked card and chosen operator, the rules of the mode; and,
// over every solvable four-card hand of every mode, agreement with the solver.

#include "DealtHand.h"
#include "EveryHand.h"
#include "StepNotation.h"
#include "THint24.h"

#include <QTest>

#include <array>
#include <memory>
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
                const std::string sign = step.substr(digits, 1);
                const std::string y = step.substr(digits + 1);
                steps.insert(step);
                if (sign == "+" || sign == "*")
                    steps.insert(y + sign + x);
            }
        return steps;
    }

    TCards cards;
};

// Whether `values` still make 24 by the solver; one or two numbers by hand.
bool solverReaches24(Rules &rules, const std::vector<int> &values)
{
    if (values.size() == 1)
        return values[0] == 24;
    if (values.size() == 2) {
        for (int code = OpAdd; code <= OpDivide; ++code)
            if (rules.cards.tryit(values[0], code, values[1]) == 24
                || rules.cards.tryit(values[1], code, values[0]) == 24)
                return true;
        return false;
    }
    return rules.canMake24(values);
}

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

// What a hint asks, in short: "4+4=8", "release *", "release 4", "dead end"; empty for none.
QString hintAsked(const THint24 &hint)
{
    switch (hint.kind) {
    case THintKind::Step:
        return notation({TStep24::TStage::Done, hint.first, hint.code, hint.second, hint.result});
    case THintKind::ReleaseOperator:
        return QStringLiteral("release ") + QString::fromStdString(TCards::ch(hint.code));
    case THintKind::ReleaseCard:
        return QStringLiteral("release %1").arg(hint.first);
    case THintKind::DeadEnd:
        return QStringLiteral("dead end");
    case THintKind::None:
        break;
    }
    return QString();
}

} // namespace

class TestP24Hint : public QObject {
    Q_OBJECT

private slots:
    void hintStartsWhereThePlayerStands_data();
    void hintStartsWhereThePlayerStands();
    void hintAsksFirstToReleaseAPickThatLeadsNowhere_data();
    void hintAsksFirstToReleaseAPickThatLeadsNowhere();
    void nothingToHintWithoutAHandInPlay();
    void hintsAreCountedAndClearedWithTheCounters();
    void everySolvableHandGetsAFirstStepOfAnAnswerAndEveryNextStateIsJudgedRight();
    void everyHintedTapIsAcceptedAndKeepsTheWayTo24FromEveryPick();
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
    QTest::newRow("fresh hand") << 4 << 10 << fours << "" << "4+4=8" << QList<int>{0, 1, 1};
    QTest::newRow("after one step")
        << 4 << 10 << fours << "0 * 1" << "16+4=20" << QList<int>{2, 1, 3};
    QTest::newRow("after two steps")
        << 4 << 10 << fours << "0 * 1 2 + 3" << "4+20=24" << QList<int>{4, 1, 5};
    // 4×1＝4 leads on too, but leaves the number as it was.
    QTest::newRow("picked card goes first")
        << 4 << 10 << oneToFour << "4" << "4+2=6" << QList<int>{4, 1, 1};
    QTest::newRow("picked card with its chosen operator")
        << 4 << 10 << oneToFour << "4 *" << "4*2=8" << QList<int>{4, 3, 1};
    QTest::newRow("dead end after a step")
        << 4 << 10 << oneToFour << "1 - 0" << "dead end" << QList<int>{};
    // 6×2＝12 leads on to 12×2 with cards up to 10; in grade two 12×2 is outside the table.
    QTest::newRow("three cards")
        << 3 << 10 << QList<int>{6, 2, 2} << "" << "6*2=12" << QList<int>{0, 3, 1};
    QTest::newRow("grade two keeps to the table")
        << 3 << 9 << QList<int>{6, 2, 2} << "" << "2+2=4" << QList<int>{1, 1, 2};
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

    QCOMPARE(hintAsked(hint), text);
    if (marked.isEmpty()) {
        QCOMPARE(hint.kind, THintKind::DeadEnd);
        QVERIFY(!hand.hand.canStillReach24());
        return;
    }
    QCOMPARE(hint.kind, THintKind::Step);
    QCOMPARE((QList<int>{hint.firstSlot, hint.code, hint.secondSlot}), marked);
    QVERIFY(!hand.hand.stepRefused(hint.firstSlot, hint.code, hint.secondSlot));
}

void TestP24Hint::hintAsksFirstToReleaseAPickThatLeadsNowhere_data()
{
    QTest::addColumn<QList<int>>("ranks");
    QTest::addColumn<QString>("taps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("marked"); // the slot or operator to tap

    const QList<int> hand{7, 10, 4, 2};
    // 10×7, 10×4 and 10×2 all lead nowhere, and the board takes no other operator meanwhile.
    QTest::newRow("operator first") << hand << "1 *" << "release *"
                                    << int(THintKind::ReleaseOperator) << int(OpMultiply);
    QTest::newRow("then the step through the pick")
        << hand << "1 * *" << "10-7=3" << int(THintKind::Step) << 1;
    QTest::newRow("a pick that leads on stays")
        << hand << "1 -" << "10-7=3" << int(THintKind::Step) << 1;
    // 2×2＝4 leaves 5 1 4: only 5＋1 first leads on, and the board takes no second card while
    // the 4 is picked.
    QTest::newRow("card first") << QList<int>{5, 2, 1, 2} << "1 * 4 2" << "release 4"
                                << int(THintKind::ReleaseCard) << 2;
    QTest::newRow("operator, then card") << QList<int>{5, 2, 1, 2} << "1 * 4 2 -"
                                         << "release -" << int(THintKind::ReleaseOperator)
                                         << int(OpSubtract);
}

void TestP24Hint::hintAsksFirstToReleaseAPickThatLeadsNowhere()
{
    QFETCH(QList<int>, ranks);
    QFETCH(QString, taps);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, marked);

    TDealtHand hand(4, 10, ranks);
    hand.play(taps);
    const THint24 hint = hintFor(hand.hand);
    QCOMPARE(hintAsked(hint), text);
    QCOMPARE(int(hint.kind), kind);
    const int target = hint.kind == THintKind::ReleaseOperator ? hint.code : hint.firstSlot;
    QCOMPARE(target, marked);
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
                                                .arg(hintAsked(first))));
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

// Every solvable hand of every mode (the table, cards up to 10 and to 13, three cards), in each
// state the board reaches with no step or one step done, with each open card picked, alone and
// with each operator chosen. Following the hints' taps one by one: the board accepts each; the
// pick stays whenever a way to 24 goes through it; and the step made still leads to 24.
void TestP24Hint::everyHintedTapIsAcceptedAndKeepsTheWayTo24FromEveryPick()
{
    struct TMode {
        int cardcount;
        int maxCard;
    };
    long picks = 0;
    for (const TMode mode : {TMode{4, 9}, TMode{4, 10}, TMode{4, 13}, TMode{3, 9}, TMode{3, 10}}) {
        Rules rules(mode.maxCard);
        forEachRankCombination(mode.cardcount, mode.maxCard, [&](const QList<int> &ranks) {
            const std::vector<int> dealt(ranks.begin(), ranks.end());
            if (QTest::currentTestFailed() || !rules.canMake24(dealt))
                return;
            QStringList shown;
            for (int rank : dealt)
                shown << QString::number(rank);
            const QString where = QStringLiteral("%1 cards up to %2, hand %3")
                                      .arg(mode.cardcount)
                                      .arg(mode.maxCard)
                                      .arg(shown.join(' '));
            auto hand = std::make_unique<TDealtHand>(mode.cardcount, mode.maxCard,
                                                     QList<int>(dealt.begin(), dealt.end()));
            // The first steps the board accepts, and none.
            std::vector<std::array<int, 3>> firstSteps{{-1, 0, -1}};
            for (const TCardInPlay &a : hand->hand.cardsInPlay())
                for (const TCardInPlay &b : hand->hand.cardsInPlay())
                    for (int code = OpAdd; code <= OpDivide; ++code)
                        if (a.slot != b.slot && !hand->hand.stepRefused(a.slot, code, b.slot))
                            firstSteps.push_back({a.slot, code, b.slot});

            for (const auto &[a, code, b] : firstSteps) {
                // Back to the dealt hand (a new deal after a solve), then the first step.
                const auto standAtTheStep = [&] {
                    if (hand->hand.undoAvailable())
                        hand->hand.undo();
                    else if (hand->hand.cardsInPlay().size() != dealt.size())
                        hand = std::make_unique<TDealtHand>(mode.cardcount, mode.maxCard,
                                                            QList<int>(dealt.begin(), dealt.end()));
                    if (a >= 0) {
                        hand->hand.tapCard(a);
                        hand->hand.tapOperator(code);
                        hand->hand.tapCard(b);
                    }
                };
                standAtTheStep();
                std::vector<int> values;
                for (const TCardInPlay &card : hand->hand.cardsInPlay())
                    values.push_back(card.number);
                if (!solverReaches24(rules, values)) {
                    QVERIFY2(hintFor(hand->hand).kind == THintKind::DeadEnd, qPrintable(where));
                    continue;
                }
                for (const TCardInPlay &picked : hand->hand.cardsInPlay())
                    for (int chosen = 0; chosen <= OpDivide; ++chosen) {
                        standAtTheStep();
                        const QString step = a < 0 ? QStringLiteral("none")
                                                   : QStringLiteral("%1 %2 %3").arg(a).arg(code).arg(b);
                        const QString state =
                            where + QStringLiteral(", first step %1, pick %2, operator %3")
                                        .arg(step)
                                        .arg(picked.slot)
                                        .arg(chosen);
                        QCOMPARE(hand->hand.tapCard(picked.slot), TTapAnswer{});
                        if (chosen != 0)
                            QCOMPARE(hand->hand.tapOperator(chosen), TTapAnswer{});
                        ++picks;
                        // Whether a way to 24 starts from the pick, with its operator if chosen.
                        bool throughThePick = false;
                        for (const TCardInPlay &other : hand->hand.cardsInPlay())
                            for (int op = OpAdd; op <= OpDivide; ++op) {
                                if (other.slot == picked.slot || (chosen != 0 && op != chosen))
                                    continue;
                                const int result = rules.cards.tryit(picked.number, op, other.number);
                                if (result == InvalidStep)
                                    continue;
                                std::vector<int> rest{result};
                                for (const TCardInPlay &card : hand->hand.cardsInPlay())
                                    if (card.slot != picked.slot && card.slot != other.slot)
                                        rest.push_back(card.number);
                                throughThePick = throughThePick || solverReaches24(rules, rest);
                            }
                        THint24 hint = hintFor(hand->hand);
                        if (throughThePick)
                            QVERIFY2(hint.kind == THintKind::Step && hint.firstSlot == picked.slot
                                         && (chosen == 0 || hint.code == chosen),
                                     qPrintable(state + ": " + hintAsked(hint)));
                        // At most two releases, then the step, each tap one the board takes.
                        for (int asked = 0; hint.kind != THintKind::Step; ++asked) {
                            QVERIFY2(asked < 2, qPrintable(state));
                            if (hint.kind == THintKind::ReleaseOperator) {
                                QVERIFY2(hint.code == hand->hand.chosenOperator(), qPrintable(state));
                                QCOMPARE(hand->hand.tapOperator(hint.code), TTapAnswer{});
                                QVERIFY2(hand->hand.chosenOperator() == 0, qPrintable(state));
                            } else {
                                QVERIFY2(hint.kind == THintKind::ReleaseCard
                                             && hint.firstSlot == hand->hand.pickedSlot(),
                                         qPrintable(state + ": " + hintAsked(hint)));
                                QCOMPARE(hand->hand.tapCard(hint.firstSlot), TTapAnswer{});
                                QVERIFY2(hand->hand.pickedSlot() == -1, qPrintable(state));
                            }
                            hint = hintFor(hand->hand);
                        }
                        if (hand->hand.pickedSlot() == -1)
                            QCOMPARE(hand->hand.tapCard(hint.firstSlot), TTapAnswer{});
                        QVERIFY2(hand->hand.pickedSlot() == hint.firstSlot, qPrintable(state));
                        if (hand->hand.chosenOperator() == 0)
                            QCOMPARE(hand->hand.tapOperator(hint.code), TTapAnswer{});
                        QVERIFY2(hand->hand.chosenOperator() == hint.code, qPrintable(state));
                        const TTapAnswer made = hand->hand.tapCard(hint.secondSlot);
                        QVERIFY2(made.message == TBoardMessage::None
                                     && (made.verdict == TTapVerdict::StepDone
                                         || made.verdict == TTapVerdict::Solved),
                                 qPrintable(state + ": " + hintAsked(hint)));
                        QVERIFY2(made.verdict == TTapVerdict::Solved || hand->hand.canStillReach24(),
                                 qPrintable(state + ": " + hintAsked(hint)));
                    }
            }
        });
    }
    if (!QTest::currentTestFailed())
        QVERIFY(picks > 100000);
}

QTEST_GUILESS_MAIN(TestP24Hint)
#include "tst_p24hint.moc"
