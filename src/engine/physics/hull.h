#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/physics/collider.h"

class btConvexHullShape;

namespace plume {

/// A collider's solid as the solver sees it: the hull of its outline in some frame, shrunk by the
/// margin that the solver then grows it by again.
struct Collider::Hull {
    Hull();
    ~Hull();

    /// Null when the solid is too small to collide.
    std::unique_ptr<btConvexHullShape> shape;
    /// From the node's own space to the hull's.
    Mat4 frame{1};
    /// The collider's outline version that it was made from.
    std::uint32_t outline = 0;
    /// The outline's bounds in the frame.
    Vec3 min{0};
    Vec3 max{0};

    /// The bounds of the outline in a frame, for choosing one.
    static void Bounds(std::span<const Vec3> outline, const Mat4& frame, Vec3& min, Vec3& max);
};

}  // namespace plume
