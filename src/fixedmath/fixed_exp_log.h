#pragma once

#include <array>

#include "fixedmath/fixed_number.h"

/// The exponential, the natural and any-base logarithm and the power, from a table of the integer
/// powers of e and short series. Pure functions of read-only data.
///
/// The logarithm divides by ten until its argument is at most 1 but never scales a small one up,
/// so below about 0.01 its series runs out of terms and the result is too near zero (`Log` of
/// raw 1 is -4.95818, not -11.09). It expects a positive argument: for others the computation ends
/// but means nothing.
namespace plume::GameLogic::FixedExpLogFunc {

inline constexpr FixedNumber TEN = FixedNumber::FromBits(655360);
/// ln 10, truncated.
inline constexpr FixedNumber LIN10 = FixedNumber::FromBits(150902);
/// ln 2^31, truncated: the largest magnitude that `Exp` accepts.
inline constexpr FixedNumber MAX_EXP_X = FixedNumber::FromBits(1408208);

/// Entry k is e^k for k = 0 to 21, each within 1.3 raw units.
extern const std::array<FixedNumber, 22> EXP_TAB;

/// The series 2 (y + y^3/3 + y^5/5 + ...) with y = (x - 1) / (x + 1), at most 20 terms: for
/// arguments up to 1.
FixedNumber _ln(FixedNumber x);
FixedNumber Log(FixedNumber x);
/// `Log(x) / Log(newBase)`. A base that is not above 0, or is 1, logs an error and gives `Zero`.
FixedNumber Log(FixedNumber x, FixedNumber newBase);

/// The Taylor series of e^f, at most 10 terms: for 0 <= f < 1.
FixedNumber _exp(FixedNumber f);
/// An argument whose magnitude exceeds `MAX_EXP_X` logs an error and gives `Zero`. Below about
/// -11 the reciprocal underflows to `Zero`.
FixedNumber Exp(FixedNumber x);

/// `Exp(x × Log(a))`, for a positive a.
FixedNumber Pow(FixedNumber a, FixedNumber x);

}  // namespace plume::GameLogic::FixedExpLogFunc
