/*
 * Keeps a copy of a collider's points and reports when they are replaced, so that its hull is
 * remade.
 */
#include "engine/physics/convex_collider.h"

#include "engine/scene/fields.h"

namespace plume {

void ConvexCollider::SetPoints(std::span<const Vec3> points) {
    m_points.assign(points.begin(), points.end());
    OutlineChanged();
}

void ConvexCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("points", m_points);
}

}  // namespace plume
