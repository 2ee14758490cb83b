/*
 * Holds the out-of-line part of the number type: the square root, the text form and thin
 * forwarders to the table functions. The square root uses only the type's own operators, so it
 * gives the same bits everywhere.
 */
#include "fixedmath/fixed_number.h"

#include <fmt/format.h>

#include "fixedmath/fixed_exp_log.h"
#include "fixedmath/fixed_trigonometry.h"
#include "fixedmath/report.h"

namespace plume::GameLogic {

namespace {
constexpr int kSqrtSteps = 100;
}

void detail::ReportDivisionByZero() {
    ReportError("/0");
}

FixedNumber FixedNumber::Sqrt(FixedNumber num) {
    if (num < Zero) {
        detail::ReportError(fmt::format("FixedNumber:对负数{}进行开方，结果为零", num.ToString()));
        return Zero;
    }
    FixedNumber a = num / 2;
    // Halving raw 1 truncates to zero, as does halving zero; returning here keeps the loop from
    // dividing by zero.
    if (a == Zero) return a;
    for (int step = 0; step < kSqrtSteps; ++step) {
        // Averages the estimate with the quotient it implies: for 16 the estimates run 8, 5, 4.1
        // and on towards 4.
        const FixedNumber b = (a + num / a) / 2;
        if (Abs(b - a) <= EPSILON) return b;
        a = b;
    }
    detail::ReportWarning(
        fmt::format("FixedNumber:对{}进行开平方，结果{}精度不足", num.ToString(), a.ToString()));
    return a;
}

std::string FixedNumber::ToString() const {
    return fmt::format("{:.15g}", ToDouble());
}

FixedNumber FixedNumber::Sin(FixedNumber radian) {
    return FixedTriFunc::Sin(radian);
}
FixedNumber FixedNumber::Cos(FixedNumber radian) {
    return FixedTriFunc::Cos(radian);
}
FixedNumber FixedNumber::Asin_Angle(FixedNumber x) {
    return FixedTriFunc::Asin_Angle(x);
}
FixedNumber FixedNumber::Acos_Angle(FixedNumber x) {
    return FixedTriFunc::Acos_Angle(x);
}
FixedNumber FixedNumber::Log(FixedNumber x) {
    return FixedExpLogFunc::Log(x);
}
FixedNumber FixedNumber::Log(FixedNumber x, FixedNumber newBase) {
    return FixedExpLogFunc::Log(x, newBase);
}
FixedNumber FixedNumber::Exp(FixedNumber x) {
    return FixedExpLogFunc::Exp(x);
}
FixedNumber FixedNumber::Pow(FixedNumber a, FixedNumber x) {
    return FixedExpLogFunc::Pow(a, x);
}

}  // namespace plume::GameLogic
