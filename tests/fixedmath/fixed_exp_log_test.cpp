/*
 * Checks logarithms and exponentials of a fixed-point number that keeps 16 fractional bits, so
 * that 1 is raw 65536. Results are compared bit for bit where they are exact or tied to a
 * constant, and otherwise with a decimal value that already includes the error of the
 * approximation. A LogCapture stands ahead of the calls, because a returned zero can be a real
 * result or a refusal and the log tells the two apart.
 */
#include "fixedmath/fixed_exp_log.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "log_capture.h"

namespace plume::GameLogic {
namespace {

using namespace FixedExpLogFunc;

FixedNumber Bits(std::int64_t raw) {
    return FixedNumber::FromBits(raw);
}

// Entry k is 2.71828 to the power k, scaled by 65536 and allowed to be 1.3 raw units off. For k =
// 1 that is 178145.2, stored as 178145.
TEST(FixedExpLogFunc, PowersOfETableStaysNearItsMeasure) {
    ASSERT_EQ(EXP_TAB.size(), 22U);
    for (int k = 0; k < 22; ++k) {
        const long double measured = std::pow(2.71828L, k) * 65536;
        EXPECT_NEAR(static_cast<long double>(EXP_TAB[k].GetBits()), measured, 1.3L) << k;
    }
    EXPECT_EQ(EXP_TAB[1], FixedNumber::E);
    EXPECT_EQ(TEN, FixedNumber(10));
}

struct Expected {
    const char* what;
    FixedNumber result;
    double value;
    double tolerance;
};

TEST(FixedExpLogFunc, LogarithmsFollowTheSeries) {
    LogCapture log;
    // The expected values include the error of the series. Raw 1 stands for 2^-16, whose true
    // logarithm is about -11.09, yet -4.95818 is expected, and log2 8 stays just under 3.
    for (const Expected& c : std::vector<Expected>{
             {"ln e", Log(FixedNumber::E), 0.99995, 1e-5},
             {"ln 0.5", Log(FixedNumber(0.5F)), -0.69315, 1e-5},
             {"ln 1000", Log(FixedNumber(1000)), 6.90775, 1e-5},
             {"ln of raw 1 runs out of terms", Log(Bits(1)), -4.95818, 1e-5},
             {"log2 8", Log(FixedNumber(8), FixedNumber(2)), 2.99991, 1e-5},
         }) {
        EXPECT_NEAR(c.result.ToDouble(), c.value, c.tolerance) << c.what;
    }
    EXPECT_EQ(Log(FixedNumber::One), FixedNumber::Zero);
    EXPECT_EQ(Log(FixedNumber(10)), LIN10);
    EXPECT_EQ(FixedNumber::Log(FixedNumber(10)), LIN10);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(FixedExpLogFunc, LogarithmsRejectBadBases) {
    LogCapture log;
    EXPECT_EQ(Log(FixedNumber(8), FixedNumber::One), FixedNumber::Zero);
    EXPECT_EQ(Log(FixedNumber(8), FixedNumber::Zero), FixedNumber::Zero);
    EXPECT_EQ(FixedNumber::Log(FixedNumber(8), FixedNumber(-2)), FixedNumber::Zero);
    // The text demands a base above 0 and different from 1, and ends with the base it was given.
    // Errors come in call order, one for each refused base.
    EXPECT_EQ(log.Texts(Severity::Error),
              (std::vector<std::string>{"对数的底必须大于0且不为1，newBase=1",
                                        "对数的底必须大于0且不为1，newBase=0",
                                        "对数的底必须大于0且不为1，newBase=-2"}));
}

TEST(FixedExpLogFunc, ExponentialsComeFromTheTableAndTheSeries) {
    LogCapture log;
    // Powers of whole numbers are approximate too: 2^10 gives about 1024.11, so exact integer
    // powers must not be taken from here.
    for (const Expected& c : std::vector<Expected>{
             {"e^0.5", Exp(FixedNumber(0.5F)), 1.64870, 1e-5},
             {"e^-1", Exp(FixedNumber(-1)), 0.36787, 1e-5},
             {"2^10", Pow(FixedNumber(2), FixedNumber(10)), 1024.11, 0.005},
             {"10^2", Pow(FixedNumber(10), FixedNumber(2)), 99.9969, 5e-5},
             {"2^-1", FixedNumber::Pow(FixedNumber(2), FixedNumber(-1)), 0.5, 5e-5},
         }) {
        EXPECT_NEAR(c.result.ToDouble(), c.value, c.tolerance) << c.what;
    }
    EXPECT_EQ(Exp(FixedNumber::Zero), FixedNumber::One);
    EXPECT_EQ(Exp(FixedNumber(1)), FixedNumber::E);
    EXPECT_EQ(FixedNumber::Exp(FixedNumber(3)), EXP_TAB[3]);
    // e^-21 is about 7.6e-10, far below the smallest step of 2^-16, so it becomes zero without an
    // error.
    EXPECT_EQ(Exp(FixedNumber(-21)), FixedNumber::Zero);
    EXPECT_GT(Exp(MAX_EXP_X), FixedNumber::Zero);
    EXPECT_EQ(Exp(-MAX_EXP_X), FixedNumber::Zero);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(FixedExpLogFunc, ExponentialsRejectTooLargeMagnitudes) {
    LogCapture log;
    // One raw unit above the limit is the first magnitude refused; the limit itself still passes
    // in the test before.
    const FixedNumber tooLarge = MAX_EXP_X + FixedNumber::Precision();
    EXPECT_EQ(Exp(tooLarge), FixedNumber::Zero);
    EXPECT_EQ(Exp(-tooLarge), FixedNumber::Zero);
    // The smallest raw value is its own magnitude, and must not reach into the table.
    EXPECT_EQ(Exp(Bits(std::numeric_limits<std::int64_t>::min())), FixedNumber::Zero);
    const std::vector<std::string> errors = log.Texts(Severity::Error);
    ASSERT_EQ(errors.size(), 3U);
    EXPECT_EQ(errors[0], "Exp的指数绝对值21.4875640869141大于上限21.487548828125:");
    // The message quotes the magnitude, so both signs give the same text.
    EXPECT_EQ(errors[1], errors[0]);
}

TEST(FixedExpLogFunc, AnyArgumentEnds) {
    std::vector<std::int64_t> operands = {std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::int64_t>::max(),
                                          0,
                                          1,
                                          -1,
                                          -65536,
                                          std::int64_t{1} << 47};
    std::mt19937_64 random(5);
    for (int i = 0; i < 500; ++i) operands.push_back(static_cast<std::int64_t>(random()));
    LogCapture log;
    for (const std::int64_t raw : operands) {
        (void)Log(Bits(raw));
        (void)Exp(Bits(raw));
        (void)Pow(Bits(raw), FixedNumber(0.5F));
        (void)Log(FixedNumber(3), Bits(raw));
    }
    // No result is compared here: the test passes once every call has returned.
    SUCCEED();
}

}  // namespace
}  // namespace plume::GameLogic
