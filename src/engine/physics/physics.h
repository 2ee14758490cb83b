#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/scene/node.h"

class btDiscreteDynamicsWorld;

namespace plume {

class Collider;
class ComponentRegistry;
class RigidBody;

/// What a ray met: the node that carries the body, or the collider's own node where there is no
/// body, so that a hit on a model's collider names the item that holds the model.
struct RaycastHit {
    Ref<Node> node;
    Ref<Collider> collider;
    /// Empty for a static collider.
    Ref<RigidBody> body;
    /// In the world.
    Vec3 point{0};
    /// Of length 1, pointing out of the surface.
    Vec3 normal{0};
    /// From the ray's origin, in units.
    float distance = 0;
};

/// The rigid-body world, stepped every `Time::kFixedStep` seconds after the components'
/// `FixedTick`. Bodies and colliders are components (`RigidBody`, `BoxCollider`,
/// `ConvexCollider`) and enter the world at the next step, or the next query, after they are
/// enabled.
///
/// The numbers below were tuned so that a heap of 150 item hulls dropped into a box comes to rest
/// within 4 s of game time with nothing escaping, in a few milliseconds a step, and then costs
/// next to nothing. A wall that holds such a heap must be 2 units thick; a thin one lets hulls
/// through.
class Physics final : public Service<Physics> {
public:
    /// Solver passes a step: fewer make a heap sag and jitter.
    static constexpr int kSolverIterations = 20;
    /// How much of the last step's contact impulses the solver starts from.
    static constexpr float kWarmStarting = 1.0F;
    /// Units that every hull is grown by for a stable contact; each hull is first shrunk by as
    /// much, so that it keeps its size.
    static constexpr float kMargin = 0.04F;
    /// A body's inertia is that of its hull times this: it tumbles less and settles sooner.
    static constexpr float kInertiaFactor = 2.0F;
    /// Resists rolling, so that round hulls come to rest as soon as the rest of a heap.
    static constexpr float kRollingFriction = 0.1F;
    /// Seconds that a body must stay nearly still before it sleeps.
    static constexpr float kSleepAfter = 0.5F;
    /// Below these speeds a body counts as still: units a second and degrees a second.
    static constexpr float kSleepSpeed = 0.8F;
    static constexpr float kSleepTurnSpeed = 57.3F;
    /// The gravity of a new world, in units a second squared.
    static constexpr Vec3 kDefaultGravity{0, -9.81F, 0};

    Physics();
    ~Physics() override;

    Vec3 Gravity() const { return m_gravity; }
    /// Applies to every body that uses gravity, sleeping ones too, without waking them.
    void SetGravity(Vec3 gravity);

    /// The nearest hit of the ray within `maxDistance` units on a collider whose node's layer is in
    /// the mask, such as the ray of a screen point from the camera.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                      LayerMask mask = kAllLayers);
    /// Every such hit, nearest first, one a collider.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance,
                                       LayerMask mask = kAllLayers);

    /// Wakes the bodies whose bounds come near the box, given by two opposite corners in the
    /// world. Taking a body or a collider out of the world does this around it already.
    void WakeAround(Vec3 corner, Vec3 oppositeCorner);

    /// Brings the world up to date with the scene: new bodies and colliders, and nodes that were
    /// moved, turned or scaled by anything but the physics. Each step and query does this first.
    void Synchronize();

    void FixedStep() override;
    /// Places what moved in the last steps, between its last two placements when it interpolates.
    void BeforeTick() override;

private:
    friend class Collider;
    friend class RigidBody;

    struct World;

    btDiscreteDynamicsWorld& BulletWorld();
    void AddPending(RigidBody& body);
    void AddPending(Collider& collider);
    /// Forgets a body or collider that waits to enter the world.
    void Remove(RigidBody& body);
    void Remove(Collider& collider);
    void ResolvePending();

    std::unique_ptr<World> m_world;
    Vec3 m_gravity = kDefaultGravity;
    std::vector<Ref<RigidBody>> m_pendingBodies;
    std::vector<Ref<Collider>> m_pendingColliders;
    /// In the order in which they entered the world, which the steps keep.
    std::vector<Ref<RigidBody>> m_bodies;
    std::vector<Ref<Collider>> m_staticColliders;
};

/// Lets templates name `RigidBody`, `BoxCollider` and `ConvexCollider`.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace plume
