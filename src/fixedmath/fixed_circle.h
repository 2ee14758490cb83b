#pragma once

#include "fixedmath/fixed_vector.h"

namespace plume {
class RandomGenerator;
}

namespace plume::GameLogic {

class FixedObb;
class FixedRect;

/// A circle in fixed point. In every intersection test touching counts as meeting.
struct FixedCircle {
    FixedVector center;
    FixedNumber radius;

    constexpr FixedCircle() = default;
    constexpr FixedCircle(FixedVector _center, FixedNumber _radius)
        : center(_center), radius(_radius) {}

    friend constexpr bool operator==(const FixedCircle&, const FixedCircle&) = default;

    constexpr bool IsIntersectCircle(const FixedCircle& other) const {
        const FixedNumber reach = radius + other.radius;
        return reach * reach >= (center - other.center).GetLengthSqr();
    }
    bool IsIntersectObb(const FixedObb& obb) const;
    bool IsIntersectRect(const FixedRect& rect) const;

    /// A point inside, from the running engine's generator: not spread evenly over the area, but
    /// denser towards the left and right.
    FixedVector GetRandomPosInside() const;
    /// The same from the given generator.
    FixedVector GetRandomPosInside(RandomGenerator& random) const;
};

}  // namespace plume::GameLogic
