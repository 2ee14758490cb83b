/*
 * Takes the level's bodies and colliders as plain solids and rebuilds them in a separate Bullet
 * world, so that a step can be timed without the engine around it. HeapSolids reads the scene and
 * turns each outline into points in the solid's own frame. The constructor makes a hull, a mass
 * and a starting motion from each solid, and Step then advances that world by itself. Nothing is
 * written back to the scene, so the two worlds drift apart from the moment of the copy. Zero mass
 * marks a fixed solid all the way through.
 */
#include "bare_physics.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/convex_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_groups.h"
#include "engine/scene/scene.h"

namespace plume {

namespace {

/// The shrink of a hull stops at this share of the way from its middle to its nearest face, as
/// the engine's does.
constexpr float kShrinkLimit = 0.5F;
/// The engine sweeps a continuous body that moves more than this share of its half smallest
/// extent in a step, with a sphere of this share of that extent.
constexpr float kSweepAfter = 0.5F;
constexpr float kSweepRadius = 0.8F;

// Gives the points in the frame of the collider's node: a convex collider's own points or a box's
// eight corners. Another kind of collider gives none, and HeapSolids drops a solid that ends
// without points.
std::vector<Vec3> OutlineOf(const Collider& collider) {
    if (const auto* hull = dynamic_cast<const ConvexCollider*>(&collider)) {
        const std::span<const Vec3> points = hull->Points();
        return {points.begin(), points.end()};
    }
    std::vector<Vec3> corners;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vec3 half = box->Size() * 0.5F;
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of the index choose the sides: corner 5 is binary 101 and gives
            // (1, -1, 1).
            const Vec3 side((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            corners.push_back(box->Center() + half * side);
        }
    }
    return corners;
}

/// The collider's outline in the frame of a solid at `position` and `rotation`.
void AddOutline(const Collider& collider, Vec3 position, Quat rotation, Solid& solid) {
    // Read from the right: the node's frame to the world, then the world to the solid. The solid's
    // frame has no scale, so the node's scale ends up in the points themselves.
    const Mat4 toSolid =
        glm::inverse(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation)) *
        collider.GetNode().WorldMatrix();
    for (const Vec3& point : OutlineOf(collider)) {
        solid.points.push_back(Vec3(toSolid * Vec4(point, 1)));
    }
}

/// Puts the solid's frame at the middle of its bounds, where the engine puts a body's.
void Centre(Solid& solid) {
    if (solid.points.empty()) return;
    Vec3 min = solid.points.front();
    Vec3 max = min;
    for (const Vec3& point : solid.points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const Vec3 middle = (min + max) * 0.5F;
    for (Vec3& point : solid.points) point -= middle;
    // The middle is in the solid's frame and must be turned before it moves the position. Together
    // with the subtraction above, this leaves each point where it was in the world.
    solid.position += solid.rotation * middle;
}

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

/// The hull shrunk by the margin that the solver grows it by again, as the engine makes it.
std::unique_ptr<btConvexHullShape> HullOf(std::vector<Vec3> points) {
    // Needs at least one point, since the address of the first is taken.
    btConvexHullComputer computer;
    // The result is how far the faces really moved in, which the limit can make less than the
    // margin asked for on a thin solid. A result that isn't positive, or fewer than four corners,
    // leaves no usable solid, and the hull is then made again at full size.
    const float shrunk =
        computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()),
                         Physics::kMargin, kShrinkLimit);
    const bool kept = shrunk > 0 && computer.vertices.size() >= 4;
    if (!kept) computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    // The shape copies the corners, so the computer may go at the end of the function.
    auto shape = std::make_unique<btConvexHullShape>(&computer.vertices[0].x(),
                                                     computer.vertices.size(), sizeof(btVector3));
    shape->setMargin(kept ? shrunk : Physics::kMargin);
    return shape;
}

}  // namespace

std::vector<Solid> HeapSolids() {
    std::vector<Solid> solids;
    for (const Ref<Node>& top : Scene::Instance().TopNodes()) {
        for (const Ref<RigidBody>& body :
             top->GetComponentsInChildren<RigidBody>(Search::ActiveOnly)) {
            // Kinematic bodies are left to the second loop, which takes their colliders as fixed
            // solids.
            if (body->IsKinematic()) continue;
            Solid solid;
            const Node& node = body->GetNode();
            solid.position = node.Position();
            solid.rotation = node.Rotation();
            for (const Ref<Collider>& collider : body->Colliders()) {
                // All colliders of a body join one set of points and so one convex hull; the last
                // collider's material stands for the whole.
                AddOutline(*collider, solid.position, solid.rotation, solid);
                solid.friction = collider->Material().friction;
                solid.bounciness = collider->Material().bounciness;
            }
            if (solid.points.empty()) continue;
            // Must wait until all the colliders are in, because the middle depends on the bounds
            // of them all.
            Centre(solid);
            solid.mass = body->Mass();
            solid.drag = body->Drag();
            solid.angularDrag = body->AngularDrag();
            solid.continuous = body->IsContinuous();
            solid.velocity = body->Velocity();
            solid.angularVelocity = body->AngularVelocity();
            solids.push_back(std::move(solid));
        }
        for (const Ref<Collider>& collider :
             top->GetComponentsInChildren<Collider>(Search::ActiveOnly)) {
            const Ref<RigidBody> body = collider->AttachedBody();
            // The colliders of moving bodies are already in a solid from the loop above. What
            // passes here keeps a mass of zero.
            if (body && !body->IsKinematic()) continue;
            Solid solid;
            solid.position = collider->GetNode().Position();
            solid.rotation = collider->GetNode().Rotation();
            AddOutline(*collider, solid.position, solid.rotation, solid);
            solid.friction = collider->Material().friction;
            solid.bounciness = collider->Material().bounciness;
            if (!solid.points.empty()) solids.push_back(std::move(solid));
        }
    }
    return solids;
}

// Members are destroyed from the last to the first: the objects go before the shapes they point
// to, and both before the world. The destructor therefore takes the objects out of the world
// first. The bodies are plain pointers into the objects.
struct BarePhysics::World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btConvexHullShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> bodies;

    ~World() {
        for (const auto& object : objects) world.removeCollisionObject(object.get());
    }
};

BarePhysics::BarePhysics(const std::vector<Solid>& solids, Vec3 gravity)
    : m_world(std::make_unique<World>()) {
    // This is a global of Bullet, shared by all its worlds in the process.
    gDeactivationTime = Physics::kSleepAfter;
    btDiscreteDynamicsWorld& world = m_world->world;
    world.setGravity(ToBullet(gravity));
    // Bounds are then recomputed for active objects alone, so resting and fixed solids save that
    // work.
    world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = world.getSolverInfo();
    solver.m_numIterations = Physics::kSolverIterations;
    solver.m_warmstartingFactor = Physics::kWarmStarting;
    solver.m_splitImpulse = 1;

    for (const Solid& solid : solids) {
        btConvexHullShape& shape = *m_world->shapes.emplace_back(HullOf(solid.points));
        const btTransform placed(
            btQuaternion(solid.rotation.x, solid.rotation.y, solid.rotation.z, solid.rotation.w),
            ToBullet(solid.position));
        if (solid.mass == 0) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(&shape);
            object->setWorldTransform(placed);
            object->setFriction(solid.friction);
            object->setRestitution(solid.bounciness);
            object->forceActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(object.get(), kStaticGroup, kStaticMask);
            m_world->objects.push_back(std::move(object));
            continue;
        }
        btVector3 inertia;
        shape.calculateLocalInertia(solid.mass, inertia);
        inertia *= Physics::kInertiaFactor;
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(solid.mass, nullptr, &shape, inertia));
        // Without a motion state the body is built at the identity, so both of its transforms are
        // set by hand.
        body->setWorldTransform(placed);
        body->setInterpolationWorldTransform(placed);
        body->setFriction(solid.friction);
        body->setRestitution(solid.bounciness);
        body->setDamping(solid.drag, solid.angularDrag);
        body->setRollingFriction(Physics::kRollingFriction);
        body->setSleepingThresholds(Physics::kSleepSpeed, glm::radians(Physics::kSleepTurnSpeed));
        if (solid.continuous) {
            btVector3 min;
            btVector3 max;
            shape.getAabb(btTransform::getIdentity(), min, max);
            const btVector3 size = max - min;
            // Example: with a smallest extent of 1 the sweep starts after 0.25 of movement in a
            // step, and the sphere's radius is 0.25 / 0.5 * 0.8 = 0.4.
            const float sweepAfter = kSweepAfter * 0.5F * std::min({size.x(), size.y(), size.z()});
            body->setCcdMotionThreshold(sweepAfter);
            body->setCcdSweptSphereRadius(sweepAfter / kSweepAfter * kSweepRadius);
        }
        world.addRigidBody(body.get(), kBodyGroup, kBodyMask);
        body->setGravity(ToBullet(gravity));
        body->setLinearVelocity(ToBullet(solid.velocity));
        body->setAngularVelocity(ToBullet(glm::radians(solid.angularVelocity)));
        // Each body starts awake with its sleep timer at zero, even if it was asleep in the scene.
        body->activate(true);
        m_world->bodies.push_back(body.get());
        m_world->objects.push_back(std::move(body));
    }
}

// Defined here because World must be a complete type where its owner is destroyed.
BarePhysics::~BarePhysics() = default;

void BarePhysics::Step() {
    // With zero substeps Bullet takes exactly one step of the given length and keeps no remainder
    // for the next call.
    m_world->world.stepSimulation(Time::kFixedStep, 0);
}

int BarePhysics::Sleeping() const {
    return static_cast<int>(std::ranges::count_if(m_world->bodies, [](const btRigidBody* body) {
        // A body that is merely ready to sleep, but whose island is still awake, has another state
        // and isn't counted.
        return body->getActivationState() == ISLAND_SLEEPING;
    }));
}

}  // namespace plume
