/*
 * Picks random points in a circle and passes box and rectangle tests on to those shapes. Both
 * random overloads share one template and differ only in the generator they draw from.
 */
#include "fixedmath/fixed_circle.h"

#include "engine/core/random.h"
#include "fixedmath/fixed_obb.h"
#include "fixedmath/fixed_rect.h"

namespace plume::GameLogic {

namespace {

/// Two draws from 0 up to 200, each made a float from -1 to 0.99.
constexpr int kDrawEnd = 200;

template <class Draw>
FixedVector RandomPosInside(const FixedCircle& circle, Draw draw) {
    // Separate statements fix the order of the draws, x before y, so a given generator state
    // yields the same point.
    const int a = draw();
    const int b = draw();
    const FixedNumber fa(static_cast<float>(a) / 100.0F - 1.0F);
    const FixedNumber fb(static_cast<float>(b) / 100.0F - 1.0F);
    const FixedNumber px = circle.radius * fa;
    // Half the chord at px, which bounds y to the circle: radius 10 and draw 150 give px = 5 and
    // half about 8.66.
    const FixedNumber half = FixedNumber::Sqrt(circle.radius * circle.radius - px * px);
    const FixedNumber py = half * fb;
    return circle.center + FixedVector(px, py);
}

}  // namespace

bool FixedCircle::IsIntersectObb(const FixedObb& obb) const {
    return obb.IsIntersectCircle(*this);
}

bool FixedCircle::IsIntersectRect(const FixedRect& rect) const {
    return rect.IsIntersectCircle(*this);
}

FixedVector FixedCircle::GetRandomPosInside() const {
    return RandomPosInside(*this, [] { return Random::Range(0, kDrawEnd); });
}

FixedVector FixedCircle::GetRandomPosInside(RandomGenerator& random) const {
    return RandomPosInside(*this, [&random] { return random.Range(0, kDrawEnd); });
}

}  // namespace plume::GameLogic
