/*
 * Keeps an oriented box and answers overlap questions about it. The constructor and the setters
 * store the definition and then call UpdateInternal, which derives the axes, from them the
 * corners, and from the corners the projection bounds and bounding points. TestOtherObb reads
 * these stored values of both boxes, so a definition changed without that call would give stale
 * answers. IsIntersectCircle works from the definition alone.
 */
#include "fixedmath/fixed_obb.h"

#include "fixedmath/fixed_circle.h"
#include "fixedmath/fixed_rect.h"

namespace plume::GameLogic {

FixedObb::FixedObb(FixedVector _center, FixedNumber _face, FixedNumber _sizeX, FixedNumber _sizeY)
    : center(_center), face(_face), sizeX(_sizeX), sizeY(_sizeY) {
    UpdateInternal();
}

void FixedObb::SetCenter(FixedVector value) {
    if (value == center) return;
    center = value;
    UpdateInternal();
}

void FixedObb::SetFace(FixedNumber value) {
    if (value == face) return;
    face = value;
    UpdateInternal();
}

void FixedObb::UpdateInternal() {
    axes[0] = FixedVector(FixedNumber::Cos(face), -FixedNumber::Sin(face));
    // A quarter turn of axis 0, without another sine: (c, -s) gives (s, c).
    axes[1] = FixedVector(-axes[0].y, axes[0].x);

    const FixedVector hx = axes[0] * (sizeX / 2);
    const FixedVector hy = axes[1] * (sizeY / 2);
    corners[0] = center - hx - hy;
    corners[1] = center + hx - hy;
    corners[2] = center + hx + hy;
    corners[3] = center - hx + hy;

    // As sizes are not negative, corner 0 subtracts both half extents and corner 2 adds both, so
    // these two end the interval on either axis.
    for (int k = 0; k < 2; ++k) {
        minProjLen[k] = axes[k].Dot(corners[0]);
        maxProjLen[k] = axes[k].Dot(corners[2]);
    }

    minAabbPoint = corners[0];
    maxAabbPoint = corners[0];
    for (int i = 1; i < 4; ++i) {
        const FixedVector& corner = corners[i];
        if (corner.x < minAabbPoint.x) {
            minAabbPoint.x = corner.x;
        } else if (corner.x > maxAabbPoint.x) {
            maxAabbPoint.x = corner.x;
        }
        if (corner.y < minAabbPoint.y) {
            minAabbPoint.y = corner.y;
        } else if (corner.y > maxAabbPoint.y) {
            maxAabbPoint.y = corner.y;
        }
    }
}

bool FixedObb::IsIntersectCircle(const FixedCircle& circle) const {
    const FixedVector d = circle.center - center;
    const FixedNumber c = FixedNumber::Cos(face);
    const FixedNumber s = FixedNumber::Sin(face);
    // Turns the offset into the box's own frame; the absolute values fold its four quadrants into
    // one.
    const FixedNumber lx = FixedNumber::Abs(c * d.x - s * d.y);
    const FixedNumber ly = FixedNumber::Abs(s * d.x + c * d.y);
    const FixedVector gap(FixedNumber::Max(lx - sizeX / 2, FixedNumber::Zero),
                          FixedNumber::Max(ly - sizeY / 2, FixedNumber::Zero));
    // A 4 by 2 box of face 0 and a circle 5 along x with radius 3 leave a gap of 5 - 2 = 3, and 9
    // <= 9 meets.
    return gap.GetLengthSqr() <= circle.radius * circle.radius;
}

// True alone proves no overlap, since the other box's axes may still separate the two.
bool FixedObb::TestOtherObb(const FixedObb& other) const {
    for (int k = 0; k < 2; ++k) {
        FixedNumber lo = axes[k].Dot(other.corners[0]);
        FixedNumber hi = lo;
        for (int i = 1; i < 4; ++i) {
            const FixedNumber projection = axes[k].Dot(other.corners[i]);
            if (projection < lo) {
                lo = projection;
            } else if (projection > hi) {
                hi = projection;
            }
        }
        if (lo > maxProjLen[k] || hi < minProjLen[k]) return false;
    }
    return true;
}

bool FixedObb::IsIntersectRect(const FixedRect& rect) const {
    return IsIntersectObb(rect.Obb());
}

}  // namespace plume::GameLogic
