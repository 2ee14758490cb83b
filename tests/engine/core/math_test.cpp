/*
 * Checks number conversion, rotations, rectangles and the random generator. Rotations are mostly
 * judged by where they send an axis, because different angles can describe the same turn.
 */
#include "engine/core/math.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace plume {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3F) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Values beyond the range of int stop at its ends and NaN becomes 0. Halves round to the even
// neighbour, so 2.5 gives 2 but 3.5 gives 4.
TEST(Math, IntegerConversionsStopAtTheEnds) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(TruncateToInt(-2.7), -2);
    EXPECT_EQ(TruncateToInt(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt(kNaN), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(RoundToInt(2.6), 3);
    EXPECT_EQ(RoundToInt(kNaN), 0);
}

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
    // About z first: x goes to y; then about y, which leaves y alone.
    ExpectNear(FromEuler({0, 90, 90}) * kRight, kUp);
    // About x first would have put it elsewhere.
    ExpectNear(FromEuler({90, 0, 90}) * kRight, kForward);
    for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(350, 100, 5), Vec3(0, 270, 180)}) {
        const Vec3 back = ToEuler(FromEuler(angles));
        const Quat a = FromEuler(angles);
        const Quat b = FromEuler(back);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        // The angles are not compared, as they may come back in another form.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0F, 1e-4F) << back.x << " " << back.y;
        EXPECT_GE(back.x, 0);
        EXPECT_LT(back.y, 360);
    }
    ExpectNear(ToEuler(FromEuler({20, 30, 40})), {20, 30, 40});
    ExpectNear(ToEuler(FromEuler({-10, 0, 0})), {350, 0, 0});
    // Looking straight up is the case where z and y turns coincide.
    ExpectNear(FromEuler(ToEuler(FromEuler({270, 40, 0}))) * kForward, kUp);
}

TEST(Math, LookRotationPointsZAlongForward) {
    const Quat look = LookRotation({1, 0, 0});
    ExpectNear(look * kForward, kRight);
    ExpectNear(look * kUp, kUp);
    ExpectNear(LookRotation({0, 1, 0}) * kForward, kUp);
    // A zero vector has no direction, so the result is no rotation.
    EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
}

TEST(Math, RectEdges) {
    const Rect rect{{0, 0}, {10, 20}};
    // The lower edges belong to the rectangle and the upper ones do not, so rectangles that merely
    // touch do not overlap.
    EXPECT_TRUE(rect.Contains({0, 0}));
    EXPECT_FALSE(rect.Contains({10, 5}));
    EXPECT_FALSE(rect.Overlaps({{10, 0}, {5, 5}}));
    // Takes fractions of the size: half of 10 and the whole of 20.
    EXPECT_EQ(rect.At({0.5F, 1}), Vec2(5, 20));
}

TEST(RandomGenerator, RepeatsForASeedAndStaysInRange) {
    RandomGenerator a(7);
    RandomGenerator b(7);
    RandomGenerator other(8);
    EXPECT_EQ(a.Next(), b.Next());
    EXPECT_NE(a.Next(), other.Next());
    int seen[5] = {};
    for (int i = 0; i < 5000; ++i) {
        // The upper end is left out for whole numbers, giving -2 to 2, which value + 2 maps to the
        // indexes 0 to 4. The real version below may return its upper end.
        const int value = a.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        ++seen[value + 2];
        const float real = a.Range(1.0F, 2.0F);
        ASSERT_GE(real, 1.0F);
        ASSERT_LE(real, 2.0F);
    }
    // An even spread would be 1000 for each of the five values; 800 leaves room for chance.
    for (int count : seen) EXPECT_GT(count, 800);
    EXPECT_EQ(a.Range(4, 4), 4);
    // An empty or reversed range returns its first bound.
    EXPECT_EQ(a.Range(5, 1), 5);
    // The width of this range does not fit in an int, so it must be computed in a wider or
    // unsigned type.
    EXPECT_GE(a.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::min());
    // The first numbers of seed 1 never change from one machine or build to the next.
    EXPECT_EQ(RandomGenerator(1).Next(), 0x910A2DEC89025CC1ULL);
}

}  // namespace
}  // namespace plume
