#pragma once

#include "fixedmath/fixed_obb.h"

namespace plume::GameLogic {

struct FixedCircle;

/// An upright rectangle in fixed point: a centre and two full extents. It keeps the box of face 0
/// that it covers, for the tests against boxes and circles. Touching counts as meeting.
class FixedRect {
public:
    FixedRect() = default;
    FixedRect(FixedVector _center, FixedNumber _sizeX, FixedNumber _sizeY);

    const FixedVector& Center() const { return center; }
    /// Moves the rectangle and its box, unless the centre is unchanged.
    void SetCenter(FixedVector value);
    FixedNumber SizeX() const { return sizeX; }
    FixedNumber SizeY() const { return sizeY; }
    /// The box of centre `Center()`, face 0 and the same sizes.
    const FixedObb& Obb() const { return obb_internal; }

    /// With half sizes truncated, as everywhere: the edges at centre ± size / 2 count as inside.
    bool IsIntersectRect(const FixedRect& other) const;
    bool IsIntersectObb(const FixedObb& obb) const { return obb.IsIntersectObb(obb_internal); }
    bool IsIntersectCircle(const FixedCircle& circle) const {
        return obb_internal.IsIntersectCircle(circle);
    }

private:
    FixedVector center;
    FixedNumber sizeX;
    FixedNumber sizeY;
    FixedObb obb_internal;
};

}  // namespace plume::GameLogic
