/*
 * Checks sine, cosine and their inverses, which work from a table of sines at whole degrees from 0
 * to 90. Angles in radians are rounded to the nearest degree and folded onto the table, so sine
 * moves in steps and its error is bounded by half a degree. The inverses search the same table and
 * return whole degrees. The table is therefore checked first, against a rule that rebuilds every
 * entry.
 */
#include "fixedmath/fixed_trigonometry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "log_capture.h"

namespace plume::GameLogic {
namespace {

using FixedTriFunc::SIN_TAB;

FixedNumber Bits(std::int64_t raw) {
    return FixedNumber::FromBits(raw);
}

TEST(FixedTriFunc, SineTableFollowsItsRule) {
    for (int k = 0; k <= 90; ++k) {
        // Five decimals as text, read back as the nearest float, then truncated to raw.
        char text[32];
        // The detour through text matters: at 45 degrees 0.70711 gives raw 46341, while the
        // unrounded sine, 0.7071068, would be cut to 46340.
        std::snprintf(text, sizeof text, "%.5f", std::sin(k * std::numbers::pi / 180));
        const float entry = std::strtof(text, nullptr);
        EXPECT_EQ(SIN_TAB[k].GetBits(), static_cast<std::int64_t>(entry * 65536.0)) << k;
        if (k > 0) {
            // The entries must rise strictly, or the binary search for arcsines could not tell
            // neighbouring degrees apart.
            EXPECT_GT(SIN_TAB[k], SIN_TAB[k - 1]) << k;
        }
    }
    struct Row {
        int degree;
        std::int64_t raw;
    };
    for (const Row& row : std::vector<Row>{{0, 0},
                                           {1, 1143},
                                           {2, 2287},
                                           {30, 32768},
                                           {45, 46341},
                                           {57, 54963},
                                           {60, 56756},
                                           {89, 65526},
                                           {90, 65536}}) {
        EXPECT_EQ(SIN_TAB[row.degree].GetBits(), row.raw) << row.degree;
    }
}

TEST(FixedTriFunc, SineGoesThroughTheNearestDegree) {
    const FixedNumber halfPi = FixedNumber::PI / 2;
    EXPECT_EQ(FixedTriFunc::Sin(halfPi), FixedNumber::One);
    EXPECT_EQ(FixedTriFunc::Sin(-halfPi), -FixedNumber::One);
    EXPECT_EQ(FixedTriFunc::Cos(FixedNumber::Zero), FixedNumber::One);
    EXPECT_EQ(FixedTriFunc::Sin(FixedNumber::AngleToRadian(FixedNumber(30))).GetBits(), 32768);
    // One radian is 57.3 degrees, which rounds to 57.
    EXPECT_EQ(FixedTriFunc::Sin(FixedNumber(1)), SIN_TAB[57]);
    EXPECT_EQ(FixedTriFunc::Sin(FixedNumber(-1)), -SIN_TAB[57]);
    // 572.96 degrees become 573, folded to 213.
    EXPECT_EQ(FixedTriFunc::Sin(FixedNumber(10)), -SIN_TAB[33]);
    // 213 is 33 degrees past 180, so the result is minus the entry for 33. The true sine is about
    // -0.54402; the difference comes from rounding to 573.
    EXPECT_NEAR(FixedTriFunc::Sin(FixedNumber(10)).ToDouble(), -0.54463, 2e-5);
    EXPECT_EQ(FixedTriFunc::Sin(FixedNumber::PI), FixedNumber::Zero);
    EXPECT_EQ(FixedNumber::Sin(halfPi), FixedNumber::One);
    EXPECT_EQ(FixedNumber::Cos(FixedNumber::PI), -FixedNumber::One);
}

TEST(FixedTriFunc, SineAndCosineStayWithinHalfADegree) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> radians(-50, 50);
    for (int i = 0; i < 5000; ++i) {
        const FixedNumber x(radians(random));
        const FixedNumber sine = FixedTriFunc::Sin(x);
        // Half a degree is about 0.00873 radians, and sine changes by no more than the angle does.
        // The rest of the bound leaves room for cut table entries.
        EXPECT_NEAR(sine.ToDouble(), std::sin(x.ToDouble()), 0.0088) << x.ToString();
        EXPECT_NEAR(FixedTriFunc::Cos(x).ToDouble(), std::cos(x.ToDouble()), 0.0088);
        // Equality is exact, so rounding to degrees has to treat both signs alike.
        EXPECT_EQ(FixedTriFunc::Sin(-x), -sine) << x.ToString();
    }
}

TEST(FixedTriFunc, ArcsinesAreWholeDegrees) {
    struct Case {
        FixedNumber x;
        int asin;
        int acos;
    };
    // The nearest entry wins: the entry for 1 degree is raw 1143, so 571 still belongs to 0 and
    // 572 to 1. The arc cosine is 90 minus the arcsine, and arguments beyond -1 and 1 count as the
    // nearer end.
    for (const Case& c : std::vector<Case>{{FixedNumber(0.5F), 30, 60},
                                           {FixedNumber(1), 90, 0},
                                           {FixedNumber(-1), -90, 180},
                                           {FixedNumber(2), 90, 0},
                                           {FixedNumber(-2), -90, 180},
                                           {FixedNumber::Zero, 0, 90},
                                           {Bits(571), 0, 90},
                                           {Bits(572), 1, 89}}) {
        EXPECT_EQ(FixedTriFunc::Asin_Angle(c.x), FixedNumber(c.asin)) << c.x.ToString();
        EXPECT_EQ(FixedTriFunc::Acos_Angle(c.x), FixedNumber(c.acos)) << c.x.ToString();
    }
    for (int k = 0; k <= 90; ++k) {
        // Each entry must lead back to its own degree, including both ends of the search range.
        EXPECT_EQ(FixedTriFunc::Asin_Angle_BinarySearch(0, 90, SIN_TAB[k]), k);
        EXPECT_EQ(FixedNumber::Asin_Angle(-SIN_TAB[k]), FixedNumber(-k));
    }
}

TEST(FixedTriFunc, ExtremeArgumentsFoldOrClamp) {
    const std::vector<std::int64_t> extremes = {std::numeric_limits<std::int64_t>::min(),
                                                std::numeric_limits<std::int64_t>::max(),
                                                -1,
                                                1,
                                                std::int64_t{1} << 47,
                                                -(std::int64_t{1} << 47)};
    LogCapture log;
    for (const std::int64_t raw : extremes) {
        const FixedNumber sine = FixedTriFunc::Sin(Bits(raw));
        // Only the bounds are checked, not the values. Raw 2^47 stands for 2^31, already too large
        // for a 32-bit integer part.
        EXPECT_LE(FixedNumber::Abs(sine), FixedNumber::One);
        EXPECT_LE(FixedNumber::Abs(FixedTriFunc::Cos(Bits(raw))), FixedNumber::One);
        EXPECT_LE(FixedNumber::Abs(FixedTriFunc::Asin_Angle(Bits(raw))), FixedNumber(90));
    }
    // Extreme arguments are not reported as errors.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace plume::GameLogic
