#pragma once

#include <array>

#include "fixedmath/fixed_vector.h"

namespace plume::GameLogic {

struct FixedCircle;
class FixedRect;

/// An oriented box in fixed point: a centre, a facing angle in radians and two full extents. It
/// keeps its corners, axes, projection bounds and bounding points, so that a separating-axis test
/// costs eight dot products a side. Touching counts as meeting.
class FixedObb {
public:
    FixedObb()
        : FixedObb(FixedVector::Zero, FixedNumber::Zero, FixedNumber::Zero, FixedNumber::Zero) {}
    /// Sizes are full extents along the box's own axes, and not negative.
    FixedObb(FixedVector _center, FixedNumber _face, FixedNumber _sizeX, FixedNumber _sizeY);

    const FixedVector& Center() const { return center; }
    /// Recomputes what derives from the centre, unless it is unchanged.
    void SetCenter(FixedVector value);
    /// In radians.
    FixedNumber Face() const { return face; }
    void SetFace(FixedNumber value);
    FixedNumber SizeX() const { return sizeX; }
    FixedNumber SizeY() const { return sizeY; }

    /// With face 0: lower left, lower right, upper right, upper left (y up).
    const std::array<FixedVector, 4>& Corners() const { return corners; }
    /// `Right(face)` and `Forward(face)`.
    const std::array<FixedVector, 2>& Axes() const { return axes; }
    const FixedVector& MinAabbPoint() const { return minAabbPoint; }
    const FixedVector& MaxAabbPoint() const { return maxAabbPoint; }

    /// Brings corners, axes, projection bounds and bounding points in line with the definition.
    void UpdateInternal();

    bool IsIntersectCircle(const FixedCircle& circle) const;
    /// Whether none of this box's own two axes separates the other box from it.
    bool TestOtherObb(const FixedObb& other) const;
    /// Both boxes' `TestOtherObb`; the second only when the first holds.
    bool IsIntersectObb(const FixedObb& other) const {
        return TestOtherObb(other) && other.TestOtherObb(*this);
    }
    bool IsIntersectRect(const FixedRect& rect) const;

private:
    FixedVector center;
    FixedNumber face;
    FixedNumber sizeX;
    FixedNumber sizeY;

    std::array<FixedVector, 4> corners;
    std::array<FixedVector, 2> axes;
    /// Per axis, the projections of corners 0 and 2: the box's own interval on it.
    std::array<FixedNumber, 2> minProjLen;
    std::array<FixedNumber, 2> maxProjLen;
    FixedVector minAabbPoint;
    FixedVector maxAabbPoint;
};

}  // namespace plume::GameLogic
