/*
 * Checks vectors, boxes, rectangles and circles built on the fixed-point number. Box tests compare
 * the derived axes, corners and bounds, both after construction and after a setter. Overlap tests
 * place shapes just touching and just apart, and mostly ask from both sides, since either shape
 * may be the one called. Random points in a circle are compared with a calculation by hand from
 * the same seed, so the number and order of draws is part of what is pinned.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "fixedmath/fixed_circle.h"
#include "fixedmath/fixed_obb.h"
#include "fixedmath/fixed_rect.h"
#include "fixedmath/fixed_vector.h"
#include "log_capture.h"
#include "support/test_engine.h"

namespace plume::GameLogic {
namespace {

FixedNumber Bits(std::int64_t raw) {
    return FixedNumber::FromBits(raw);
}

// Takes raw units, for expected results that have no exact decimal form.
FixedVector RawVector(std::int64_t x, std::int64_t y) {
    return {Bits(x), Bits(y)};
}

TEST(FixedVector, ComputesComponentByComponent) {
    const FixedVector a(1, 2);
    const FixedVector b(3.5F, -1.0F);
    EXPECT_EQ(a + b, FixedVector(4.5F, 1.0F));
    EXPECT_EQ(a - b, FixedVector(-2.5F, 3.0F));
    EXPECT_EQ(a * FixedNumber(2), FixedVector(2, 4));
    EXPECT_EQ(FixedNumber(2) * a, FixedVector(2, 4));
    EXPECT_EQ(a / FixedNumber(2), FixedVector(0.5F, 1.0F));
    EXPECT_EQ(-a, FixedVector(-1, -2));
    EXPECT_NE(a, FixedVector(1, 3));
    EXPECT_EQ(a.Dot(b), FixedNumber(1.5F));
    EXPECT_EQ(FixedVector(3, 4).GetLengthSqr(), FixedNumber(25));
    EXPECT_EQ(FixedVector(3, 4).GetLength(), FixedNumber(5));
    EXPECT_EQ(FixedVector(1, 1).Distance(FixedVector(4, 5)), FixedNumber(5));
    // A vector built separately with the same components must hash alike to be found in an
    // unordered container.
    EXPECT_EQ(std::hash<FixedVector>{}(a), std::hash<FixedVector>{}(FixedVector(1, 2)));
    EXPECT_EQ(FixedVector(1.5F, -2.0F).ToString(), "[x=1.5, y=-2");
}

TEST(FixedVector, DividingByZeroLogsForEachComponent) {
    LogCapture log;
    EXPECT_EQ(FixedVector(3, 4) / FixedNumber::Zero, FixedVector::Zero);
    // Each component is divided on its own, so one vector division logs twice.
    EXPECT_EQ(log.Count(Severity::Error, "/0"), 2);
}

TEST(FixedVector, NormalizesToUnitLength) {
    LogCapture log;
    // The zero vector has no direction and stays zero. The empty log at the end shows that its
    // length was not used as a divisor.
    EXPECT_EQ(FixedVector::Zero.Normalized(), FixedVector::Zero);
    // The length is 5, and 3/5 and 4/5 of 65536 are 39321.6 and 52428.8. Both are cut, so the
    // normalized length is slightly below 1.
    EXPECT_EQ(FixedVector(3, 4).Normalized(), RawVector(39321, 52428));
    FixedVector v(3, 4);
    v.Normalize();
    EXPECT_EQ(v, RawVector(39321, 52428));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(FixedVector, MeasuresAnglesAndDirections) {
    struct Case {
        FixedVector from;
        FixedVector to;
        int degrees;
    };
    // The arguments need not have unit length. For the zero vector 90 is expected, the arc cosine
    // of a zero dot product.
    for (const Case& c : std::vector<Case>{{FixedVector(1, 0), FixedVector(0, 1), 90},
                                           {FixedVector(1, 0), FixedVector(-1, 0), 180},
                                           {FixedVector(2, 0), FixedVector(1, 1), 45},
                                           {FixedVector(1, 0), FixedVector(5, 0), 0},
                                           {FixedVector::Zero, FixedVector(1, 0), 90}}) {
        EXPECT_EQ(FixedVector::Angle(c.from, c.to), FixedNumber(c.degrees))
            << c.from.ToString() << " " << c.to.ToString();
    }
    // Angle zero faces along positive y, and growing angles turn clockwise: after a quarter turn
    // forward is positive x and right is negative y.
    const FixedNumber halfPi = FixedNumber::PI / 2;
    EXPECT_EQ(FixedVector::Forward(FixedNumber::Zero), FixedVector(0, 1));
    EXPECT_EQ(FixedVector::Right(FixedNumber::Zero), FixedVector(1, 0));
    EXPECT_EQ(FixedVector::Forward(halfPi), FixedVector(1, 0));
    EXPECT_EQ(FixedVector::Right(halfPi), FixedVector(0, -1));
}

TEST(FixedObb, DerivesCornersAxesAndBounds) {
    const FixedObb box(FixedVector(1, 2), FixedNumber::Zero, FixedNumber(4), FixedNumber(2));
    EXPECT_EQ(box.Axes()[0], FixedVector(1, 0));
    EXPECT_EQ(box.Axes()[1], FixedVector(0, 1));
    // Half of each size is laid off from the center, 2 along the first axis and 1 along the
    // second. The corners start at the minus side of both axes and run counterclockwise, an order
    // other code can index by.
    const std::array<FixedVector, 4> corners = {FixedVector(-1, 1), FixedVector(3, 1),
                                                FixedVector(3, 3), FixedVector(-1, 3)};
    EXPECT_EQ(box.Corners(), corners);
    EXPECT_EQ(box.MinAabbPoint(), FixedVector(-1, 1));
    EXPECT_EQ(box.MaxAabbPoint(), FixedVector(3, 3));

    // A quarter turn: the first axis points down, and the bounds swap their extents.
    const FixedObb turned(FixedVector::Zero, FixedNumber::PI / 2, FixedNumber(4), FixedNumber(2));
    EXPECT_EQ(turned.Axes()[0], FixedVector(0, -1));
    EXPECT_EQ(turned.Axes()[1], FixedVector(1, 0));
    EXPECT_EQ(turned.MinAabbPoint(), FixedVector(-1, -2));
    EXPECT_EQ(turned.MaxAabbPoint(), FixedVector(1, 2));
}

TEST(FixedObb, RecomputesOnlyOnAChange) {
    FixedObb box(FixedVector::Zero, FixedNumber::Zero, FixedNumber(2), FixedNumber(2));
    box.SetCenter(FixedVector(5, 0));
    // The corners must follow the center: half the size is 1, so the first corner moves to (5 - 1,
    // 0 - 1).
    EXPECT_EQ(box.Corners()[0], FixedVector(4, -1));
    box.SetFace(FixedNumber::PI);
    EXPECT_EQ(box.Face(), FixedNumber::PI);
    EXPECT_EQ(box.Axes()[0], FixedVector(-1, 0));

    FixedRect rect(FixedVector::Zero, FixedNumber(2), FixedNumber(2));
    rect.SetCenter(FixedVector(0, 3));
    EXPECT_EQ(rect.Center(), FixedVector(0, 3));
    // The rectangle holds a box of its own, and both must report the same center after a move.
    EXPECT_EQ(rect.Obb().Center(), FixedVector(0, 3));
    EXPECT_EQ(rect.Obb().Corners()[2], FixedVector(1, 4));
}

TEST(FixedShapes, TouchingCountsAsMeeting) {
    const FixedNumber two(2);
    const FixedObb box(FixedVector::Zero, FixedNumber::Zero, two, two);
    const FixedRect rect(FixedVector::Zero, two, two);
    // The box ends at x = 1 and the circle's center is at x = 2, so the gap equals the radius of
    // 1. At 2.1 the gap is larger than the radius.
    const FixedCircle touching(FixedVector(2, 0), FixedNumber::One);
    const FixedCircle apart(FixedVector(2.1F, 0.0F), FixedNumber::One);
    EXPECT_TRUE(box.IsIntersectCircle(touching));
    EXPECT_TRUE(touching.IsIntersectObb(box));
    EXPECT_TRUE(touching.IsIntersectRect(rect));
    EXPECT_FALSE(box.IsIntersectCircle(apart));
    EXPECT_FALSE(apart.IsIntersectRect(rect));

    const FixedObb edge(FixedVector(2, 0), FixedNumber::Zero, two, two);
    // 2.0001 is only six raw units above 2, so the shapes part as soon as a small gap opens.
    const FixedObb gap(FixedVector(2.0001F, 0.0F), FixedNumber::Zero, two, two);
    EXPECT_TRUE(box.IsIntersectObb(edge));
    EXPECT_FALSE(box.IsIntersectObb(gap));
    EXPECT_TRUE(rect.IsIntersectObb(edge));
    EXPECT_TRUE(edge.IsIntersectRect(rect));

    // These two squares share the single point (1, 1), which already counts.
    const FixedRect corner(FixedVector(2, 2), two, two);
    EXPECT_TRUE(rect.IsIntersectRect(corner));
    EXPECT_FALSE(rect.IsIntersectRect(FixedRect(FixedVector(2.0001F, 2.0F), two, two)));

    EXPECT_TRUE(FixedCircle(FixedVector::Zero, two).IsIntersectCircle(touching));
    // The centers are 2 apart and the radii add up to 1.9. With a radius of 2 in the line above,
    // the sum is 3.
    EXPECT_FALSE(FixedCircle(FixedVector::Zero, FixedNumber(0.9F)).IsIntersectCircle(touching));
}

TEST(FixedShapes, TurnedBoxesNeedBothSetsOfAxes) {
    // A diamond beside a square: the square's axes alone see overlap, the diamond's separate.
    const FixedObb square(FixedVector::Zero, FixedNumber::Zero, FixedNumber(2), FixedNumber(2));
    const FixedObb diamond(FixedVector(2.3F, 2.3F), FixedNumber::AngleToRadian(FixedNumber(45)),
                           FixedNumber(2), FixedNumber(2));
    // TestOtherObb uses the axes of the box it is called on. On the square's axes the diamond
    // begins at about 2.3 - 1.414 = 0.886, inside the square's edge at 1. Along the diamond's axis
    // the centers are 3.25 apart, but the half extents add up to only 2.41, which separates them.
    EXPECT_TRUE(square.TestOtherObb(diamond));
    EXPECT_FALSE(diamond.TestOtherObb(square));
    EXPECT_FALSE(square.IsIntersectObb(diamond));
    EXPECT_FALSE(diamond.IsIntersectObb(square));

    // Here the centers are about 2.12 apart along the diamond's axis, less than 2.41, so no axis
    // separates the boxes.
    const FixedObb near(FixedVector(1.5F, 1.5F), FixedNumber::AngleToRadian(FixedNumber(45)),
                        FixedNumber(2), FixedNumber(2));
    EXPECT_TRUE(square.IsIntersectObb(near));

    // A circle against the corner of a turned box: the gap is measured in the box's frame.
    EXPECT_TRUE(diamond.IsIntersectCircle(FixedCircle(FixedVector(2.3F, 0.8F), FixedNumber(0.2F))));
    // This circle's center lies inside the diamond's upright bounds, yet is about 0.56 from its
    // side, more than the radius of 0.2. A check against the bounds alone would report a hit.
    EXPECT_FALSE(
        diamond.IsIntersectCircle(FixedCircle(FixedVector(1.2F, 1.2F), FixedNumber(0.2F))));
}

TEST(FixedCircle, RandomPointsLieInside) {
    RandomGenerator random(99);
    const FixedCircle circle(FixedVector(10, -4), FixedNumber(3));
    for (int i = 0; i < 1000; ++i) {
        const FixedVector point = circle.GetRandomPosInside(random);
        // No tolerance is given: rounding must not carry a point beyond the squared radius of 9.
        EXPECT_LE((point - circle.center).GetLengthSqr(), FixedNumber(9)) << point.ToString();
    }
}

TEST(FixedCircle, RandomPointsFollowTheirDraws) {
    // The first two draws of seed 8, made by hand: each becomes a float from -1 to 0.99.
    RandomGenerator draws(8);
    // The first draw places x and the second y; swapping them would change the points a seed
    // produces.
    const int a = draws.Range(0, 200);
    const int b = draws.Range(0, 200);
    const FixedCircle circle(FixedVector(1, 2), FixedNumber(2));
    const FixedNumber px = circle.radius * FixedNumber(static_cast<float>(a) / 100.0F - 1.0F);
    // This is half the chord at px. With radius 2 and px = 1.2 it is about 1.6, so scaling the
    // second draw by it keeps the point inside without drawing again.
    const FixedNumber half = FixedNumber::Sqrt(circle.radius * circle.radius - px * px);
    const FixedNumber py = half * FixedNumber(static_cast<float>(b) / 100.0F - 1.0F);

    // A new generator is needed because the first one has already moved on by two draws.
    RandomGenerator random(8);
    EXPECT_EQ(circle.GetRandomPosInside(random), circle.center + FixedVector(px, py));

    // Without a generator, the running engine's is used.
    TestEngine engine(8);
    // The match depends on these being the first draws from the engine's generator, which starts
    // from the same seed.
    EXPECT_EQ(circle.GetRandomPosInside(), circle.center + FixedVector(px, py));
}

}  // namespace
}  // namespace plume::GameLogic
