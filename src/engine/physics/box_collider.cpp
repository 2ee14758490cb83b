/*
 * Describes a box by its eight corners, from which the base class builds the solid; each setter
 * reports the change.
 */
#include "engine/physics/box_collider.h"

#include "engine/scene/fields.h"

namespace plume {

void BoxCollider::SetCenter(Vec3 center) {
    m_center = center;
    OutlineChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    m_size = glm::abs(size);
    OutlineChanged();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("center", m_center);
    fields.Add("size", m_size);
}

std::span<const Vec3> BoxCollider::Outline() const {
    const Vec3 half = m_size * 0.5F;
    for (int corner = 0; corner < 8; ++corner) {
        // The corner's bits choose the signs: corner 5, binary 101, gives (1, -1, 1), so size (2,
        // 4, 6) around zero yields (1, -2, 3).
        const Vec3 side((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        m_corners[static_cast<std::size_t>(corner)] = m_center + half * side;
    }
    return m_corners;
}

}  // namespace plume
