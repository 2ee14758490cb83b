/*
 * Runs the Bullet world behind the scene's bodies and colliders. Enabled components wait in two
 * pending lists until `Synchronize` lets them in, bodies before colliders, and then carries over
 * what was moved in the scene. `FixedStep` synchronizes, notes where the bodies are, runs one
 * solver step and reads the results back; `BeforeTick` later places interpolated bodies between
 * their last two poses. Ray queries synchronize first too, so they meet the scene as it stands now
 * and not as the last step left it.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/convex_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_groups.h"
#include "engine/scene/component_registry.h"

namespace plume {

using bullet::FromBullet;
using bullet::ToBullet;

namespace {

/// How far beyond a removed solid the bodies are woken, in units: enough to reach what lay on it.
constexpr float kWakeReach = 0.1F;

/// The collider whose part of an object a ray met; null for an object that is none of ours.
Collider* ColliderOf(const btCollisionObject& object,
                     const btCollisionWorld::LocalShapeInfo* shapeInfo) {
    const btCollisionShape* shape = object.getCollisionShape();
    // For a compound, Bullet reports the index of the child that was hit in `m_triangleIndex`; the
    // collider pointer hangs on that child, not on the compound.
    if (shape->isCompound() && shapeInfo) {
        shape =
            static_cast<const btCompoundShape*>(shape)->getChildShape(shapeInfo->m_triangleIndex);
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

/// Collects the hits on colliders of the layers of a mask: the nearest, or all of them.
class LayerRay final : public btCollisionWorld::RayResultCallback {
public:
    LayerRay(const Ray& ray, float maxDistance, LayerMask mask, bool all)
        : m_ray(ray), m_maxDistance(maxDistance), m_mask(mask), m_all(all) {
        // Both sides of the filter test: the ray's group against the object's mask too.
        m_collisionFilterGroup = kEveryGroup;
        m_collisionFilterMask = kEveryGroup;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject& object = *result.m_collisionObject;
        Collider* collider = ColliderOf(object, result.m_localShapeInfo);
        // Returning the fraction unchanged leaves the ray as long as it was, so a solid on a
        // masked-out layer does not hide what lies behind it.
        if (!collider || (m_mask & MaskOf(collider->GetNode().Layer())) == 0) {
            return m_closestHitFraction;
        }
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit;
        hit.collider = collider;
        hit.body = collider->AttachedBody();
        hit.node = hit.body ? Ref<Node>(hit.body->GetNode()) : Ref<Node>(collider->GetNode());
        // The fraction runs from 0 at the origin to 1 at `maxDistance`: 0.25 of a 40 unit ray is a
        // hit at 10.
        hit.distance = result.m_hitFraction * m_maxDistance;
        hit.point = m_ray.At(hit.distance);
        hit.normal = glm::normalize(FromBullet(normal));
        m_collisionObject = &object;
        // The closest fraction stays as it is here, so Bullet goes on to report solids behind this
        // one.
        if (m_all) {
            // Nearest first; equal distances in the order in which they were met.
            const auto after = std::upper_bound(
                hits.begin(), hits.end(), hit.distance,
                [](float distance, const RaycastHit& other) { return distance < other.distance; });
            hits.insert(after, hit);
            return m_closestHitFraction;
        }
        // Shortening the ray to this hit makes Bullet pass over anything further, so a later
        // result is a nearer one and may replace this.
        m_closestHitFraction = result.m_hitFraction;
        hits.assign(1, hit);
        return result.m_hitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    Ray m_ray;
    float m_maxDistance;
    LayerMask m_mask;
    bool m_all;
};

}  // namespace

// The order of the members matters: the world is built from pointers to the four above it, and is
// destroyed before them.
struct Physics::World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Physics::Physics() : m_world(std::make_unique<World>()) {
    // This is a global of Bullet, so it holds for every world in the process.
    gDeactivationTime = kSleepAfter;
    btDiscreteDynamicsWorld& world = m_world->world;
    world.setGravity(ToBullet(m_gravity));
    // Sleeping and static solids keep their bounds; the physics updates them when it moves one.
    world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = world.getSolverInfo();
    solver.m_numIterations = kSolverIterations;
    solver.m_warmstartingFactor = kWarmStarting;
    // Overlaps are pushed apart separately from the velocities, so that solids pressed into each
    // other do not fly off.
    solver.m_splitImpulse = 1;
}

Physics::~Physics() = default;

btDiscreteDynamicsWorld& Physics::BulletWorld() {
    return m_world->world;
}

void Physics::SetGravity(Vec3 gravity) {
    m_gravity = gravity;
    m_world->world.setGravity(ToBullet(gravity));
    // The solver gives the new gravity only to bodies that are awake.
    for (const Ref<RigidBody>& body : m_bodies) body->UpdateGravity();
}

void Physics::AddPending(RigidBody& body) {
    m_pendingBodies.push_back(body);
}

void Physics::AddPending(Collider& collider) {
    m_pendingColliders.push_back(collider);
}

void Physics::Remove(RigidBody& body) {
    // Covers a body still waiting; one that has entered is taken out by its own `LeaveWorld`.
    std::erase(m_pendingBodies, Ref<RigidBody>(body));
}

void Physics::Remove(Collider& collider) {
    std::erase(m_pendingColliders, Ref<Collider>(collider));
}

void Physics::ResolvePending() {
    if (m_pendingBodies.empty() && m_pendingColliders.empty()) return;
    // Bodies first, so that a new collider finds a new body above it.
    std::vector<Ref<RigidBody>> bodies;
    // The list is emptied before the loop, so a body queued meanwhile waits for the next call and
    // does not disturb the vector being walked.
    bodies.swap(m_pendingBodies);
    for (const Ref<RigidBody>& body : bodies) {
        // A body may be queued twice, or switched off since; the second entry finds `m_simulated`
        // set and is passed over.
        if (body && body->IsActive() && !body->m_simulated) body->EnterWorld();
    }
    std::vector<Ref<Collider>> colliders;
    // Taken after the bodies have entered, so that colliders queued on the way are settled in this
    // same call.
    colliders.swap(m_pendingColliders);
    for (const Ref<Collider>& collider : colliders) {
        // A new body gathers the colliders below it as it enters, so many of these already have an
        // owner.
        if (!collider || !collider->IsActive() || collider->m_body || collider->m_static) continue;
        RigidBody* body = RigidBody::NearestActive(collider->GetNode());
        if (body && body->m_simulated) {
            body->Attach(*collider);
        } else {
            collider->EnterWorldAsStatic();
        }
    }
}

void Physics::Synchronize() {
    ResolvePending();
    for (const Ref<RigidBody>& body : m_bodies) body->Synchronize();
    for (const Ref<Collider>& collider : m_staticColliders) collider->SynchronizeStatic();
}

void Physics::FixedStep() {
    Synchronize();
    for (const Ref<RigidBody>& body : m_bodies) body->BeginStep();
    // With 0 substeps Bullet advances once by exactly the given time, and does no interpolation of
    // its own.
    m_world->world.stepSimulation(Time::kFixedStep, 0);
    for (const Ref<RigidBody>& body : m_bodies) body->EndStep();
}

void Physics::BeforeTick() {
    Synchronize();
    const float fraction = Time::FixedStepFraction();
    for (const Ref<RigidBody>& body : m_bodies) {
        // The other bodies were placed at the end of the step.
        if (body->Interpolates()) body->Place(fraction);
    }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    Synchronize();
    LayerRay callback(ray, maxDistance, mask, false);
    m_world->world.rayTest(ToBullet(ray.origin), ToBullet(ray.At(maxDistance)), callback);
    if (callback.hits.empty()) return std::nullopt;
    return callback.hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    Synchronize();
    LayerRay callback(ray, maxDistance, mask, true);
    m_world->world.rayTest(ToBullet(ray.origin), ToBullet(ray.At(maxDistance)), callback);
    // A member of a local object is not moved by itself on return; without the move the list would
    // be copied.
    return std::move(callback.hits);
}

void Physics::WakeAround(Vec3 corner, Vec3 oppositeCorner) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // Static solids are skipped, as they have nothing to wake.
            if (btRigidBody* body = btRigidBody::upcast(object); body && !body->isStaticObject()) {
                body->activate(true);
            }
            return true;
        }
    } waker;
    // The corners may come in any order. A box from 0 to 1 along an axis is searched from -0.1 to
    // 1.1.
    const Vec3 reach(kWakeReach);
    m_world->broadphase.aabbTest(ToBullet(glm::min(corner, oppositeCorner) - reach),
                                 ToBullet(glm::max(corner, oppositeCorner) + reach), waker);
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<RigidBody>("RigidBody");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<ConvexCollider>("ConvexCollider");
}

}  // namespace plume
