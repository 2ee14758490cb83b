#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Collider;
class Fields;
class Node;

/// The axes that a body may not move along or turn about, in the world's frame.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 1 << 0,
    PositionY = 1 << 1,
    PositionZ = 1 << 2,
    RotationX = 1 << 3,
    RotationY = 1 << 4,
    RotationZ = 1 << 5,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return Freeze(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Freeze operator&(Freeze a, Freeze b) {
    return Freeze(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr bool Has(Freeze set, Freeze axes) {
    return (set & axes) == axes;
}

/// Makes its node move as a solid thing under gravity and contacts. Its shape is made of the
/// enabled colliders on its node and below it, down to any other body; the body turns about the
/// middle of their bounds. The node keeps its place in the tree: the physics sets its world
/// position and rotation, and whatever else moves, turns or scales the node (a tween, a parent)
/// moves the body with it at the next step, keeping its velocity.
///
/// Values may be set at any time, also before the body has entered the world at the next step.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    /// In kilograms, above 0.
    float Mass() const { return m_mass; }
    void SetMass(float kilograms);

    /// The fraction of its speed that the body loses each second, from 0 to 1.
    float Drag() const { return m_drag; }
    void SetDrag(float fractionPerSecond);
    /// The same for its turning.
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float fractionPerSecond);

    bool UsesGravity() const { return m_usesGravity; }
    void SetUseGravity(bool uses);

    /// A kinematic body is moved only by its node, and pushes the others without being pushed.
    bool IsKinematic() const { return m_kinematic; }
    void SetKinematic(bool kinematic);

    /// Whether the node is placed between the body's last two steps, by the time left over, so
    /// that it moves smoothly at any frame rate. Otherwise it jumps from step to step. On at first.
    bool Interpolates() const { return m_interpolates; }
    void SetInterpolate(bool interpolates);

    /// Whether a fast body is swept between steps, so that it cannot pass through a thin wall.
    bool IsContinuous() const { return m_continuous; }
    void SetContinuous(bool continuous);

    /// Freezing an axis also stops the motion along it.
    Freeze Frozen() const { return m_frozen; }
    void SetFrozen(Freeze axes);

    /// In units a second. Changing it wakes the body; frozen axes stay still.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Adds to the velocity at once, whatever the mass.
    void AddVelocity(Vec3 change);
    /// About each world axis, in degrees a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);

    /// A sleeping body costs nothing until something touches or moves it.
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    /// The enabled colliders that make the shape, as of the last step.
    std::vector<Ref<Collider>> Colliders() const;

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class Collider;
    friend class Physics;

    struct Simulated;

    /// The nearest enabled body on the node or above it; null if there is none.
    static RigidBody* NearestActive(const Node& node);

    /// Enters the world, taking over the colliders below that belong to no nearer body.
    void EnterWorld();
    /// Leaves the world and wakes what lay around it; its colliders look for a new body.
    void LeaveWorld();
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    /// The shape is to be made again from the colliders at the next synchronisation.
    void InvalidateShape();
    /// Makes the shape from the colliders now, keeping the node where it is.
    void RebuildShape();
    /// Puts the body, and the node with it, where the node now is.
    void Teleport(Vec3 position, Quat rotation);

    /// Follows its node if something else moved it, and remakes the shape if it must.
    void Synchronize();
    /// Before a step: remembers where it was.
    void BeginStep();
    /// After a step: places the node unless it interpolates.
    void EndStep();
    /// Places the node between the last two steps.
    void Place(float fraction);
    /// Hands the body's values to the solver and wakes it. It must be out of the world.
    void ApplySettings();
    /// Takes it out of the world and puts it back, with the values that it has now.
    void Refresh();
    /// Gives it the world's gravity, if it uses gravity, without waking it.
    void UpdateGravity();

    float m_mass = 1;
    float m_drag = 0.1F;
    float m_angularDrag = 0.5F;
    bool m_usesGravity = true;
    bool m_kinematic = false;
    bool m_interpolates = true;
    bool m_continuous = false;
    Freeze m_frozen = Freeze::None;
    /// What was set before the body entered the world.
    Vec3 m_velocity{0};
    Vec3 m_angularVelocity{0};

    std::unique_ptr<Simulated> m_simulated;
};

}  // namespace plume
