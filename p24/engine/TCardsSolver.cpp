// The 24-point solver of TCards: the step rule, the answer lines and the
// search over card orders, operators and expression shapes.

#include "p24/engine/UntPcards.h"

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
    static constexpr std::array<std::string_view, 5> signs{"", "＋", "－", "×", "÷"};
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

// Visits the four-card search in its fixed order: positions i, j, k, l
// (distinct, lexicographic), then operators o, p, q; for each combination the
// first shape of 1, 2, 3 that makes 24 is reported to hit(i, j, k, l, o, p, q, t).
// Stops and returns true as soon as hit returns true. Partial results that do
// not depend on the inner loops are computed once; the step rule is pure, so
// the outcome is that of evaluating every shape afresh.
template <class Hit>
bool searchFour(const std::array<int, 5>& num, bool tableMode, Hit&& hit)
{
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            for (int k = 1; k <= 4; ++k)
                for (int l = 1; l <= 4; ++l) {
                    if (i == j || i == k || i == l || j == k || j == l || k == l)
                        continue;
                    const int a = num[static_cast<std::size_t>(i)];
                    const int b = num[static_cast<std::size_t>(j)];
                    const int c = num[static_cast<std::size_t>(k)];
                    const int d = num[static_cast<std::size_t>(l)];
                    std::array<int, 5> bc{};
                    std::array<int, 5> cd{};
                    for (int m = 1; m <= 4; ++m) {
                        bc[static_cast<std::size_t>(m)] = step(b, m, c, tableMode);
                        cd[static_cast<std::size_t>(m)] = step(c, m, d, tableMode);
                    }
                    for (int o = 1; o <= 4; ++o) {
                        const int ab = step(a, o, b, tableMode);
                        for (int p = 1; p <= 4; ++p) {
                            const int abThenC = step(ab, p, c, tableMode);
                            const int aWithBc = step(a, o, bc[static_cast<std::size_t>(p)], tableMode);
                            for (int q = 1; q <= 4; ++q) {
                                int t = 0;
                                if (TCards::chkright(step(abThenC, q, d, tableMode)))
                                    t = 1;
                                else if (TCards::chkright(step(ab, p, cd[static_cast<std::size_t>(q)], tableMode)))
                                    t = 2;
                                else if (TCards::chkright(step(aWithBc, q, d, tableMode)))
                                    t = 3;
                                if (t != 0 && hit(i, j, k, l, o, p, q, t))
                                    return true;
                            }
                        }
                    }
                }
    return false;
}

// The three-card search: positions i, j, k, operators o, p, shapes 1 then 2.
template <class Hit>
bool searchThree(const std::array<int, 5>& num, bool tableMode, Hit&& hit)
{
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k) {
                if (i == j || i == k || j == k)
                    continue;
                const int a = num[static_cast<std::size_t>(i)];
                const int b = num[static_cast<std::size_t>(j)];
                const int c = num[static_cast<std::size_t>(k)];
                for (int o = 1; o <= 4; ++o) {
                    const int ab = step(a, o, b, tableMode);
                    for (int p = 1; p <= 4; ++p) {
                        int t = 0;
                        if (TCards::chkright(step(ab, p, c, tableMode)))
                            t = 1;
                        else if (TCards::chkright(step(a, o, step(b, p, c, tableMode), tableMode)))
                            t = 2;
                        if (t != 0 && hit(i, j, k, o, p, t))
                            return true;
                    }
                }
            }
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
    if (icardcount == 4)
        return searchFour(CardTempNum, multiplicationTableMode(), found);
    return searchThree(CardTempNum, multiplicationTableMode(), found);
}

void TCards::showresult(int icardcount, std::vector<std::string>& answerlist) const
{
    std::string line;
    line.reserve(40);
    const auto appendNew = [&answerlist, &line] {
        if (std::find(answerlist.begin(), answerlist.end(), line) == answerlist.end())
            answerlist.push_back(line);
        return false; // keep searching
    };
    const std::array<int, 5>& num = CardTempNum;
    if (icardcount == 4) {
        searchFour(num, multiplicationTableMode(), [&](int i, int j, int k, int l, int o, int p, int q, int t) {
            writeAnswer4(line, num[static_cast<std::size_t>(i)], num[static_cast<std::size_t>(j)],
                         num[static_cast<std::size_t>(k)], num[static_cast<std::size_t>(l)], o, p, q, t);
            return appendNew();
        });
    } else {
        searchThree(num, multiplicationTableMode(), [&](int i, int j, int k, int o, int p, int t) {
            writeAnswer3(line, num[static_cast<std::size_t>(i)], num[static_cast<std::size_t>(j)],
                         num[static_cast<std::size_t>(k)], o, p, t);
            return appendNew();
        });
    }
}
