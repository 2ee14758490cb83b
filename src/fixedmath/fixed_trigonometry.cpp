/*
 * Answers sine and arcsine from one table of the first quarter turn. Sin rounds to a whole degree,
 * wraps it into a turn and mirrors it into that quarter; Cos is Sin a quarter turn on. Asin_Angle
 * searches the same table for the magnitude of x and puts the sign back, and Acos_Angle is its
 * complement to 90.
 */
#include "fixedmath/fixed_trigonometry.h"

#include "engine/core/failure.h"
#include "fixedmath/table_math.h"

namespace plume::GameLogic::FixedTriFunc {

namespace {

constexpr int kQuarter = TAB_N / 4;
constexpr int kHalf = TAB_N / 2;
constexpr int kThreeQuarters = TAB_N * 3 / 4;

constexpr std::array<FixedNumber, 91> SineTable() {
    std::array<FixedNumber, 91> table;
    for (int degree = 0; degree <= kQuarter; ++degree) {
        const std::int64_t fiveDecimals = detail::Round(detail::SinOfTurn(degree, TAB_N) * 1e5);
        table[degree] = FixedNumber(static_cast<float>(static_cast<double>(fiveDecimals) / 1e5));
    }
    return table;
}

}  // namespace

// Being constexpr, the table is filled before any dynamic initializer runs, so static objects
// elsewhere can already use Sin.
constexpr std::array<FixedNumber, 91> SIN_TAB = SineTable();

FixedNumber Sin(FixedNumber radian) {
    const FixedNumber degrees = (radian * TAB_N) / (2 * FixedNumber::PI);
    int a = degrees.RoundToInt();
    // The remainder keeps the sign of a, hence the second wrap: -30 becomes 330, which then reads
    // -SIN_TAB[30].
    if (a < 0 || a >= TAB_N) a = ((a % TAB_N) + TAB_N) % TAB_N;
    if (a < kQuarter) return SIN_TAB[a];
    if (a < kHalf) return SIN_TAB[kHalf - a];
    if (a < kThreeQuarters) return -SIN_TAB[a - kHalf];
    return -SIN_TAB[TAB_N - a];
}

FixedNumber Cos(FixedNumber radian) {
    return Sin(radian + FixedNumber::PI / 2);
}

FixedNumber Asin_Angle(FixedNumber x) {
    x = FixedNumber::Clamp(x, -FixedNumber::One, FixedNumber::One);
    const int degree = Asin_Angle_BinarySearch(0, kQuarter, FixedNumber::Abs(x));
    return x < FixedNumber::Zero ? -FixedNumber(degree) : FixedNumber(degree);
}

int Asin_Angle_BinarySearch(int start_index, int end_index, FixedNumber x) {
    Expect(0 <= start_index && start_index <= end_index && end_index <= kQuarter,
           "the search stays inside the sine table");
    // Ends on two neighbours, or at once if the range holds no more than two entries; the midpoint
    // of their sines then picks the nearer.
    while (end_index - start_index > 1) {
        const int mid = (start_index + end_index) / 2;
        if (x <= SIN_TAB[mid]) {
            end_index = mid;
        } else {
            start_index = mid;
        }
    }
    return x <= (SIN_TAB[start_index] + SIN_TAB[end_index]) / 2 ? start_index : end_index;
}

FixedNumber Acos_Angle(FixedNumber x) {
    x = FixedNumber::Clamp(x, -FixedNumber::One, FixedNumber::One);
    return FixedNumber(kQuarter) - Asin_Angle(x);
}

}  // namespace plume::GameLogic::FixedTriFunc
