#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace plume {

/// The unit in which the flights of icons and stars measure their bursts and bends: a tenth of
/// the phone's height, in canvas units, so that a flight keeps its shape on any screen.
inline constexpr float kFlightUnit = 133.4F;

/// One flight unit on each axis in the world, under `parent`'s scale.
inline Vec3 FlightUnitUnder(const Node* parent) {
    return parent ? parent->WorldScale() * kFlightUnit : Vec3(kFlightUnit);
}

}  // namespace plume
