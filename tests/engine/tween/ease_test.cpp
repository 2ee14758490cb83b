/*
 * Checks the easing curves as plain functions of time, without running a tween. One test samples
 * the listed curves for exact ends, clamping outside 0 to 1 and the absence of jumps; the other
 * pins down single values and the overshoot that tell the curves apart.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace plume {
namespace {

// The test of ends and jumps covers just what is listed here, so a new curve has to be added by
// hand.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,    Ease::OutSine, Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuint,    Ease::OutQuint,  Ease::InBack,  Ease::OutBack,   Ease::OutBounce,
    Ease::OutElastic, Ease::Flash,
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (const Ease ease : kAll) {
        EXPECT_EQ(Evaluate(ease, 0), 0) << static_cast<int>(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1) << static_cast<int>(ease);
        EXPECT_EQ(Evaluate(ease, -0.5F), 0) << "times before the start stop there";
        EXPECT_EQ(Evaluate(ease, 1.5F), 1) << "times after the end stop there";
        // No jump anywhere along the way.
        float previous = 0;
        for (int step = 1; step <= 1000; ++step) {
            const float value = Evaluate(ease, static_cast<float>(step) / 1000);
            // Samples lie a thousandth apart, so 0.06 leaves room for a slope of up to 60, yet
            // catches a break in the curve.
            EXPECT_NEAR(value, previous, 0.06F) << static_cast<int>(ease) << " at " << step;
            previous = value;
        }
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.3F), 0.3F);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.3F), 0.3F);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5F), 0.25F);
    // One minus the square of the time left: 1 - 0.5 * 0.5 = 0.75, the mirror image of InQuad's
    // 0.25.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5F), 0.75F);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5F), 0.5F);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuint, 0.5F), 1.0F / 32);
    EXPECT_LT(Evaluate(Ease::InSine, 0.5F), 0.5F);
    EXPECT_GT(Evaluate(Ease::OutSine, 0.5F), 0.5F);

    // "Back" goes beyond its ends by about a tenth.
    float highest = 0;
    float lowest = 0;
    for (int step = 0; step <= 1000; ++step) {
        const float time = static_cast<float>(step) / 1000;
        highest = std::max(highest, Evaluate(Ease::OutBack, time));
        lowest = std::min(lowest, Evaluate(Ease::InBack, time));
    }
    EXPECT_NEAR(highest, 1.1F, 0.005F);
    EXPECT_NEAR(lowest, -0.1F, 0.005F);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1F), 1);
    // A bounce falls back from the end value and, unlike the elastic curve, must not pass it.
    EXPECT_LE(Evaluate(Ease::OutBounce, 0.5F), 1);
}

}  // namespace
}  // namespace plume
