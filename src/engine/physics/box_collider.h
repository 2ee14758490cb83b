#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace plume {

class Fields;

/// A box collider: walls, floors and the surfaces that rays look for. A box without thickness
/// collides as a slab twice the margin thick.
class BoxCollider final : public Collider {
public:
    /// In the node's own space.
    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 center);
    /// Edge lengths in the node's own space, before its scale.
    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size);

    void Describe(Fields& fields) override;

protected:
    std::span<const Vec3> Outline() const override;

private:
    Vec3 m_center{0};
    Vec3 m_size{1};
    mutable std::array<Vec3, 8> m_corners{};
};

}  // namespace plume
