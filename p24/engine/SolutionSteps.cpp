/*
 * Turns a solver answer line into worked steps by recursive descent. expression reads an operand,
 * then applies each following operator left to right with no precedence. operand recurses into a
 * bracket, so inner steps are recorded before the step that uses their result. The readers share
 * the reading point FAt and the step list FSteps.
 */
#include "SolutionSteps.h"

#include "UntPcards.h"

#include <cstdint>
#include <limits>

namespace {

// Reads the solver's lines: every bracket holds one step, so the steps are worked out from the
// innermost out, left to right.
class TSolutionReader {
public:
    // FLine is kept by reference, so the reader must not outlive the string; solutionSteps uses it
    // within one expression.
    explicit TSolutionReader(const std::string &line) : FLine(line) {}

    // The steps, or nothing when the line is not one of ours.
    std::optional<std::vector<TStep24>> read()
    {
        // The line must be used up and hold at least one step: "24" alone, or "8+3)" with text
        // left over, gives nothing.
        const std::optional<std::int64_t> value = expression();
        if (!value || FAt != FLine.size() || FSteps.empty())
            return std::nullopt;
        return FSteps;
    }

private:
    std::optional<std::int64_t> expression()
    {
        std::optional<std::int64_t> left = operand();
        while (left && FAt < FLine.size()) {
            const int code = operatorAt();
            if (code == 0)
                break;
            const std::optional<std::int64_t> right = operand();
            if (!right)
                return std::nullopt;
            const std::optional<std::int64_t> result = apply(*left, code, *right);
            // TStep24 stores ints. Operands are at most nine digits or results already checked
            // here, so the 64-bit step itself cannot overflow.
            if (!result || !fitsInt(*left) || !fitsInt(*right) || !fitsInt(*result))
                return std::nullopt;
            // For "[(8+3)-5]*4" this records 8+3 as 11, then 11-5 as 6, then 6*4 as 24.
            FSteps.push_back({TStep24::TStage::Done, static_cast<int>(*left), code,
                              static_cast<int>(*right), static_cast<int>(*result)});
            left = result;
        }
        return left;
    }

    std::optional<std::int64_t> operand()
    {
        if (FAt >= FLine.size())
            return std::nullopt;
        const char open = FLine[FAt];
        if (open == '(' || open == '[') {
            ++FAt;
            const std::optional<std::int64_t> inner = expression();
            // A bracket closes only with its own kind, so "(8+3]" fails.
            const char close = open == '(' ? ')' : ']';
            if (!inner || FAt >= FLine.size() || FLine[FAt] != close)
                return std::nullopt;
            ++FAt;
            return inner;
        }
        std::int64_t number = 0;
        const size_t start = FAt;
        // At most nine digits are read. A tenth digit is left unread, and the line then fails as
        // not fully used.
        while (FAt < FLine.size() && FLine[FAt] >= '0' && FLine[FAt] <= '9' && FAt - start < 9)
            number = number * 10 + (FLine[FAt++] - '0');
        if (FAt == start)
            return std::nullopt;
        return number;
    }

    // The operator at the reading point, consumed; 0 when there is none.
    int operatorAt()
    {
        // Signs are matched as TCards::ch writes them for each operator code, so the solver's own
        // signs are read.
        for (int code = OpAdd; code <= OpDivide; ++code) {
            const std::string sign = TCards::ch(code);
            if (FLine.compare(FAt, sign.size(), sign) == 0) {
                FAt += sign.size();
                return code;
            }
        }
        return 0;
    }

    static bool fitsInt(std::int64_t n)
    {
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }

    static std::optional<std::int64_t> apply(std::int64_t a, int code, std::int64_t b)
    {
        switch (code) {
        case OpAdd:
            return a + b;
        case OpSubtract:
            return a - b;
        case OpMultiply:
            return a * b;
        case OpDivide:
            // Division must come out whole: 7/2 gives nothing.
            if (b == 0 || a % b != 0)
                return std::nullopt;
            return a / b;
        default:
            return std::nullopt;
        }
    }

    const std::string &FLine;
    size_t FAt = 0;
    std::vector<TStep24> FSteps;
};

} // namespace

std::optional<std::vector<TStep24>> solutionSteps(const std::string &line)
{
    return TSolutionReader(line).read();
}
