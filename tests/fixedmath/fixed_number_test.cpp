/*
 * Pins the rules of a 64-bit fixed-point number with 16 fractional bits, in which 1 is raw 65536.
 * Tables of hand-worked cases cover conversion, arithmetic, rounding, roots and angles, and a
 * randomized test compares the operators with a small model that calculates on 128 bits.
 * Arithmetic that overflows is expected to wrap, while conversion from floating point stops at the
 * ends of the range. Division by zero gives zero and logs an error, which the tests count through
 * LogCapture.
 */
#include "fixedmath/fixed_number.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "log_capture.h"

namespace plume::GameLogic {
namespace {

using Raw = std::int64_t;
constexpr Raw kMin = std::numeric_limits<Raw>::min();
constexpr Raw kMax = std::numeric_limits<Raw>::max();

FixedNumber Bits(Raw raw) {
    return FixedNumber::FromBits(raw);
}

// The raw rules worked out on 128 bits and then cut to 64, as a second opinion on the wrapping.
Raw CutTo64(__int128 value) {
    // The step through unsigned types keeps the low 64 bits: 2^63 comes out as kMin.
    return static_cast<Raw>(static_cast<std::uint64_t>(static_cast<unsigned __int128>(value)));
}
// The cut comes before the shift, so high bits are lost even where the shifted result would fit.
// The shift rounds toward minus infinity: raw -1 times raw 1 is -1, not 0.
Raw ModelProduct(Raw a, Raw b) {
    return CutTo64(static_cast<__int128>(a) * b) >> 16;
}
// The dividend is scaled by 65536 and wrapped first, then divided on 128 bits, where kMin / -1 has
// a result, 2^63, that can be cut back to kMin. The divisor must not be zero.
Raw ModelQuotient(Raw a, Raw b) {
    const Raw dividend = CutTo64(static_cast<__int128>(a) * 65536);
    return CutTo64(static_cast<__int128>(dividend) / b);
}
// On 64 bits kMin % -1 is undefined, while on 128 bits it is simply 0. The sign follows the
// dividend, and b must not be zero.
Raw ModelRemainder(Raw a, Raw b) {
    return CutTo64(static_cast<__int128>(a) % b);
}

TEST(FixedNumber, ConvertsFloatsAndDoublesByTruncation) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        Raw raw;
    };
    // Truncation goes toward zero on both sides: 0.2 * 65536 is 13107.2, so the raw values are
    // 13107 and -13107. Values out of range stop at the nearest end, and NaN becomes zero.
    for (const Case& c : std::vector<Case>{{2.5F, 163840},
                                           {-2.5F, -163840},
                                           {0.2F, 13107},
                                           {-0.2F, -13107},
                                           {1e20F, kMax},
                                           {-1e20F, kMin},
                                           {infinity, kMax},
                                           {-infinity, kMin},
                                           {nan, 0}}) {
        EXPECT_EQ(FixedNumber(c.value).GetBits(), c.raw) << c.value;
        // Widening a float to double keeps its value exactly, so both constructors must agree.
        EXPECT_EQ(FixedNumber(static_cast<double>(c.value)).GetBits(), c.raw) << c.value;
    }
    // 2^47 is the edge of the raw range: just below it stays, at it the value stops.
    EXPECT_EQ(FixedNumber(0x1p47 - 0x1p-5).GetBits(), kMax - 2047);
    EXPECT_EQ(FixedNumber(0x1p47).GetBits(), kMax);
    EXPECT_EQ(FixedNumber(-0x1p47).GetBits(), kMin);
    EXPECT_EQ(FixedNumber(std::numeric_limits<double>::quiet_NaN()).GetBits(), 0);
}

TEST(FixedNumber, IntsAreExactAndRawValuesNeedTheirFactory) {
    EXPECT_EQ(FixedNumber(3).GetBits(), 3 * 65536);
    // The smallest int is written as a difference because 2147483648 does not fit an int, and its
    // negation would have a wider type.
    EXPECT_EQ(FixedNumber(-2147483647 - 1).GetBits(), Raw{-2147483647 - 1} * 65536);
    EXPECT_EQ(FixedNumber::FromBits(3).GetBits(), 3);
    FixedNumber number;
    number.SetBits(-7);
    EXPECT_EQ(number, Bits(-7));
    EXPECT_EQ(FixedNumber::Precision().GetBits(), 1);
    EXPECT_EQ(FixedNumber::MaxValue.GetBits(), kMax);
    // A 64-bit integer could be meant as a raw value or as a whole number, so construction from
    // one must not compile. Ints convert only when asked to, which keeps them from turning into
    // fixed-point numbers unnoticed.
    static_assert(!std::is_constructible_v<FixedNumber, std::int64_t>);
    static_assert(!std::is_convertible_v<int, FixedNumber>);
}

TEST(FixedNumber, ConstantsHaveTheirRawValues) {
    EXPECT_EQ(FixedNumber::Zero.GetBits(), 0);
    EXPECT_EQ(FixedNumber::One.GetBits(), 65536);
    EXPECT_EQ(FixedNumber::FN_360.GetBits(), 23592960);
    EXPECT_EQ(FixedNumber::EPSILON.GetBits(), 6);
    // Pi times 65536 is 205887.42, and the fraction is dropped.
    EXPECT_EQ(FixedNumber::PI.GetBits(), 205887);
    EXPECT_EQ(FixedNumber::E.GetBits(), 178145);
}

TEST(FixedNumber, ArithmeticFollowsTheRawRules) {
    struct Case {
        FixedNumber result;
        Raw raw;
        const char* what;
    };
    const FixedNumber seven(7);
    const FixedNumber two(2);
    // Division scales the left raw value by 65536 before dividing. Raw 2^47 therefore becomes
    // 2^63, wraps to -2^63, and divided by raw 131072 gives -2^46. For -(2^47) over raw -1 the
    // scaled dividend still fits, but the quotient 2^63 does not and wraps to kMin. A remainder by
    // zero returns the left operand. Negating kMin gives kMin again, so Abs can return a negative
    // number.
    for (const Case& c : std::vector<Case>{
             {FixedNumber::One / 3, 21845, "1 / 3"},
             {seven / two, 229376, "7 / 2"},
             {-seven / two, -229376, "-7 / 2"},
             {seven % two, 65536, "7 % 2"},
             {-seven % two, -65536, "-7 % 2"},
             {seven % FixedNumber::Zero, 7 * 65536, "7 % 0"},
             {seven % Bits(-1), 0, "7 % raw -1"},
             {Bits(kMin) % Bits(-1), 0, "min % raw -1"},
             {Bits(-1) * Bits(1), -1, "rounds toward minus infinity"},
             {Bits(1) * Bits(1), 0, "raw 1 squared"},
             {FixedNumber(46340) * FixedNumber(46340), Raw{2147395600} * 65536, "46340^2"},
             {Bits(Raw{1} << 47) / 2, -(Raw{1} << 46), "2^31 / 2 wraps"},
             {FixedNumber(40000) / 2, Raw{20000} * 65536, "40000 / 2"},
             {Bits(-(Raw{1} << 47)) / Bits(-1), kMin, "the one quotient that overflows"},
             {Bits(kMax) + Bits(1), kMin, "sum wraps"},
             {Bits(kMin) - Bits(1), kMax, "difference wraps"},
             {-Bits(kMin), kMin, "negating the smallest"},
             {FixedNumber::Abs(Bits(kMin)), kMin, "magnitude of the smallest"},
             {FixedNumber::Abs(Bits(-5)), 5, "magnitude"},
             {+Bits(-5), -5, "unary plus"},
         }) {
        EXPECT_EQ(c.result.GetBits(), c.raw) << c.what;
    }
    // 46341 squared is 2147488281, just past 2^31, so the raw product passes 2^63 and turns
    // negative. 46340 in the table above is the largest whole number whose square still fits.
    EXPECT_LT((FixedNumber(46341) * FixedNumber(46341)).GetBits(), 0);
}

TEST(FixedNumber, PlainOperandsConvertOnEitherSide) {
    // Halves and quarters are exact in binary, so these checks need no tolerance.
    const FixedNumber x(0.5F);
    EXPECT_EQ(x + 1, FixedNumber(1.5F));
    EXPECT_EQ(1 + x, FixedNumber(1.5F));
    EXPECT_EQ(x - 1, FixedNumber(-0.5F));
    EXPECT_EQ(1 - x, x);
    EXPECT_EQ(x * 4, FixedNumber(2));
    EXPECT_EQ(4 * x, FixedNumber(2));
    EXPECT_EQ(x / 2, FixedNumber(0.25F));
    EXPECT_EQ(2 / x, FixedNumber(4));
    EXPECT_EQ(FixedNumber(7) % 4, FixedNumber(3));
    EXPECT_EQ(7 % FixedNumber(4), FixedNumber(3));
    EXPECT_EQ(x + 0.25F, FixedNumber(0.75F));
    EXPECT_EQ(0.25F * FixedNumber(2), x);
    // The float is converted first, by truncation: 0.2 becomes raw 13107.
    EXPECT_EQ((FixedNumber(5) * 0.2F).GetBits(), 13107 * 5);
}

TEST(FixedNumber, DivisionByZeroLogsAndGivesZero) {
    LogCapture log;
    EXPECT_EQ(FixedNumber(5) / FixedNumber::Zero, FixedNumber::Zero);
    EXPECT_EQ(5 / FixedNumber::Zero, FixedNumber::Zero);
    EXPECT_EQ(FixedNumber(5) / 0, FixedNumber::Zero);
    EXPECT_EQ(FixedNumber(5) / 0.0F, FixedNumber::Zero);
    // Each of the four divisions logs once, whether the zero divisor came as a fixed-point number,
    // an int or a float.
    EXPECT_EQ(log.Count(Severity::Error, "/0"), 4);
    EXPECT_FALSE(log.Lines().front().callStack.Empty());
    // A remainder by zero hands back the left operand and logs nothing, so the line count stays at
    // four.
    EXPECT_EQ(FixedNumber(5) % 0, FixedNumber(5));
    EXPECT_EQ(log.Lines().size(), 4U);
}

TEST(FixedNumber, ComparesRawValues) {
    EXPECT_LT(Bits(-1), FixedNumber::Zero);
    EXPECT_GT(Bits(1), FixedNumber::Zero);
    EXPECT_LE(Bits(kMin), Bits(kMin));
    EXPECT_NE(Bits(1), Bits(2));
    EXPECT_EQ(FixedNumber::Max(Bits(1), Bits(2)), Bits(2));
    EXPECT_EQ(FixedNumber::Min(Bits(1), Bits(2)), Bits(1));
    EXPECT_EQ(FixedNumber::Clamp(FixedNumber(5), FixedNumber(0), FixedNumber(3)), FixedNumber(3));
    EXPECT_EQ(FixedNumber::Clamp(FixedNumber(-5), FixedNumber(0), FixedNumber(3)), FixedNumber(0));
    EXPECT_EQ(FixedNumber::Clamp(FixedNumber(2), FixedNumber(0), FixedNumber(3)), FixedNumber(2));
    EXPECT_EQ(FixedNumber::Clamp01(FixedNumber(2)), FixedNumber::One);
    // Raw -1 is the closest value below zero, so this checks the very edge of the clamp.
    EXPECT_EQ(FixedNumber::Clamp01(Bits(-1)), FixedNumber::Zero);
    // Equal numbers must hash alike, or lookups in unordered containers would miss them.
    EXPECT_EQ(std::hash<FixedNumber>{}(Bits(42)), std::hash<FixedNumber>{}(Bits(42)));
}

TEST(FixedNumber, RoundsToIntegers) {
    struct Case {
        FixedNumber value;
        int floor;
        int ceil;
        int round;
    };
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, while -0.25 gives 0. In the last
    // two rows the integer part is cut to 32 bits: raw 2^47 - 1 has the integer part INT32_MAX,
    // and one step up wraps to INT32_MIN. kMin has the integer part -2^47, whose low 32 bits are
    // all zero.
    for (const Case& c : std::vector<Case>{
             {FixedNumber(-0.5F), -1, 0, -1},
             {FixedNumber(2), 2, 2, 2},
             {FixedNumber(0.4999F), 0, 1, 0},
             {FixedNumber(2.5F), 2, 3, 3},
             {FixedNumber(2.4999F), 2, 3, 2},
             {FixedNumber(-2.5F), -3, -2, -3},
             {FixedNumber(-0.25F), -1, 0, 0},
             {FixedNumber(-0.75F), -1, 0, -1},
             // Kept in 32 bits: the integer part wraps, and so does the step up from the top.
             {Bits((Raw{1} << 47) - 1), INT32_MAX, INT32_MIN, INT32_MIN},
             {Bits(kMin), 0, 0, 0},
         }) {
        EXPECT_EQ(c.value.Floor(), c.floor) << c.value.GetBits();
        // ToInt rounds down like Floor, unlike a cast from float: -0.5 gives -1, not 0.
        EXPECT_EQ(c.value.ToInt(), c.floor) << c.value.GetBits();
        EXPECT_EQ(c.value.Ceil(), c.ceil) << c.value.GetBits();
        EXPECT_EQ(c.value.RoundToInt(), c.round) << c.value.GetBits();
    }
}

TEST(FixedNumber, ConvertsToFloatsAndText) {
    EXPECT_EQ(FixedNumber(1.5F).ToFloat(), 1.5F);
    EXPECT_EQ(Bits(1).ToDouble(), 0x1p-16);
    // A float holds 24 significant bits, so kMax rounds up to 2^47.
    EXPECT_EQ(Bits(kMax).ToFloat(), 0x1p47F);
    EXPECT_EQ(FixedNumber(1.5F).ToString(), "1.5");
    EXPECT_EQ(FixedNumber(-0.25F).ToString(), "-0.25");
    EXPECT_EQ(FixedNumber(4).ToString(), "4");
    // The text carries 15 significant digits of the stored value 205887 / 65536, and so differs
    // from pi in the sixth decimal.
    EXPECT_EQ(FixedNumber::PI.ToString(), "3.14158630371094");
}

TEST(FixedNumber, SquareRootsByNewton) {
    EXPECT_EQ(FixedNumber::Sqrt(FixedNumber(4)).GetBits(), 131072);
    EXPECT_EQ(FixedNumber::Sqrt(FixedNumber(100)), FixedNumber(10));
    // The root of 2 times 65536 is 92681.9, cut to 92681.
    EXPECT_EQ(FixedNumber::Sqrt(FixedNumber(2)).GetBits(), 92681);
    EXPECT_EQ(FixedNumber::Sqrt(Bits(1)), FixedNumber::Zero);
    EXPECT_EQ(FixedNumber::Sqrt(FixedNumber::Zero), FixedNumber::Zero);

    LogCapture log;
    EXPECT_EQ(FixedNumber::Sqrt(FixedNumber(-1)), FixedNumber::Zero);
    // The text says that a root was taken of the negative number -1 and that the result is zero.
    EXPECT_EQ(log.Texts(Severity::Error),
              std::vector<std::string>{"FixedNumber:对负数-1进行开方，结果为零"});
}

TEST(FixedNumber, SquareRootsOfLargeNumbersSettle) {
    LogCapture log;
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        // Raw values below 2^47 can be scaled by 65536 for a division without leaving 64 bits, so
        // wrapping does not disturb the comparison.
        const Raw raw = static_cast<Raw>(random() % (Raw{1} << 47));
        const double root = FixedNumber::Sqrt(Bits(raw)).ToDouble();
        EXPECT_NEAR(root, std::sqrt(Bits(raw).ToDouble()), 0.001) << raw;
    }
    // A division by zero inside the iteration would show up here as a logged error.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(FixedNumber, ConvertsAngles) {
    EXPECT_EQ(FixedNumber::AngleToRadian(FixedNumber(180)), FixedNumber::PI);
    EXPECT_EQ(FixedNumber::RadianToAngle(FixedNumber::PI), FixedNumber(180));
    struct Case {
        int angle;
        int clamped;
    };
    // The result lies from 0 up to but not including 360: both 360 and -720 become 0, and -1
    // becomes 359.
    for (const Case& c : std::vector<Case>{
             {-90, 270}, {360, 0}, {720, 0}, {0, 0}, {359, 359}, {-720, 0}, {-1, 359}, {450, 90}}) {
        EXPECT_EQ(FixedNumber::AngleClamp360(FixedNumber(c.angle)), FixedNumber(c.clamped))
            << c.angle;
    }
    EXPECT_EQ(FixedNumber::AngleClamp360(FixedNumber(-0.5F)), FixedNumber(359.5F));
}

TEST(FixedNumber, RandomAndExtremeOperandsWrapLikeTheModel) {
    std::vector<Raw> operands = {0,
                                 1,
                                 -1,
                                 2,
                                 -2,
                                 65536,
                                 -65536,
                                 kMax,
                                 kMin,
                                 kMax - 1,
                                 kMin + 1,
                                 Raw{1} << 47,
                                 -(Raw{1} << 47),
                                 Raw{1} << 31,
                                 0x5555555555555555,
                                 -0x5555555555555555};
    std::mt19937_64 random(2026);
    for (int i = 0; i < 300; ++i) operands.push_back(static_cast<Raw>(random()));
    // The shift keeps the sign and spreads the magnitudes, so small operands, whose results do not
    // wrap, take part as well. The left side of a shift is evaluated first since C++17, which
    // fixes the order of the two draws.
    for (int i = 0; i < 100; ++i) operands.push_back(static_cast<Raw>(random()) >> (random() % 63));

    LogCapture log;
    int zeroDivisions = 0;
    for (const Raw a : operands) {
        // Every ordered pair is tried, 416 * 416 in all, including each operand with itself.
        for (const Raw b : operands) {
            const FixedNumber x = Bits(a);
            const FixedNumber y = Bits(b);
            ASSERT_EQ((x + y).GetBits(), CutTo64(static_cast<__int128>(a) + b));
            ASSERT_EQ((x - y).GetBits(), CutTo64(static_cast<__int128>(a) - b));
            ASSERT_EQ((x * y).GetBits(), ModelProduct(a, b)) << a << " * " << b;
            // The model divides by b, so zero divisors are checked against fixed results and
            // counted for the log check at the end.
            if (b == 0) {
                ASSERT_EQ((x / y).GetBits(), 0);
                ASSERT_EQ((x % y).GetBits(), a);
                ++zeroDivisions;
            } else {
                ASSERT_EQ((x / y).GetBits(), ModelQuotient(a, b)) << a << " / " << b;
                ASSERT_EQ((x % y).GetBits(), ModelRemainder(a, b)) << a << " % " << b;
            }
            // Negating on 128 bits gives kMin the magnitude 2^63, which the cut turns back into
            // kMin.
            ASSERT_EQ(FixedNumber::Abs(x).GetBits(),
                      a < 0 ? CutTo64(-static_cast<__int128>(a)) : a);
            (void)x.RoundToInt();
            (void)x.Ceil();
            (void)FixedNumber::AngleClamp360(x);
        }
    }
    EXPECT_EQ(log.Count(Severity::Error, "/0"), zeroDivisions);
}

// The checks are made while compiling. Signed overflow is not allowed in a constant expression, so
// such a step in these calls would stop the build.
TEST(FixedNumber, IsUsableInConstantExpressions) {
    static_assert((FixedNumber(3) * FixedNumber(2)).GetBits() == 6 * 65536);
    static_assert((FixedNumber(1) / 4).GetBits() == 16384);
    static_assert(FixedNumber::AngleToRadian(FixedNumber(180)) == FixedNumber::PI);
    static_assert(FixedNumber(2.5F).RoundToInt() == 3);
    SUCCEED();
}

}  // namespace
}  // namespace plume::GameLogic
