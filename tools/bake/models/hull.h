#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace plume::bake {

/// Corners that a hull may keep: more make the physics slow.
inline constexpr int kMostHullCorners = 48;
/// How far, in units, a point of the model may stand outside its hull: well inside the margin by
/// which the physics grows every hull.
inline constexpr float kHullTolerance = 0.012F;

/// Corners of a convex hull around the points with at most `kMostHullCorners` corners, from
/// which no point stands out by more than `kHullTolerance` if so few can manage that.
std::vector<Vec3> FitHull(std::span<const Vec3> points);

/// How far the point lies outside the hull of the corners; 0 or less inside.
float DistanceOutside(std::span<const Vec3> corners, Vec3 point);

}  // namespace plume::bake
