// The 24-point solver: step rule, answer lines, search order and counts.

#include "UntPcards.h"
#include "bench/LiteralP24Search.h"
#include "EveryHand.h"

#include <QTest>

#include "SolutionSteps.h"
#include "StepNotation.h"

#include <climits>
#include <string>
#include <vector>

namespace {

// The steps an answer line is worked out in, "8+3=11 11-5=6 6*4=24"; "none" for a line that is
// not one of the solver's.
QString stepsOf(const std::string& line)
{
    // solutionSteps gives an empty result for any text it cannot work out into steps. Returning
    // the word "none" lets a data row state that outcome as plain text, next to real step lists
    // such as "4-1=3 8*3=24".
    const auto steps = solutionSteps(line);
    if (!steps)
        return QStringLiteral("none");
    QStringList written;
    for (const TStep24& step : *steps)
        written << notation(step);
    return written.join(' ');
}

// Keeps the order of the lines, so QCOMPARE on the result checks order as well as content and
// prints readable Qt lists when a check fails.
QStringList toQt(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    return list;
}

// Only used to name the hand in a mismatch message, for example "1 2 3 4".
QString handText(const QList<int>& hand)
{
    QStringList numbers;
    for (int n : hand)
        numbers << QString::number(n);
    return numbers.join(' ');
}

// A card set holding `hand` at positions 1.. of CardTempNum; no board needed.
void setHand(TCards& cards, const QList<int>& hand, int maxCardNumber)
{
    // Clearing first means no number from the previous hand stays behind. The loops below reuse
    // one TCards for many hands, and a three-card hand must not inherit an earlier fourth number.
    // Position 0 is left unfilled, because the solver reads positions from 1.
    cards.maxCardNumber = maxCardNumber;
    cards.CardTempNum = {};
    for (int p = 0; p < hand.size(); ++p)
        cards.CardTempNum[static_cast<std::size_t>(p + 1)] = hand[p];
}

// The search written out literally: every order, operator choice and shape
// evaluated afresh through tryit, the first working shape giving the line. Four cards share
// the benchmark's yardstick.
std::vector<std::string> literalAnswers(const TCards& cards, int cardcount)
{
    // The three-card branch walks the 6 orders of positions 1..3 and, for each, the 4×4 operator
    // pairs. Each pair gives at most one line: shape 1 "(a o b) p c" is tried first, and shape 2
    // "a o (b p c)" only when shape 1 misses. For 2 3 4 with maxCardNumber 9, (3*4)*2 is refused
    // because 12 is outside the table, so 3*(4*2) is added instead.
    std::vector<std::string> lines;
    if (cardcount == 4) {
        literalFourCardAnswers(cards, lines);
    } else {
        // Drops a line whose text is already present and keeps first-seen order. Equal cards, such
        // as 4 4 4 4, produce the same text from different position orders.
        const auto add = [&lines](const std::string& line) {
            if (std::find(lines.begin(), lines.end(), line) == lines.end())
                lines.push_back(line);
        };
        const auto& n = cards.CardTempNum;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                for (int k = 1; k <= 3; ++k) {
                    // Only orders that use each of the three positions once count.
                    if (i == j || i == k || j == k)
                        continue;
                    const int a = n[i], b = n[j], c = n[k];
                    for (int o = 1; o <= 4; ++o)
                        for (int p = 1; p <= 4; ++p) {
                            // A refused step gives 999 rather than stopping the search. That value
                            // goes into the outer tryit like any number, and chkright is true only
                            // for 24.
                            if (cards.chkright(cards.tryit(cards.tryit(a, o, b), p, c)))
                                add(cards.answer3(i, j, k, o, p, 1));
                            else if (cards.chkright(cards.tryit(a, o, cards.tryit(b, p, c))))
                                add(cards.answer3(i, j, k, o, p, 2));
                        }
                }
    }
    return lines;
}

} // namespace

// Each slot that has a matching _data function runs once per data row; the others run once.
class TestP24Solver : public QObject {
    Q_OBJECT

private slots:
    void stepRuleInBothModes_data();
    void stepRuleInBothModes();
    void signsAndTarget();
    void answerLinesFollowTheShapes_data();
    void answerLinesFollowTheShapes();
    void answerRefusesPositionsOutsideTheHand();
    void workedExamplesGiveExactLines_data();
    void workedExamplesGiveExactLines();
    void solvableHandCounts_data();
    void solvableHandCounts();
    void searchMatchesLiteralEnumeration_data();
    void searchMatchesLiteralEnumeration();
    void searchMatchesLiteralEnumerationBeyondCardRanks_data();
    void searchMatchesLiteralEnumerationBeyondCardRanks();
    void showresultAppendsWithoutDuplicates();
    void threeCardSearchIgnoresPositionFour_data();
    void threeCardSearchIgnoresPositionFour();
    void answerLinesAreWorkedOutStepByStep_data();
    void answerLinesAreWorkedOutStepByStep();
    void everyAnswerIsWorkedOutInStepsTo24_data();
    void everyAnswerIsWorkedOutInStepsTo24();
};

// The two result columns give the step's value with a normal deck (maxCardNumber 10 or 13) and in
// multiplication-table mode (9 or 1). 999 marks a refused step. For example, 12×2 is 24 normally
// but 999 in the table, because 12 lies outside it. 10/5 is refused in the table for the same
// reason, even though the quotient 2 would fit.
void TestP24Solver::stepRuleInBothModes_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("table"); // multiplication-table mode

    QTest::newRow("5+5") << 5 << 1 << 5 << 10 << 10;
    QTest::newRow("12+13 unrestricted") << 12 << 1 << 13 << 25 << 25;
    QTest::newRow("5-5 gives 0") << 5 << 2 << 5 << 0 << 0;
    QTest::newRow("3-5 negative") << 3 << 2 << 5 << 999 << 999;
    QTest::newRow("13-12") << 13 << 2 << 12 << 1 << 1;
    QTest::newRow("3x4") << 3 << 3 << 4 << 12 << 12;
    QTest::newRow("12x2 outside the table") << 12 << 3 << 2 << 24 << 999;
    QTest::newRow("2x10 outside the table") << 2 << 3 << 10 << 20 << 999;
    QTest::newRow("0x7") << 0 << 3 << 7 << 0 << 0;
    QTest::newRow("7/2 not whole") << 7 << 4 << 2 << 999 << 999;
    QTest::newRow("8/0") << 8 << 4 << 0 << 999 << 999;
    QTest::newRow("0/8") << 0 << 4 << 8 << 0 << 0;
    QTest::newRow("8/2") << 8 << 4 << 2 << 4 << 4;
    QTest::newRow("12/3 dividend outside the table") << 12 << 4 << 3 << 4 << 999;
    QTest::newRow("10/5") << 10 << 4 << 5 << 2 << 999;
    QTest::newRow("operator 0") << 4 << 0 << 2 << 999 << 999;
    QTest::newRow("operator 5") << 4 << 5 << 2 << 999 << 999;
    // 999 - 3 gives 996, so a refusal marker entering a later step is treated as an ordinary
    // number in both modes.
    QTest::newRow("999 enters the next step") << 999 << 2 << 3 << 996 << 996;
    QTest::newRow("sum beyond 32 bits refused") << INT_MAX << 1 << 1 << 999 << 999;
    QTest::newRow("product beyond 32 bits refused") << 100000 << 3 << 100000 << 999 << 999;
}

// One TCards is reused and only maxCardNumber changes, so the result depends on the mode and not
// on any earlier call.
void TestP24Solver::stepRuleInBothModes()
{
    QFETCH(int, x);
    QFETCH(int, m);
    QFETCH(int, y);
    QFETCH(int, normal);
    QFETCH(int, table);

    TCards cards;
    for (int maxCard : {10, 13}) {
        cards.maxCardNumber = maxCard;
        QCOMPARE(cards.tryit(x, m, y), normal);
    }
    for (int maxCard : {9, 1}) {
        cards.maxCardNumber = maxCard;
        QCOMPARE(cards.tryit(x, m, y), table);
    }
}

void TestP24Solver::signsAndTarget()
{
    // Operators 1..4 map to + - * /, which matches the m column above, where 1 adds and 4 divides.
    // Any other code has no sign.
    QCOMPARE(TCards::ch(OpAdd), std::string("+"));
    QCOMPARE(TCards::ch(OpSubtract), std::string("-"));
    QCOMPARE(TCards::ch(OpMultiply), std::string("*"));
    QCOMPARE(TCards::ch(OpDivide), std::string("/"));
    QVERIFY(TCards::ch(0).empty());
    QVERIFY(TCards::ch(5).empty());

    // Only exactly 24 counts as reaching the target; the refusal marker 999 and -24 do not.
    QVERIFY(TCards::chkright(24));
    for (int q : {0, 23, 25, 999, -24})
        QVERIFY(!TCards::chkright(q));
}

void TestP24Solver::answerLinesFollowTheShapes_data()
{
    // Eight values are four positions, three operators and a shape; six values are three
    // positions, two operators and a shape. Positions index the hand 1 2 3 4, so {4,3,2,1, 3,3,4,
    // 1} reads 4*3, then *2, then /1, and gives "[(4*3)*2]/1".
    QTest::addColumn<QList<int>>("args"); // positions then operators then shape
    QTest::addColumn<QString>("line");

    // Hand at positions 1..4: 1 2 3 4 (three-card rows read 1..3).
    QTest::newRow("four, shape 1") << QList<int>{4, 3, 2, 1, 3, 3, 4, 1} << QString("[(4*3)*2]/1");
    QTest::newRow("four, shape 2") << QList<int>{1, 3, 2, 4, 1, 3, 1, 2} << QString("(1+3)*(2+4)");
    QTest::newRow("four, shape 3") << QList<int>{2, 1, 4, 3, 2, 4, 3, 3} << QString("[2-(1/4)]*3");
    // Any four-card shape other than 1 or 2 is written as shape 3, "[a o (b p c)] q d".
    QTest::newRow("four, other shape is 3") << QList<int>{2, 1, 4, 3, 2, 4, 3, 7} << QString("[2-(1/4)]*3");
    // Operator 0 has no sign, so 1 and 2 run together as "(12)"; the line is still built.
    QTest::newRow("four, bad operator has no sign") << QList<int>{1, 2, 3, 4, 0, 1, 1, 1} << QString("[(12)+3]+4");
    QTest::newRow("three, shape 1") << QList<int>{3, 1, 2, 2, 1, 1} << QString("(3-1)+2");
    QTest::newRow("three, shape 2") << QList<int>{3, 1, 2, 3, 1, 2} << QString("3*(1+2)");
    // For three cards, any shape other than 1 is written as shape 2.
    QTest::newRow("three, other shape is 2") << QList<int>{3, 1, 2, 3, 1, 0} << QString("3*(1+2)");
}

void TestP24Solver::answerLinesFollowTheShapes()
{
    QFETCH(QList<int>, args);
    QFETCH(QString, line);

    TCards cards;
    setHand(cards, {1, 2, 3, 4}, 13);
    const std::string text = args.size() == 8
        ? cards.answer(args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7])
        : cards.answer3(args[0], args[1], args[2], args[3], args[4], args[5]);
    QCOMPARE(QString::fromStdString(text), line);
}

// Position 0 or 5, and position 4 for a three-card line, throw std::out_of_range rather than
// reading past the hand. answer3 rejects position 4 even though the hand here holds four numbers.
void TestP24Solver::answerRefusesPositionsOutsideTheHand()
{
    TCards cards;
    setHand(cards, {1, 2, 3, 4}, 13);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, cards.answer(0, 2, 3, 4, 1, 1, 1, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, cards.answer(1, 2, 3, 5, 1, 1, 1, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, cards.answer3(1, 2, 4, 1, 1, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, cards.answer3(-1, 2, 3, 1, 1, 1));
}

// firstLines is compared as a prefix of the solver's output, in order. lastLine checks the far end
// of the list, so together they pin down the search order without listing all 56 lines of 1 2 3 4.
void TestP24Solver::workedExamplesGiveExactLines_data()
{
    QTest::addColumn<QList<int>>("hand");
    QTest::addColumn<int>("maxCardNumber");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QStringList>("firstLines");
    QTest::addColumn<QString>("lastLine");

    // The 24 orders of four equal cards collapse to 3 distinct texts because duplicate lines are
    // dropped.
    QTest::newRow("4 4 4 4, each text once")
        << QList<int>{4, 4, 4, 4} << 13 << 3
        << QStringList{"(4+4)+(4*4)", "[4+(4*4)]+4", "[(4*4)+4]+4"} << QString("[(4*4)+4]+4");
    QTest::newRow("1 2 3 4")
        << QList<int>{1, 2, 3, 4} << 10 << 56
        << QStringList{"[(1+2)+3]*4", "[(1*2)*3]*4", "[(1*2)*4]*3", "[(1+3)+2]*4", "(1+3)*(2+4)"}
        << QString("[(4*3)*2]/1");
    QTest::newRow("1 3 9 9")
        << QList<int>{1, 3, 9, 9} << 10 << 3
        << QStringList{"[(9-1)*9]/3", "(9/3)*(9-1)", "[9*(9-1)]/3"} << QString("[9*(9-1)]/3");
    QTest::newRow("5 5 6 6")
        << QList<int>{5, 5, 6, 6} << 10 << 3
        << QStringList{"[(5+5)-6]*6", "(5*5)-(6/6)", "[5-(6-5)]*6"} << QString("[5-(6-5)]*6");
    QTest::newRow("three cards 2 3 4")
        << QList<int>{2, 3, 4} << 10 << 6
        << QStringList{"(2*3)*4", "(2*4)*3", "(3*2)*4", "(3*4)*2", "(4*2)*3", "(4*3)*2"} << QString("(4*3)*2");
    QTest::newRow("three cards 2 3 4, multiplication table")
        << QList<int>{2, 3, 4} << 9 << 6
        << QStringList{"(2*3)*4", "(2*4)*3", "(3*2)*4", "3*(4*2)", "(4*2)*3", "4*(3*2)"} << QString("4*(3*2)");
    // Only whole-number steps are accepted, as the 7/2 row above shows, so this hand yields no
    // line at all.
    QTest::newRow("3 3 8 8 needs fractions") << QList<int>{3, 3, 8, 8} << 13 << 0 << QStringList{} << QString();
}

void TestP24Solver::workedExamplesGiveExactLines()
{
    QFETCH(QList<int>, hand);
    QFETCH(int, maxCardNumber);
    QFETCH(int, lineCount);
    QFETCH(QStringList, firstLines);
    QFETCH(QString, lastLine);

    TCards cards;
    setHand(cards, hand, maxCardNumber);
    std::vector<std::string> lines;
    // The cardcount passed is the hand size, so the three-card rows run the three-card search.
    cards.showresult(static_cast<int>(hand.size()), lines);

    const QStringList got = toQt(lines);
    QCOMPARE(got.size(), lineCount);
    QCOMPARE(got.mid(0, static_cast<int>(firstLines.size())), firstLines);
    if (lineCount > 0)
        QCOMPARE(got.last(), lastLine);
    // chkCanP24 must agree with showresult: true exactly when at least one line was produced.
    QCOMPARE(cards.chkCanP24(static_cast<int>(hand.size())), lineCount > 0);
}

void TestP24Solver::solvableHandCounts_data()
{
    QTest::addColumn<int>("cardcount");
    QTest::addColumn<int>("maxCardNumber");
    QTest::addColumn<int>("solvable");
    // hands is the number of rank multisets, C(r+k-1, k). For example, 4 cards from 10 ranks give
    // C(13,4) = 715, and 3 cards from 9 ranks give C(11,3) = 165.
    QTest::addColumn<int>("hands");

    QTest::newRow("four cards to 10") << 4 << 10 << 556 << 715;
    QTest::newRow("four cards to 13") << 4 << 13 << 1346 << 1820;
    QTest::newRow("four cards to 9, table") << 4 << 9 << 381 << 495;
    QTest::newRow("three cards to 10") << 3 << 10 << 59 << 220;
    QTest::newRow("three cards to 9, table") << 3 << 9 << 45 << 165;
    QTest::newRow("three cards to 13") << 3 << 13 << 111 << 455;
}

void TestP24Solver::solvableHandCounts()
{
    QFETCH(int, cardcount);
    QFETCH(int, maxCardNumber);
    QFETCH(int, solvable);
    QFETCH(int, hands);

    TCards cards;
    int seen = 0;
    int canMake24 = 0;
    // The visit count is checked too, so a walk that skipped or repeated hands could not give the
    // right solvable count by chance.
    forEachRankCombination(cardcount, maxCardNumber, [&](const QList<int>& hand) {
        setHand(cards, hand, maxCardNumber);
        ++seen;
        if (cards.chkCanP24(cardcount))
            ++canMake24;
    });
    QCOMPARE(seen, hands);
    QCOMPARE(canMake24, solvable);
}

// The same rows drive everyAnswerIsWorkedOutInStepsTo24.
void TestP24Solver::searchMatchesLiteralEnumeration_data()
{
    QTest::addColumn<int>("cardcount");
    QTest::addColumn<int>("maxCardNumber");

    QTest::newRow("four cards, normal") << 4 << 13;
    QTest::newRow("four cards, table") << 4 << 9;
    QTest::newRow("three cards, normal") << 3 << 13;
    QTest::newRow("three cards, table") << 3 << 9;
}

// The solver computes shared partial results once; every hand must still
// give exactly the lines, in the order, of the plain enumeration.
void TestP24Solver::searchMatchesLiteralEnumeration()
{
    QFETCH(int, cardcount);
    QFETCH(int, maxCardNumber);

    TCards cards;
    QString firstMismatch;
    int handsChecked = 0;
    // Mismatches are recorded rather than checked inside the lambda. The test then fails once,
    // after the whole walk, and names the first differing hand with both line lists.
    forEachRankCombination(cardcount, maxCardNumber, [&](const QList<int>& hand) {
        // Reversed orders as well, since positions decide the line order.
        for (const QList<int>& order : {hand, QList<int>(hand.rbegin(), hand.rend())}) {
            setHand(cards, order, maxCardNumber);
            ++handsChecked;
            std::vector<std::string> lines;
            cards.showresult(cardcount, lines);
            const std::vector<std::string> expected = literalAnswers(cards, cardcount);
            // Lines are compared as whole vectors, so a difference in order fails just as a
            // difference in content does.
            const bool agrees = lines == expected && cards.chkCanP24(cardcount) == !expected.empty();
            if (!agrees && firstMismatch.isEmpty())
                firstMismatch = QString("hand %1: got [%2], expected [%3]")
                                    .arg(handText(order), toQt(lines).join(' '), toQt(expected).join(' '));
        }
    });
    // Guards against an empty walk, which would otherwise pass with no mismatch.
    QVERIFY(handsChecked > 0);
    QVERIFY2(firstMismatch.isEmpty(), qPrintable(firstMismatch));
}

void TestP24Solver::searchMatchesLiteralEnumerationBeyondCardRanks_data()
{
    QTest::addColumn<QList<int>>("hand");
    QTest::addColumn<int>("maxCardNumber");
    // The witness proves the plain enumeration itself reaches the case the row names, so the
    // comparison below really exercises it.
    QTest::addColumn<QString>("witness"); // a four-card line of the plain enumeration; empty: none

    // Numbers no deal holds, where a shortcut of the search could part from
    // the plain enumeration: 999 of a refused step going on to 24, zeros,
    // results beyond 32 bits, table limits on large numbers, negatives.
    QTest::newRow("999 of a refused step reaches 24") << QList<int>{1, 2, 975, 1} << 13 << "[(1-2)-975]*1";
    // In table mode 999*1 is also refused and gives 999, and 999-975 = 24 again. The line
    // therefore takes a different shape from the row above.
    QTest::newRow("999 reaches 24 past a table limit") << QList<int>{1, 2, 975, 1} << 9 << "[(1-2)*1]-975";
    QTest::newRow("zeros") << QList<int>{0, 0, 24, 1} << 13 << "[(0*0)+24]*1";
    QTest::newRow("24 and zeros") << QList<int>{24, 0, 0, 0} << 13 << "(24+0)+(0*0)";
    // 100000×100000 is refused as 999, which the stepRule rows confirm, and that 999 then makes 24
    // with -975.
    QTest::newRow("product beyond 32 bits") << QList<int>{100000, 100000, 975, 1} << 13
                                            << "[(100000*100000)-975]*1";
    QTest::newRow("sum beyond 32 bits") << QList<int>{INT_MAX, 1, 975, 1} << 13 << "[(2147483647+1)-975]*1";
    QTest::newRow("quotient beyond 32 bits") << QList<int>{INT_MIN, -1, 975, 1} << 13
                                             << "[(-2147483648/-1)-975]*1";
    QTest::newRow("12 x 2 refused in the table") << QList<int>{12, 2, 1, 1} << 9 << "";
    QTest::newRow("large numbers, table") << QList<int>{48, 2, 20, 4} << 9 << "";
    // -1+1 = 0, 0*25 = 0, and 0 - (-24) = 24. The negative number is written with its own sign,
    // which gives "--24".
    QTest::newRow("negatives") << QList<int>{-1, 25, -24, 1} << 13 << "[(-1+1)*25]--24";
}

// The comparison above for numbers outside the card ranks, with four cards
// and with the first three, in both orders.
void TestP24Solver::searchMatchesLiteralEnumerationBeyondCardRanks()
{
    QFETCH(QList<int>, hand);
    QFETCH(int, maxCardNumber);
    QFETCH(QString, witness);

    TCards cards;
    setHand(cards, hand, maxCardNumber);
    const QStringList literalFour = toQt(literalAnswers(cards, 4));
    QVERIFY(witness.isEmpty() ? literalFour.isEmpty() : literalFour.contains(witness));

    // The three-card runs use the first three numbers of the row in both orders, so the extreme
    // values are also tried in the three-card search.
    for (int cardcount : {4, 3}) {
        const QList<int> dealt = hand.mid(0, cardcount);
        for (const QList<int>& order : {dealt, QList<int>(dealt.rbegin(), dealt.rend())}) {
            setHand(cards, order, maxCardNumber);
            std::vector<std::string> lines;
            cards.showresult(cardcount, lines);
            const std::vector<std::string> expected = literalAnswers(cards, cardcount);
            QCOMPARE(toQt(lines), toQt(expected));
            QCOMPARE(cards.chkCanP24(cardcount), !expected.empty());
        }
    }
}

void TestP24Solver::showresultAppendsWithoutDuplicates()
{
    TCards cards;
    setHand(cards, {2, 3, 4}, 10);
    // The second entry already equals a line this hand produces, so it shows how showresult treats
    // lines it finds already in the vector.
    std::vector<std::string> lines{"earlier line", "(3*4)*2"};

    cards.showresult(3, lines);
    // Pre-existing lines keep their places. "(3*4)*2" is not appended again, and the new lines
    // follow in search order.
    const QStringList expected{"earlier line", "(3*4)*2", "(2*3)*4", "(2*4)*3", "(3*2)*4", "(4*2)*3", "(4*3)*2"};
    QCOMPARE(toQt(lines), expected);

    // Running the search again over the same hand only rediscovers lines that are already present,
    // so the vector stays unchanged.
    cards.showresult(3, lines); // a second call finds nothing new
    QCOMPARE(toQt(lines), expected);
}

void TestP24Solver::threeCardSearchIgnoresPositionFour_data()
{
    QTest::addColumn<QList<int>>("hand");
    QTest::addColumn<int>("maxCardNumber");

    QTest::newRow("solvable 2 3 4") << QList<int>{2, 3, 4} << 10;
    QTest::newRow("unsolvable 1 1 1") << QList<int>{1, 1, 1} << 13;
    QTest::newRow("table mode 3 8 1") << QList<int>{3, 8, 1} << 9;
}

void TestP24Solver::threeCardSearchIgnoresPositionFour()
{
    QFETCH(QList<int>, hand);
    QFETCH(int, maxCardNumber);

    TCards cards;
    setHand(cards, hand, maxCardNumber);
    std::vector<std::string> baseline;
    cards.showresult(3, baseline);
    const bool baselineCan = cards.chkCanP24(3);

    // Position 4 is set after the baseline and is never cleared, and the values include 24 and the
    // marker 999. Any read of position 4 by the three-card search would change its lines or its
    // verdict.
    for (int fourth : {1, 8, 24, 999}) {
        cards.CardTempNum[4] = fourth;
        std::vector<std::string> lines;
        cards.showresult(3, lines);
        QCOMPARE(toQt(lines), toQt(baseline));
        QCOMPARE(cards.chkCanP24(3), baselineCan);
    }
}

void TestP24Solver::answerLinesAreWorkedOutStepByStep_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("steps");
    // Steps follow the bracket nesting, innermost first, and then the remaining operations from
    // left to right.
    QTest::newRow("[(a b) c] d") << QStringLiteral("[(8+3)-5]*4") << QStringLiteral("8+3=11 11-5=6 6*4=24");
    QTest::newRow("(a b) (c d)") << QStringLiteral("(13-7)*(2+2)") << QStringLiteral("13-7=6 2+2=4 6*4=24");
    // In shape "[a (b c)] d" the inner 3/1 is worked out first, even though it is written second.
    QTest::newRow("[a (b c)] d") << QStringLiteral("[12/(3/1)]*6") << QStringLiteral("3/1=3 12/3=4 4*6=24");
    QTest::newRow("three cards") << QStringLiteral("8*(4-1)") << QStringLiteral("4-1=3 8*3=24");
    // Not a line of the solver: nothing worked out.
    QTest::newRow("unclosed") << QStringLiteral("(8+3") << QStringLiteral("none");
    QTest::newRow("no step") << QStringLiteral("24") << QStringLiteral("none");
    QTest::newRow("inexact division") << QStringLiteral("7/2") << QStringLiteral("none");
    QTest::newRow("division by 0") << QStringLiteral("(3-3)*(4/0)") << QStringLiteral("none");
    QTest::newRow("huge number") << QStringLiteral("99999999999+1") << QStringLiteral("none");
    QTest::newRow("product past int") << QStringLiteral("99999*99999") << QStringLiteral("none");
}

void TestP24Solver::answerLinesAreWorkedOutStepByStep()
{
    QFETCH(QString, line);
    QFETCH(QString, steps);
    // Each line is turned into its steps and compared as text through stepsOf, so a line that
    // cannot be worked out compares as "none".
    QCOMPARE(stepsOf(line.toStdString()), steps);
}

void TestP24Solver::everyAnswerIsWorkedOutInStepsTo24_data() { searchMatchesLiteralEnumeration_data(); }

// One step fewer than cards, and the last step ends in 24.
void TestP24Solver::everyAnswerIsWorkedOutInStepsTo24()
{
    QFETCH(int, cardcount);
    QFETCH(int, maxCardNumber);
    TCards cards;
    int worked = 0;
    forEachRankCombination(cardcount, maxCardNumber, [&](const QList<int>& hand) {
        setHand(cards, hand, maxCardNumber);
        std::vector<std::string> lines;
        cards.showresult(cardcount, lines);
        for (const std::string& line : lines) {
            const auto steps = solutionSteps(line);
            if (!steps || int(steps->size()) != cardcount - 1 || steps->back().result != 24)
                QFAIL(qPrintable(QString::fromStdString(line) + " worked out as " + stepsOf(line)));
            ++worked;
        }
    });
    // The floor on lines checked keeps the test from passing on a search that found almost
    // nothing.
    QVERIFY(worked > (cardcount == 4 ? 1000 : 20));
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object. Because the Q_OBJECT
// class is declared in this .cpp, its moc output is included at the end.
QTEST_APPLESS_MAIN(TestP24Solver)
#include "tst_p24solver.moc"
