/*
 * Tests upright rectangles against each other by comparing edges, and keeps a box in step for the
 * tests against other shapes.
 */
#include "fixedmath/fixed_rect.h"

namespace plume::GameLogic {

FixedRect::FixedRect(FixedVector _center, FixedNumber _sizeX, FixedNumber _sizeY)
    : center(_center),
      sizeX(_sizeX),
      sizeY(_sizeY),
      obb_internal(_center, FixedNumber::Zero, _sizeX, _sizeY) {}

void FixedRect::SetCenter(FixedVector value) {
    if (value == center) return;
    center = value;
    // The box holds a centre of its own; without this call its tests would still use the old
    // place.
    obb_internal.SetCenter(value);
}

bool FixedRect::IsIntersectRect(const FixedRect& other) const {
    const FixedVector half(sizeX / 2, sizeY / 2);
    const FixedVector otherHalf(other.sizeX / 2, other.sizeY / 2);
    const FixedVector lo = center - half;
    const FixedVector hi = center + half;
    const FixedVector otherLo = other.center - otherHalf;
    const FixedVector otherHi = other.center + otherHalf;
    // Both are upright, so x and y are the only directions that need checking.
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y;
}

}  // namespace plume::GameLogic
