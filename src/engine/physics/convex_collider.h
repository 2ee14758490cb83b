#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace plume {

class Fields;

/// The convex hull of a list of points, such as the hull that a model's mesh carries. Points inside
/// the hull do no harm; a hull wants no more than a few dozen corners to be quick.
class ConvexCollider final : public Collider {
public:
    std::span<const Vec3> Points() const { return m_points; }
    /// In the node's own space.
    void SetPoints(std::span<const Vec3> points);

    void Describe(Fields& fields) override;

protected:
    std::span<const Vec3> Outline() const override { return m_points; }

private:
    std::vector<Vec3> m_points;
};

}  // namespace plume
