#pragma once

#include <cstdint>

// Double-precision functions that run at compile time, for building the lookup tables from their
// rules. Each is accurate to a few units in the last place: enough to round every table entry the
// way the library's own tests check against the standard library.

namespace plume::GameLogic::detail {

inline constexpr double kPi = 3.141592653589793;

/// The Taylor series for |x| up to pi / 4.
constexpr double SinSeries(double x) {
    double term = x;
    double sum = x;
    for (int n = 1; n < 14; ++n) {
        term *= -x * x / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

constexpr double CosSeries(double x) {
    double term = 1;
    double sum = 1;
    for (int n = 1; n < 14; ++n) {
        term *= -x * x / ((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

/// sin(2 pi × step / steps). The quadrant is found in integers, so the series only ever sees an
/// angle of at most pi / 4.
constexpr double SinOfTurn(std::int64_t step, std::int64_t steps) {
    const std::int64_t inTurn = ((step % steps) + steps) % steps;
    const std::int64_t quadrant = 4 * inTurn / steps;
    const std::int64_t rest = 4 * inTurn - quadrant * steps;  // in quarters of a turn, of `steps`
    const bool upperHalf = 2 * rest > steps;
    const double angle =
        kPi / 2 * static_cast<double>(upperHalf ? steps - rest : rest) / static_cast<double>(steps);
    const double sine = upperHalf ? CosSeries(angle) : SinSeries(angle);
    const double cosine = upperHalf ? SinSeries(angle) : CosSeries(angle);
    switch (quadrant) {
        case 0:
            return sine;
        case 1:
            return cosine;
        case 2:
            return -sine;
        default:
            return -cosine;
    }
}

constexpr double CosOfTurn(std::int64_t step, std::int64_t steps) {
    return SinOfTurn(4 * step + steps, 4 * steps);
}

/// For 0 <= z, reduced to |z| <= tan(pi / 8) before the series.
constexpr double Atan(double z) {
    if (z > 1) return kPi / 2 - Atan(1 / z);
    if (z > 0.41421356237309503) return kPi / 4 + Atan((z - 1) / (z + 1));
    if (z < 0) return -Atan(-z);
    double power = z;
    double sum = z;
    for (int n = 1; n < 40; ++n) {
        power *= -z * z;
        sum += power / (2 * n + 1);
    }
    return sum;
}

/// In radians, from -pi to pi; (0, 0) gives 0.
constexpr double Atan2(double y, double x) {
    if (x > 0) return Atan(y / x);
    if (x < 0) return y < 0 ? Atan(y / x) - kPi : Atan(y / x) + kPi;
    if (y > 0) return kPi / 2;
    if (y < 0) return -kPi / 2;
    return 0;
}

constexpr double Sqrt(double x) {
    if (x <= 0) return 0;
    double guess = x > 1 ? x : 1;
    for (int step = 0; step < 200; ++step) {
        const double next = (guess + x / guess) / 2;
        if (next == guess) break;
        guess = next;
    }
    return guess;
}

/// Halves away from zero.
constexpr std::int64_t Round(double x) {
    // The fraction is compared rather than 0.5 added, which would carry 0.49999999999999994 up.
    const auto whole = static_cast<std::int64_t>(x);
    const double fraction = x - static_cast<double>(whole);
    if (fraction >= 0.5) return whole + 1;
    if (fraction <= -0.5) return whole - 1;
    return whole;
}

}  // namespace plume::GameLogic::detail
