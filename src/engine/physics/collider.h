#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Fields;
class Node;
class RigidBody;

/// How a surface slides and bounces.
struct PhysicsMaterial {
    /// 0 is ice; the resting friction and the sliding one are the same.
    float friction = 0.6F;
    /// 0 stops dead, 1 bounces back at full speed.
    float bounciness = 0;

    void Describe(Fields& fields);
    friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

/// A convex solid in its node's space, which other solids cannot enter. It is part of the nearest
/// enabled `RigidBody` on its node or above it; with none, it is a static part of the world, such
/// as a wall or a floor, and follows its node wherever that is put. Switching it off (`SetEnabled`)
/// or making its node inactive takes it out of the world and wakes what lay on it. Rays see it on
/// its own node's layer.
///
/// Which body a collider belongs to is settled when either of them is enabled: to move a collider
/// to another body, switch it off and on.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    const PhysicsMaterial& Material() const { return m_material; }
    /// A body takes the material of its first collider.
    void SetMaterial(const PhysicsMaterial& material);

    /// The body it is part of, as of the last step; empty if it is static or out of the world.
    Ref<RigidBody> AttachedBody() const { return m_body; }

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;

    /// Points whose hull is the solid, in the node's own space. A subclass calls `OutlineChanged`
    /// when they change.
    virtual std::span<const Vec3> Outline() const = 0;
    void OutlineChanged();

private:
    friend class Physics;
    friend class RigidBody;

    struct Hull;
    struct Static;

    /// The hull in a frame that is `toFrame` away from the node's own space, shrunk by the margin.
    /// Null when the solid is too small to collide. It is kept until the frame or outline changes.
    const Hull* HullFor(const Mat4& toFrame);
    /// The node's placement in the space of the body's node, or its own when it is static: that
    /// node's scale, then the placements down to this one.
    Mat4 PlacementIn(const Node& frameNode) const;

    void EnterWorldAsStatic();
    void LeaveWorldAsStatic();
    /// Follows its node as a static part of the world.
    void SynchronizeStatic();

    PhysicsMaterial m_material;
    std::uint32_t m_outlineVersion = 1;
    Ref<RigidBody> m_body;
    std::unique_ptr<Hull> m_hull;
    std::unique_ptr<Static> m_static;
};

}  // namespace plume
