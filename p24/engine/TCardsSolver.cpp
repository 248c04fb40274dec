// The 24-point solver of TCards: the step rule, the answer lines and the
// search over card orders, operators and expression shapes.

#include "UntPcards.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr int Target = 24;

std::string_view sign(int s)
{
    static constexpr std::array<std::string_view, 5> signs{"", "+", "-", "*", "/"};
    return (s >= OpAdd && s <= OpDivide) ? signs[static_cast<std::size_t>(s)] : std::string_view();
}

int step(int x, int m, int y, bool tableMode)
{
    // 64-bit arithmetic keeps out-of-range operands from overflowing; a
    // result that does not fit is refused like any other illegal step.
    const std::int64_t a = x;
    const std::int64_t b = y;
    std::int64_t r = InvalidStep;
    switch (m) {
    case OpAdd:
        r = a + b;
        break;
    case OpSubtract:
        if (a >= b)
            r = a - b;
        break;
    case OpMultiply:
        if (!tableMode || (a <= 9 && b <= 9))
            r = a * b;
        break;
    case OpDivide:
        if ((!tableMode || (a <= 9 && b <= 9)) && b != 0 && a % b == 0)
            r = a / b;
        break;
    default:
        break;
    }
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
        return InvalidStep;
    return static_cast<int>(r);
}

// The four steps x m y, indexed by operator code m (index 0 unused).
std::array<int, 5> stepsOf(int x, int y, bool tableMode)
{
    return {InvalidStep, step(x, OpAdd, y, tableMode), step(x, OpSubtract, y, tableMode),
            step(x, OpMultiply, y, tableMode), step(x, OpDivide, y, tableMode)};
}

// A first operand no step can take: it lies outside the int range.
constexpr std::int64_t NoOperand = std::numeric_limits<std::int64_t>::min();

// The x for which the step "x m y" gives 24, or NoOperand. Each operator is
// undone in one way only, so there is at most one such x; the step itself
// then applies the table limits and the range.
std::int64_t operandFor24(int m, int y, bool tableMode)
{
    std::int64_t x = NoOperand;
    switch (m) {
    case OpAdd:
        x = Target - std::int64_t{y};
        break;
    case OpSubtract:
        x = Target + std::int64_t{y};
        break;
    case OpMultiply:
        if (y != 0 && Target % y == 0)
            x = Target / y;
        break;
    case OpDivide:
        x = Target * std::int64_t{y};
        break;
    default:
        break;
    }
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()
        || step(static_cast<int>(x), m, y, tableMode) != Target)
        return NoOperand;
    return x;
}

// operandFor24 of the four operators, indexed by operator code (index 0 unused).
std::array<std::int64_t, 5> operandsFor24(int y, bool tableMode)
{
    return {NoOperand, operandFor24(OpAdd, y, tableMode), operandFor24(OpSubtract, y, tableMode),
            operandFor24(OpMultiply, y, tableMode), operandFor24(OpDivide, y, tableMode)};
}

// The operators q (as bit q) under which x is the operand wanted[q] that makes 24.
unsigned lastOperatorsFor24(std::int64_t x, const std::array<std::int64_t, 5>& wanted)
{
    unsigned found = 0;
    for (int q = OpAdd; q <= OpDivide; ++q)
        found |= static_cast<unsigned>(x == wanted[q]) << q;
    return found;
}

void appendNumber(std::string& line, int n)
{
    char digits[12];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
    line.append(digits, end);
}

// One step "x s y", as the answer lines write it.
void appendStep(std::string& line, int x, int s, int y)
{
    appendNumber(line, x);
    line += sign(s);
    appendNumber(line, y);
}

// The line formats, written into `line` (cleared first) so the search can
// reuse one buffer.
void writeAnswer4(std::string& line, int a, int b, int c, int d, int o, int p, int q, int t)
{
    line.clear();
    if (t == 1) { // [(a o b) p c] q d
        line += "[(";
        appendStep(line, a, o, b);
        line += ')';
        line += sign(p);
        appendNumber(line, c);
        line += ']';
    } else if (t == 2) { // (a o b) p (c q d)
        line += '(';
        appendStep(line, a, o, b);
        line += ')';
        line += sign(p);
        line += '(';
        appendStep(line, c, q, d);
        line += ')';
        return;
    } else { // [a o (b p c)] q d
        line += '[';
        appendNumber(line, a);
        line += sign(o);
        line += '(';
        appendStep(line, b, p, c);
        line += ")]";
    }
    line += sign(q);
    appendNumber(line, d);
}

void writeAnswer3(std::string& line, int a, int b, int c, int o, int p, int t)
{
    line.clear();
    if (t == 1) { // (a o b) p c
        line += '(';
        appendStep(line, a, o, b);
        line += ')';
        line += sign(p);
        appendNumber(line, c);
    } else { // a o (b p c)
        appendNumber(line, a);
        line += sign(o);
        line += '(';
        appendStep(line, b, p, c);
        line += ')';
    }
}

// Values of a two-operator expression, indexed by the operator codes in
// text order (index 0 unused).
using OperatorTable = std::array<std::array<int, 5>, 5>;

// [o][p] is the step a o (b p c), given bc[p] = b p c.
OperatorTable stepsWithPair(int a, const std::array<int, 5>& bc, bool tableMode)
{
    OperatorTable table{};
    for (int p = OpAdd; p <= OpDivide; ++p) {
        const std::array<int, 5> aWith = stepsOf(a, bc[p], tableMode);
        for (int o = OpAdd; o <= OpDivide; ++o)
            table[o][p] = aWith[o];
    }
    return table;
}

// What the search needs of one hand, worked out once: every ordered pair of
// cards under every operator, and for every card the first operand that
// would make 24 with it as the last number. Positions and operator codes
// index the tables as they do CardTempNum and the answer lines; index 0 is
// unused.
struct HandTables {
    HandTables(const std::array<int, 5>& cards, int cardcount, bool tableMode);

    bool tableMode;
    std::array<int, 5> num{};
    // pair[x][y][m]: the step num[x] m num[y].
    std::array<std::array<std::array<int, 5>, 5>, 5> pair{};
    // lastCard[y][m]: the x for which "x m num[y]" gives 24, or NoOperand.
    std::array<std::array<std::int64_t, 5>, 5> lastCard{};
};

HandTables::HandTables(const std::array<int, 5>& cards, int cardcount, bool tableMode)
    : tableMode(tableMode)
    , num(cards)
{
    for (int x = 1; x <= cardcount; ++x) {
        lastCard[x] = operandsFor24(num[x], tableMode);
        for (int y = 1; y <= cardcount; ++y)
            if (y != x)
                pair[x][y] = stepsOf(num[x], num[y], tableMode);
    }
}

// For shape 2 of four cards: lastPair[x][y][m][q] is the z for which
// "z m (num[x] q num[y])" gives 24, or NoOperand.
using PairTargets = std::array<std::array<std::array<std::array<std::int64_t, 5>, 5>, 5>, 5>;

PairTargets lastPairOf(const HandTables& hand)
{
    PairTargets lastPair{};
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y)
            for (int q = OpAdd; q <= OpDivide; ++q)
                if (y != x) {
                    const std::array<std::int64_t, 5> wanted = operandsFor24(hand.pair[x][y][q], hand.tableMode);
                    for (int m = OpAdd; m <= OpDivide; ++m)
                        lastPair[x][y][m][q] = wanted[m];
                }
    return lastPair;
}

// True when no earlier order of the positions (in lexicographic order) holds
// the same numbers, that is when positions holding equal numbers keep their
// dealt order. A later order with the same numbers writes the same lines.
template <std::size_t N>
bool firstOrderOfItsNumbers(const std::array<int, 5>& num, const std::array<int, N>& order)
{
    for (std::size_t s = 0; s < N; ++s)
        for (std::size_t t = s + 1; t < N; ++t)
            if (num[order[s]] == num[order[t]] && order[s] > order[t])
                return false;
    return true;
}

// Visits the four-card search in its fixed order: orders i, j, k, l of the
// positions (lexicographic), then operators o, p, q; for each combination the
// first shape of 1, 2, 3 that makes 24 is reported to hit(i, j, k, l, o, p, q, t).
// Stops and returns true as soon as hit returns true. An order whose numbers
// an earlier order already had is passed over: it would report the same
// lines. The last step of every shape is a comparison with the table of
// operands that make 24.
template <class Hit>
bool searchFour(const HandTables& hand, Hit&& hit)
{
    const PairTargets lastPair = lastPairOf(hand);
    std::array<int, 4> order{1, 2, 3, 4};
    do {
        if (!firstOrderOfItsNumbers(hand.num, order))
            continue;
        const auto [i, j, k, l] = order;
        const int a = hand.num[i];
        const int c = hand.num[k];
        const auto& ab = hand.pair[i][j];
        const auto& bc = hand.pair[j][k];
        const auto& wantD = hand.lastCard[l];
        const auto& wantCd = lastPair[k][l];
        // abThenC[o][p] is (a o b) p c.
        OperatorTable abThenC{};
        for (int o = OpAdd; o <= OpDivide; ++o)
            abThenC[o] = stepsOf(ab[o], c, hand.tableMode);
        const OperatorTable aWithBc = stepsWithPair(a, bc, hand.tableMode);
        for (int o = OpAdd; o <= OpDivide; ++o)
            for (int p = OpAdd; p <= OpDivide; ++p) {
                const unsigned shape1 = lastOperatorsFor24(abThenC[o][p], wantD);
                const unsigned shape2 = lastOperatorsFor24(ab[o], wantCd[p]);
                const unsigned shape3 = lastOperatorsFor24(aWithBc[o][p], wantD);
                if ((shape1 | shape2 | shape3) == 0)
                    continue; // no q makes 24: the common case
                for (int q = OpAdd; q <= OpDivide; ++q) {
                    const unsigned bit = 1u << q;
                    int t = 0;
                    if (shape1 & bit)
                        t = 1;
                    else if (shape2 & bit)
                        t = 2;
                    else if (shape3 & bit)
                        t = 3;
                    if (t != 0 && hit(i, j, k, l, o, p, q, t))
                        return true;
                }
            }
    } while (std::next_permutation(order.begin(), order.end()));
    return false;
}

// The three-card search in the same way: orders i, j, k, operators o, p,
// shapes 1 then 2.
template <class Hit>
bool searchThree(const HandTables& hand, Hit&& hit)
{
    std::array<int, 3> order{1, 2, 3};
    do {
        if (!firstOrderOfItsNumbers(hand.num, order))
            continue;
        const auto [i, j, k] = order;
        const OperatorTable aWithBc = stepsWithPair(hand.num[i], hand.pair[j][k], hand.tableMode);
        for (int o = OpAdd; o <= OpDivide; ++o)
            for (int p = OpAdd; p <= OpDivide; ++p) {
                int t = 0;
                if (hand.pair[i][j][o] == hand.lastCard[k][p])
                    t = 1;
                else if (aWithBc[o][p] == Target)
                    t = 2;
                if (t != 0 && hit(i, j, k, o, p, t))
                    return true;
            }
    } while (std::next_permutation(order.begin(), order.end()));
    return false;
}

void checkPositions(const char* operation, int last, std::initializer_list<int> positions)
{
    for (int position : positions)
        if (position < 1 || position > last)
            throw std::out_of_range(std::string("TCards::") + operation + ": position " + std::to_string(position)
                                    + " is outside 1.." + std::to_string(last));
}

} // namespace

int TCards::tryit(int x, int m, int y) const
{
    return step(x, m, y, multiplicationTableMode());
}

bool TCards::chkright(int q)
{
    return q == Target;
}

std::string TCards::ch(int s)
{
    return std::string(sign(s));
}

std::string TCards::answer(int i, int j, int k, int l, int o, int p, int q, int t) const
{
    checkPositions("answer", 4, {i, j, k, l});
    std::string line;
    writeAnswer4(line, CardTempNum[static_cast<std::size_t>(i)], CardTempNum[static_cast<std::size_t>(j)],
                 CardTempNum[static_cast<std::size_t>(k)], CardTempNum[static_cast<std::size_t>(l)], o, p, q, t);
    return line;
}

std::string TCards::answer3(int i, int j, int k, int o, int p, int t) const
{
    checkPositions("answer3", 3, {i, j, k});
    std::string line;
    writeAnswer3(line, CardTempNum[static_cast<std::size_t>(i)], CardTempNum[static_cast<std::size_t>(j)],
                 CardTempNum[static_cast<std::size_t>(k)], o, p, t);
    return line;
}

bool TCards::chkCanP24(int icardcount) const
{
    const auto found = [](auto...) { return true; };
    const HandTables hand(CardTempNum, icardcount == 4 ? 4 : 3, multiplicationTableMode());
    return icardcount == 4 ? searchFour(hand, found) : searchThree(hand, found);
}

void TCards::showresult(int icardcount, std::vector<std::string>& answerlist) const
{
    // Different number orders, operators or shapes never write the same
    // text, and the search passes over repeated number orders, so no line
    // comes twice: a line is only looked up among those the list held before.
    const std::size_t held = answerlist.size();
    std::string line;
    line.reserve(40);
    const auto append = [&answerlist, &line, held] {
        const auto heldEnd = answerlist.begin() + static_cast<std::ptrdiff_t>(held);
        if (std::find(answerlist.begin(), heldEnd, line) == heldEnd)
            answerlist.push_back(line);
        return false; // keep searching
    };
    const std::array<int, 5>& num = CardTempNum;
    const HandTables hand(num, icardcount == 4 ? 4 : 3, multiplicationTableMode());
    if (icardcount == 4) {
        searchFour(hand, [&](int i, int j, int k, int l, int o, int p, int q, int t) {
            writeAnswer4(line, num[i], num[j], num[k], num[l], o, p, q, t);
            return append();
        });
    } else {
        searchThree(hand, [&](int i, int j, int k, int o, int p, int t) {
            writeAnswer3(line, num[i], num[j], num[k], o, p, t);
            return append();
        });
    }
}
