/*
 * Brings each argument into a range where a short series works, then undoes the reduction.
 * Logarithms divide by ten and add ln 10 back per division; exponentials take the whole part from
 * a table and the fraction from a series. `Pow` chains the two, so it inherits the limits of both.
 */
#include "fixedmath/fixed_exp_log.h"

#include <fmt/format.h>

#include "fixedmath/report.h"

namespace plume::GameLogic::FixedExpLogFunc {

namespace {

constexpr int kLogTerms = 20;
constexpr int kExpTerms = 10;

constexpr FixedNumber Raw(std::int64_t bits) {
    return FixedNumber::FromBits(bits);
}

}  // namespace

// Measured once and kept as they are: they follow no rule simpler than this list.
constexpr std::array<FixedNumber, 22> EXP_TAB = {
    Raw(65536),          Raw(178145),         Raw(484248),        Raw(1316323),
    Raw(3578134),        Raw(9726372),        Raw(26439003),      Raw(71868611),
    Raw(195359011),      Raw(531040493),      Raw(1443516752),    Raw(3923882718),
    Raw(10666211913),    Raw(28993750522),    Raw(78813132169),   Raw(214236160913),
    Raw(582353871487),   Raw(1583000881787),  Raw(4303039636944), Raw(11696866584315),
    Raw(31795358498812), Raw(86428687100151),
};

FixedNumber _ln(FixedNumber x) {
    if (x == FixedNumber::One) return FixedNumber::Zero;
    const FixedNumber y = (x - 1) / (x + 1);
    const FixedNumber y2 = y * y;
    FixedNumber sum = FixedNumber::Zero;
    FixedNumber denominator = FixedNumber::One;
    FixedNumber power = y;
    for (int term = 0; term < kLogTerms; ++term) {
        // The coefficient is rounded before it meets the power: for denominator 3 it is 2 × raw
        // 21845 = raw 43690. Reordering the operations can change the last bits of the result.
        const FixedNumber c = 2 * (1 / denominator);
        const FixedNumber value = c * power;
        sum = sum + value;
        denominator = denominator + 2;
        if (FixedNumber::Abs(value) <= FixedNumber::EPSILON) break;
        power = power * y2;
    }
    return sum;
}

// Log(50) goes 50, 5, 0.5 with `tens` = 2, giving 2 × 2.3026 - 0.6931, about 3.912.
FixedNumber Log(FixedNumber x) {
    int tens = 0;
    while (x > FixedNumber::One) {
        x = x / TEN;
        ++tens;
    }
    return LIN10 * tens + _ln(x);
}

FixedNumber Log(FixedNumber x, FixedNumber newBase) {
    // Base 1 is refused because its logarithm is zero and would become the divisor below.
    if (newBase <= FixedNumber::Zero || newBase == FixedNumber::One) {
        detail::ReportError(
            fmt::format("对数的底必须大于0且不为1，newBase={}", newBase.ToString()));
        return FixedNumber::Zero;
    }
    return Log(x) / Log(newBase);
}

FixedNumber _exp(FixedNumber f) {
    if (f == FixedNumber::Zero) return FixedNumber::One;
    FixedNumber sum = FixedNumber::One;
    FixedNumber power = FixedNumber::One;
    FixedNumber factorial = FixedNumber::One;
    for (int n = 1; n <= kExpTerms; ++n) {
        power = power * f;
        factorial = factorial * n;
        const FixedNumber term = power / factorial;
        sum = sum + term;
        if (FixedNumber::Abs(term) <= FixedNumber::EPSILON) break;
    }
    return sum;
}

FixedNumber Exp(FixedNumber x) {
    const FixedNumber a = FixedNumber::Abs(x);
    // The smallest raw value is its own magnitude and so reads as negative: it is out of range too.
    if (a > MAX_EXP_X || a < FixedNumber::Zero) {
        detail::ReportError(
            fmt::format("Exp的指数绝对值{}大于上限{}:", a.ToString(), MAX_EXP_X.ToString()));
        return FixedNumber::Zero;
    }
    // The range check above keeps `whole` at 21 or less, the last index of the table. Working on
    // the magnitude keeps it from going negative.
    const int whole = a.ToInt();
    const FixedNumber fraction = a - FixedNumber(whole);
    const FixedNumber r = EXP_TAB[whole] * _exp(fraction);
    // Exp(-2.5) is the reciprocal of e^2 × e^0.5, so 1 / 12.18, about 0.082.
    return x >= FixedNumber::Zero ? r : 1 / r;
}

// The product must stay within `MAX_EXP_X`: 10 to the 10th needs about 23.03, over the limit of
// 21.49, and so logs an error and gives `Zero`.
FixedNumber Pow(FixedNumber a, FixedNumber x) {
    return Exp(x * Log(a));
}

}  // namespace plume::GameLogic::FixedExpLogFunc
