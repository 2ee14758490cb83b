/*
 * Keeps one solver body in step with a scene node and the colliders that belong to it.
 * `RebuildShape` turns the colliders into a single shape centred on the solver's body, and
 * `ApplySettings` puts that body into the world with its mass, flags and gravity. Around a step,
 * `Synchronize` takes over changes from the scene, `BeginStep` and `EndStep` record the poses
 * before and after, and `Place` writes the result to the node. The node and the solver's body lie
 * apart by `center`, and placement revisions tell the physics' own writes from those of others.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/hull.h"
#include "engine/physics/physics.h"
#include "engine/physics/world_groups.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

using bullet::FromBullet;
using bullet::ToBullet;

namespace {

/// A continuous body is swept when a step moves it further than this fraction of its thinnest
/// half, with a sphere of the next fraction.
constexpr float kSweepAfter = 0.5F;
constexpr float kSweepRadius = 0.8F;

// Gives 1 for a free axis and 0 for a frozen one, to be multiplied into a velocity or used as the
// solver's axis factor.
Vec3 AxesLeft(Freeze frozen, Freeze x, Freeze y, Freeze z) {
    return {Has(frozen, x) ? 0.F : 1.F, Has(frozen, y) ? 0.F : 1.F, Has(frozen, z) ? 0.F : 1.F};
}

Vec3 PositionAxesLeft(Freeze frozen) {
    return AxesLeft(frozen, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ);
}

Vec3 RotationAxesLeft(Freeze frozen) {
    return AxesLeft(frozen, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ);
}

/// A collider's placement in its body split in two: the scale, which its hull is made with, and
/// the pose, which the body's shape carries, so that a collider that turns or moves inside its
/// body needs no new hull.
struct Split {
    Vec3 scale{1};
    Quat rotation = kNoRotation;
    Vec3 position{0};
};

// The lengths of the matrix columns are the scale; what is left after dividing by them is the
// rotation. A placement that scales by 2, 3 and -4 gives lengths 2, 3, 4 and a negative
// determinant, so the scale becomes -2, 3, 4 and the rotation a half turn about y.
Split SplitPlacement(const Mat4& placement) {
    Split split;
    split.position = Vec3(placement[3]);
    const glm::mat3 axes(placement);
    split.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A mirrored placement keeps a proper rotation and mirrors the hull instead.
    if (glm::determinant(axes) < 0) split.scale.x = -split.scale.x;
    constexpr float kFlat = 1e-6F;
    // An axis squashed to nothing cannot be divided by its length; such a placement keeps no
    // rotation.
    if (std::abs(split.scale.x) > kFlat && split.scale.y > kFlat && split.scale.z > kFlat) {
        split.rotation = glm::normalize(glm::quat_cast(
            glm::mat3(axes[0] / split.scale.x, axes[1] / split.scale.y, axes[2] / split.scale.z)));
    }
    return split;
}

/// Turning a placement changes the lengths of its axes a little.
bool SameScale(Vec3 a, Vec3 b) {
    constexpr float kTolerance = 1e-5F;
    // The tolerance grows with the scale: around 100 a difference of about 0.001 still counts as
    // the same. Two zeros are equal too.
    return glm::all(
        glm::lessThanEqual(glm::abs(a - b), kTolerance * glm::max(glm::abs(a), glm::abs(b))));
}

/// Where a collider's hull lies in the body's shape, whose origin is the body's middle.
btTransform PartPose(const Split& split, Vec3 hullMiddle, Vec3 bodyMiddle) {
    // The hull is centred on its own middle, so that middle is turned and put back before the
    // body's is taken off. Along one axis, unturned: position 2, hull middle 0.5 and body middle 1
    // place the part at 1.5.
    return ToBullet(split.position + split.rotation * hullMiddle - bodyMiddle, split.rotation);
}

bool SamePose(Vec3 positionA, Quat rotationA, Vec3 positionB, Quat rotationB) {
    constexpr float kPositionTolerance = 1e-5F;
    constexpr float kRotationTolerance = 1e-6F;
    // Floats get coarser far from the origin, so the tolerance grows with the distance, but never
    // falls below that for 1 unit.
    const float reach = std::max({1.F, glm::length(positionA), glm::length(positionB)});
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    return glm::length(positionA - positionB) <= kPositionTolerance * reach &&
           1 - std::abs(glm::dot(rotationA, rotationB)) <= kRotationTolerance;
}

}  // namespace

/// The body as the solver has it, from entering the world to leaving it.
struct RigidBody::Simulated {
    std::unique_ptr<btRigidBody> body;
    // Stands in as the body's shape while no collider makes one, since the solver's body needs
    // some shape.
    btEmptyShape noShape;
    std::unique_ptr<btCompoundShape> compound;
    bool inWorld = false;
    /// Whether some collider makes a shape.
    bool colliding = false;
    // Set by `InvalidateShape` and acted on in `Synchronize`, so several changes before a step
    // cost one rebuild.
    bool shapeStale = false;
    /// The inertia of the last shape, kept while no collider makes one.
    btVector3 inertia{0.1F, 0.1F, 0.1F};

    /// The colliders that belong to the body, with their nodes' revisions and placements in the
    /// body's node as last seen.
    std::vector<Ref<Collider>> colliders;
    std::vector<std::uint32_t> colliderRevisions;
    std::vector<Mat4> placements;
    /// For each collider: the scale that its hull has, the middle of the hull's bounds in that
    /// scale, and its part of the compound shape, or -1.
    std::vector<Vec3> scales;
    std::vector<Vec3> hullMiddles;
    std::vector<int> partIndices;
    /// The ones that make the shape, in the order of its parts.
    std::vector<Collider*> parts;

    /// The middle of the shape's bounds, in the node's frame: the solver's body sits there.
    Vec3 center{0};

    /// The solver's body before and after the last step.
    Vec3 previousPosition{0};
    Quat previousRotation = kNoRotation;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    // Noted by `BeginStep`, so that `EndStep` still reads the last movement of a body that fell
    // asleep during the step.
    bool wasActive = false;
    /// Whether the last step moved it.
    bool moving = false;
    /// Whether the node shows where the last step left it.
    bool placed = true;

    /// The node's world placement as the physics last left it or found it, and its revision.
    Vec3 shownPosition{0};
    Quat shownRotation = kNoRotation;
    std::uint32_t revision = 0;
};

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

// Values

void RigidBody::SetMass(float kilograms) {
    // Bullet takes a mass of 0 for a body that nothing can push, which `ApplySettings` uses for
    // kinematic ones.
    Expect(kilograms > 0, "a body's mass is above 0");
    m_mass = kilograms;
    Refresh();
}

void RigidBody::SetDrag(float fractionPerSecond) {
    // The solver takes this as the share of speed lost in a second: at 0.5, a speed of 8 is 4 one
    // second later.
    m_drag = std::clamp(fractionPerSecond, 0.F, 1.F);
    Refresh();
}

void RigidBody::SetAngularDrag(float fractionPerSecond) {
    m_angularDrag = std::clamp(fractionPerSecond, 0.F, 1.F);
    Refresh();
}

void RigidBody::SetUseGravity(bool uses) {
    m_usesGravity = uses;
    Refresh();
}

void RigidBody::SetKinematic(bool kinematic) {
    m_kinematic = kinematic;
    Refresh();
}

void RigidBody::SetInterpolate(bool interpolates) {
    // The solver knows nothing of this, so no refresh is needed; `EndStep` and `BeforeTick` read
    // it.
    m_interpolates = interpolates;
}

void RigidBody::SetContinuous(bool continuous) {
    m_continuous = continuous;
    Refresh();
}

void RigidBody::SetFrozen(Freeze axes) {
    m_frozen = axes;
    // This trims the velocity kept for a body outside the world; the solver's own is trimmed in
    // `ApplySettings`, through `Refresh`.
    m_velocity *= PositionAxesLeft(axes);
    m_angularVelocity *= RotationAxesLeft(axes);
    Refresh();
}

// In the world the solver's value counts. `m_velocity` bridges the time outside: `LeaveWorld`
// fills it and `EnterWorld` hands it back.
Vec3 RigidBody::Velocity() const {
    return m_simulated ? FromBullet(m_simulated->body->getLinearVelocity()) : m_velocity;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    m_velocity = velocity * PositionAxesLeft(m_frozen);
    // A kinematic body moves with its node, so the value is merely stored.
    if (!m_simulated || m_kinematic) return;
    m_simulated->body->setLinearVelocity(ToBullet(m_velocity));
    // Setting a velocity does not wake a body in Bullet, and a sleeping one would not move.
    m_simulated->body->activate(true);
}

void RigidBody::AddVelocity(Vec3 change) {
    SetVelocity(Velocity() + change);
}

Vec3 RigidBody::AngularVelocity() const {
    // Kept in radians as the solver has it; callers give and get degrees.
    const Vec3 radians =
        m_simulated ? FromBullet(m_simulated->body->getAngularVelocity()) : m_angularVelocity;
    return glm::degrees(radians);
}

void RigidBody::SetAngularVelocity(Vec3 degreesPerSecond) {
    m_angularVelocity = glm::radians(degreesPerSecond) * RotationAxesLeft(m_frozen);
    if (!m_simulated || m_kinematic) return;
    m_simulated->body->setAngularVelocity(ToBullet(m_angularVelocity));
    m_simulated->body->activate(true);
}

bool RigidBody::IsSleeping() const {
    return m_simulated && !m_simulated->body->isActive();
}

void RigidBody::WakeUp() {
    if (m_simulated) m_simulated->body->activate(true);
}

void RigidBody::Sleep() {
    if (!m_simulated) return;
    btRigidBody& body = *m_simulated->body;
    // Without this the old velocity would still be there when the body wakes.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(ISLAND_SLEEPING);
}

std::vector<Ref<Collider>> RigidBody::Colliders() const {
    std::vector<Ref<Collider>> colliders;
    if (m_simulated) {
        // Lists the colliders that make a part of the shape; one that is too small belongs to the
        // body but is left out.
        for (Collider* part : m_simulated->parts) colliders.emplace_back(part);
    }
    return colliders;
}

void RigidBody::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("mass", m_mass);
    fields.Add("drag", m_drag);
    fields.Add("angularDrag", m_angularDrag);
    fields.Add("useGravity", m_usesGravity);
    fields.Add("kinematic", m_kinematic);
    fields.Add("interpolate", m_interpolates);
    fields.Add("continuous", m_continuous);
}

// Entering and leaving the world

void RigidBody::Enabled() {
    // The body enters at the next step or query, when `ResolvePending` runs.
    Physics::Instance().AddPending(*this);
}

void RigidBody::Disabled() {
    // One of these two calls finds nothing to do: a body is either still waiting or already in the
    // world.
    Physics::Instance().Remove(*this);
    LeaveWorld();
}

// Looks on the node itself first, then upwards; of several active bodies on one node the first
// wins. A body that is active but has not entered yet counts as well.
RigidBody* RigidBody::NearestActive(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        for (const Ref<RigidBody>& body : at->GetComponents<RigidBody>()) {
            if (body->IsActive()) return body.Get();
        }
    }
    return nullptr;
}

void RigidBody::EnterWorld() {
    Physics& physics = Physics::Instance();
    m_simulated = std::make_unique<Simulated>();
    Simulated& simulated = *m_simulated;
    // The mass given here is provisional: `ApplySettings` sets it again together with the inertia,
    // once there is a shape.
    btRigidBody::btRigidBodyConstructionInfo info(m_mass, nullptr, &simulated.noShape);
    simulated.body = std::make_unique<btRigidBody>(info);

    Node& node = GetNode();
    for (const Ref<Collider>& collider :
         node.GetComponentsInChildren<Collider>(Search::ActiveOnly)) {
        // Colliders under another active body further down belong to that one.
        if (!collider->IsActive() || NearestActive(collider->GetNode()) != this) continue;
        // The collider leaves its former owner first, be it a body above or the static world, so
        // that its solid is not in the world twice.
        if (collider->m_body) collider->m_body->Detach(*collider);
        if (collider->m_static) collider->LeaveWorldAsStatic();
        collider->m_body = this;
        simulated.colliders.push_back(collider);
    }

    // Must come before `RebuildShape`, which puts a body that is not yet in the world at this
    // pose.
    simulated.shownPosition = node.Position();
    simulated.shownRotation = node.Rotation();
    physics.m_bodies.push_back(this);
    RebuildShape();
    simulated.body->setLinearVelocity(ToBullet(m_velocity));
    simulated.body->setAngularVelocity(ToBullet(m_angularVelocity));
}

void RigidBody::LeaveWorld() {
    if (!m_simulated) return;
    Physics& physics = Physics::Instance();
    Simulated& simulated = *m_simulated;
    // Saved so that the body goes on at the same speed when it is enabled again.
    m_velocity = FromBullet(simulated.body->getLinearVelocity());
    m_angularVelocity = FromBullet(simulated.body->getAngularVelocity());

    btVector3 min;
    btVector3 max;
    // Read while the body still exists; the bounds are needed at the end, to wake what leaned on
    // it.
    simulated.body->getAabb(min, max);
    if (simulated.inWorld) physics.BulletWorld().removeRigidBody(simulated.body.get());
    std::erase(physics.m_bodies, Ref<RigidBody>(this));
    // Its colliders stay where they are, as static ones or parts of a body above.
    for (const Ref<Collider>& collider : simulated.colliders) {
        if (!collider) continue;
        // `ResolvePending` passes over colliders that have an owner, so this must be cleared for
        // them to find a new place.
        collider->m_body = nullptr;
        if (collider->IsActive()) physics.AddPending(*collider);
    }
    // Destroys the solver's body, which must be out of the world by now, as the world holds a
    // plain pointer to it.
    m_simulated.reset();
    physics.WakeAround(FromBullet(min), FromBullet(max));
}

void RigidBody::Attach(Collider& collider) {
    // The body must already be in the world: `m_simulated` is used unchecked below, and
    // `ResolvePending` tests it before the call.
    collider.m_body = this;
    m_simulated->colliders.push_back(collider);
    RebuildShape();
}

void RigidBody::Detach(Collider& collider) {
    collider.m_body = nullptr;
    if (!m_simulated) return;
    Simulated& simulated = *m_simulated;
    std::erase(simulated.colliders, Ref<Collider>(collider));
    RebuildShape();
}

void RigidBody::InvalidateShape() {
    if (m_simulated) m_simulated->shapeStale = true;
}

// The shape

void RigidBody::RebuildShape() {
    Physics& physics = Physics::Instance();
    btDiscreteDynamicsWorld& world = physics.BulletWorld();
    Simulated& simulated = *m_simulated;
    btRigidBody& body = *simulated.body;
    simulated.shapeStale = false;

    const bool wasInWorld = simulated.inWorld;
    btVector3 oldMin;
    btVector3 oldMax;
    if (wasInWorld) {
        body.getAabb(oldMin, oldMax);
        world.removeRigidBody(&body);
        simulated.inWorld = false;
    }
    // The node stays where the last step left it, whatever middle the new shape has.
    const Vec3 framePosition = simulated.position - simulated.rotation * simulated.center;
    // The frame is worked out with the old `center`, which the first pass below overwrites.
    const Quat frameRotation = simulated.rotation;

    // Drops colliders that are gone, so that the loops below can use the rest unchecked.
    std::erase_if(simulated.colliders, [](const Ref<Collider>& collider) { return !collider; });
    Node& node = GetNode();
    const std::size_t count = simulated.colliders.size();
    simulated.colliderRevisions.resize(count);
    simulated.placements.resize(count);
    simulated.scales.resize(count);
    simulated.hullMiddles.resize(count);
    simulated.partIndices.assign(count, -1);
    std::vector<Split> splits(count);
    Vec3 min{0};
    Vec3 max{0};
    bool bounded = false;
    for (std::size_t i = 0; i < count; ++i) {
        Collider& collider = *simulated.colliders[i];
        simulated.colliderRevisions[i] = collider.GetNode().PlacementRevision();
        simulated.placements[i] = collider.PlacementIn(node);
        splits[i] = SplitPlacement(simulated.placements[i]);
        simulated.scales[i] = splits[i].scale;
        Vec3 hullMin;
        Vec3 hullMax;
        // The bounds are taken with the scale alone, without position or rotation, so that the
        // hull and its middle stay the same when the collider turns.
        Collider::Hull::Bounds(collider.Outline(), glm::scale(Mat4(1), splits[i].scale), hullMin,
                               hullMax);
        simulated.hullMiddles[i] = (hullMin + hullMax) * 0.5F;
        // Without points there is nothing to add to the body's bounds, but the entry stays, to
        // keep the lists in line.
        if (collider.Outline().empty()) continue;
        // The corners of the hull's bounds, placed in the body.
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit picks a side: corner 5, binary 101, is the largest x, the smallest y and
            // the largest z.
            const Vec3 local((corner & 1) ? hullMax.x : hullMin.x,
                             (corner & 2) ? hullMax.y : hullMin.y,
                             (corner & 4) ? hullMax.z : hullMin.z);
            const Vec3 placed = splits[i].position + splits[i].rotation * local;
            // The first corner replaces the initial zeros; otherwise the node's origin would
            // always be pulled into the bounds.
            min = bounded ? glm::min(min, placed) : placed;
            max = bounded ? glm::max(max, placed) : placed;
            bounded = true;
        }
    }
    // With no points at all this is 0, and the solver's body sits on the node's origin.
    simulated.center = (min + max) * 0.5F;

    simulated.parts.clear();
    std::vector<const btConvexHullShape*> shapes;
    std::vector<btTransform> poses;
    for (std::size_t i = 0; i < count; ++i) {
        Collider& collider = *simulated.colliders[i];
        // Scales first, then shifts: with scale 2 and middle 5, a point at 3 goes to 6 and ends at
        // 1.
        const Mat4 hullFrame = glm::translate(Mat4(1), -simulated.hullMiddles[i]) *
                               glm::scale(Mat4(1), splits[i].scale);
        // Without a hull the part index stays -1, yet the collider remains listed and may gain a
        // part at a later rebuild.
        if (const Collider::Hull* hull = collider.HullFor(hullFrame)) {
            simulated.partIndices[i] = static_cast<int>(shapes.size());
            simulated.parts.push_back(&collider);
            shapes.push_back(hull->shape.get());
            poses.push_back(PartPose(splits[i], simulated.hullMiddles[i], simulated.center));
        }
    }

    // The solver's body may still point at this compound until `setCollisionShape` below, so its
    // shape must not be used in between.
    simulated.compound.reset();
    btCollisionShape* shape = &simulated.noShape;
    // A single part that is not turned lies exactly on the body's middle, so its hull can serve
    // directly, without the cost of a compound. It then has no child to move, which `Synchronize`
    // allows for.
    const bool inPlace = shapes.size() == 1 && poses.front().getOrigin().fuzzyZero() &&
                         poses.front().getRotation() == btQuaternion::getIdentity();
    if (inPlace) {
        shape = const_cast<btConvexHullShape*>(shapes.front());
    } else if (!shapes.empty()) {
        simulated.compound =
            std::make_unique<btCompoundShape>(true, static_cast<int>(shapes.size()));
        for (std::size_t part = 0; part < shapes.size(); ++part) {
            simulated.compound->addChildShape(poses[part],
                                              const_cast<btConvexHullShape*>(shapes[part]));
        }
        shape = simulated.compound.get();
    }
    simulated.colliding = !shapes.empty();
    body.setCollisionShape(shape);
    if (simulated.colliding) {
        // Without parts the body keeps the friction and bounce that it had.
        const PhysicsMaterial& material = simulated.parts.front()->Material();
        body.setFriction(material.friction);
        body.setRestitution(material.bounciness);
    }

    if (wasInWorld) {
        // If the solver's body was at 5 with the middle at 1, the node is at 4; with a new middle
        // of 1.5 the body goes to 5.5 and the node stays. The revision is left alone, so a move of
        // the node that was not seen yet is still noticed.
        simulated.position = framePosition + frameRotation * simulated.center;
        simulated.rotation = frameRotation;
    } else {
        simulated.position = simulated.shownPosition + simulated.shownRotation * simulated.center;
        simulated.rotation = simulated.shownRotation;
        simulated.revision = node.PlacementRevision();
    }
    // Both poses must use the new middle, or `Place` would blend between two different offsets.
    simulated.previousPosition = simulated.position;
    simulated.previousRotation = simulated.rotation;
    const btTransform placed = ToBullet(simulated.position, simulated.rotation);
    body.setWorldTransform(placed);
    body.setInterpolationWorldTransform(placed);

    ApplySettings();
    // What rested on the old shape may have lost its hold.
    if (wasInWorld) physics.WakeAround(FromBullet(oldMin), FromBullet(oldMax));
}

// Expects the body to be out of the world, since it ends by adding it; both `RebuildShape` and
// `Refresh` take it out first.
void RigidBody::ApplySettings() {
    Simulated& simulated = *m_simulated;
    btRigidBody& body = *simulated.body;
    const Physics& physics = Physics::Instance();

    body.setDamping(m_drag, m_angularDrag);
    body.setRollingFriction(Physics::kRollingFriction);
    body.setSleepingThresholds(Physics::kSleepSpeed, glm::radians(Physics::kSleepTurnSpeed));

    // Read before `setMassProps`, which marks a body of mass 0 as static. Writing these flags back
    // afterwards leaves a kinematic body kinematic and not static.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (m_kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Its velocity comes from its moves, counted from here.
        body.setInterpolationWorldTransform(body.getWorldTransform());
    } else {
        if (simulated.colliding) {
            // The inertia is computed afresh from the shape, so the factor does not pile up over
            // repeated calls.
            body.getCollisionShape()->calculateLocalInertia(m_mass, simulated.inertia);
            simulated.inertia *= Physics::kInertiaFactor;
        }
        body.setMassProps(m_mass, simulated.inertia);
    }
    body.setCollisionFlags(flags);
    // `setMassProps` changes the inertia in the body's own axes; this brings the one in world axes
    // in line with it.
    body.updateInertiaTensor();
    body.setLinearFactor(ToBullet(PositionAxesLeft(m_frozen)));
    body.setAngularFactor(ToBullet(RotationAxesLeft(m_frozen)));
    // The factors keep the solver from adding speed on a frozen axis, but speed that is already
    // there would carry on.
    body.setLinearVelocity(body.getLinearVelocity() * ToBullet(PositionAxesLeft(m_frozen)));
    body.setAngularVelocity(body.getAngularVelocity() * ToBullet(RotationAxesLeft(m_frozen)));

    const bool gravity = m_usesGravity && !m_kinematic;
    body.setFlags(gravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                          : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);

    // A threshold of 0 switches the sweep off. For a shape 1 unit thick it is 0.5 * 0.5 * 1 =
    // 0.25, and the sphere's radius is 0.25 / 0.5 * 0.8 = 0.4.
    float sweepAfter = 0;
    if (m_continuous && simulated.colliding) {
        btVector3 min;
        btVector3 max;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 size = max - min;
        sweepAfter = kSweepAfter * 0.5F * std::min({size.x(), size.y(), size.z()});
    }
    body.setCcdMotionThreshold(sweepAfter);
    body.setCcdSweptSphereRadius(sweepAfter / kSweepAfter * kSweepRadius);

    btDiscreteDynamicsWorld& world = Physics::Instance().BulletWorld();
    // A body without a shape joins the world too, so that gravity and its velocity still move it.
    if (simulated.colliding) {
        world.addRigidBody(&body, kBodyGroup, kBodyMask);
    } else {
        world.addRigidBody(&body, kNoGroup, kNoGroup);
    }
    simulated.inWorld = true;
    // Adding a body gives it the world's gravity.
    body.setGravity(ToBullet(gravity ? physics.Gravity() : Vec3(0)));
    // This wakes the body after any change of its settings or shape.
    body.activate(true);
}

void RigidBody::Refresh() {
    // Outside the world the new values wait in the fields until `EnterWorld` applies them.
    if (!m_simulated) return;
    if (m_simulated->inWorld) {
        Physics::Instance().BulletWorld().removeRigidBody(m_simulated->body.get());
        m_simulated->inWorld = false;
    }
    ApplySettings();
}

void RigidBody::UpdateGravity() {
    // The others keep the zero gravity that `ApplySettings` gave them.
    if (!m_simulated || !m_usesGravity || m_kinematic) return;
    m_simulated->body->setGravity(ToBullet(Physics::Instance().Gravity()));
}

// The steps

void RigidBody::Teleport(Vec3 position, Quat rotation) {
    Simulated& simulated = *m_simulated;
    simulated.shownPosition = position;
    simulated.shownRotation = rotation;
    // The solver's body sits at the middle of the shape, so the offset turns along with the node.
    simulated.position = position + rotation * simulated.center;
    simulated.rotation = rotation;
    // Makes the jump immediate: with the old pose kept, `Place` would show the body gliding
    // across.
    simulated.previousPosition = simulated.position;
    simulated.previousRotation = simulated.rotation;
    simulated.moving = false;
    simulated.placed = true;

    btRigidBody& body = *simulated.body;
    const btTransform placed = ToBullet(simulated.position, rotation);
    body.setWorldTransform(placed);
    // A kinematic body takes its velocity from how far its node went.
    if (!m_kinematic) body.setInterpolationWorldTransform(placed);
    body.activate(true);
    // The world is set not to refresh the bounds of all objects, so rays could miss a moved body
    // without this.
    if (simulated.inWorld) Physics::Instance().BulletWorld().updateSingleAabb(&body);
}

// Compares revisions first, which is cheap and ends the call for a body that nothing touched.
// After that it handles the node's pose, then the colliders' placements, and rebuilds the shape
// where moving a part is not enough.
void RigidBody::Synchronize() {
    Simulated& simulated = *m_simulated;
    if (simulated.shapeStale) RebuildShape();
    Node& node = GetNode();
    const std::uint32_t revision = node.PlacementRevision();
    bool changed = revision != simulated.revision;
    for (std::size_t i = 0; i < simulated.colliders.size() && !changed; ++i) {
        const Ref<Collider>& collider = simulated.colliders[i];
        changed =
            !collider || collider->GetNode().PlacementRevision() != simulated.colliderRevisions[i];
    }
    if (!changed) return;
    simulated.revision = revision;

    const Vec3 position = node.Position();
    const Quat rotation = node.Rotation();
    // A new revision alone does not prove a new pose, and `Teleport` wakes the body, so a
    // difference within rounding is ignored.
    if (!SamePose(position, rotation, simulated.shownPosition, simulated.shownRotation)) {
        Teleport(position, rotation);
    }
    // A collider that only moved or turned inside the body moves its part of the shape.
    bool reshaped = false;
    bool moved = false;
    for (std::size_t i = 0; i < simulated.colliders.size() && !reshaped; ++i) {
        const Ref<Collider>& collider = simulated.colliders[i];
        if (!collider) {
            reshaped = true;
            break;
        }
        const Mat4 placement = collider->PlacementIn(node);
        // Placements are relative to the body's node, so moving the whole body leaves them equal.
        if (placement == simulated.placements[i]) continue;
        const Split split = SplitPlacement(placement);
        const int part = simulated.partIndices[i];
        // A new scale needs a new hull, and a hull that serves as the whole shape has no child to
        // move; both call for a rebuild.
        if (!SameScale(split.scale, simulated.scales[i]) || (part >= 0 && !simulated.compound)) {
            reshaped = true;
        } else if (part >= 0) {
            // The `false` puts off recomputing the compound's bounds, which is done once below for
            // all moved parts.
            simulated.compound->updateChildTransform(
                part, PartPose(split, simulated.hullMiddles[i], simulated.center), false);
            moved = true;
        }
        simulated.placements[i] = placement;
    }
    if (reshaped) {
        RebuildShape();
        // The rebuild has already noted the revisions and placements.
        return;
    }
    for (std::size_t i = 0; i < simulated.colliders.size(); ++i) {
        simulated.colliderRevisions[i] = simulated.colliders[i]->GetNode().PlacementRevision();
    }
    if (moved) {
        simulated.compound->recalculateLocalAabb();
        btRigidBody& body = *simulated.body;
        // A sleeping body would not react to its changed outline.
        body.activate(true);
        if (simulated.inWorld) Physics::Instance().BulletWorld().updateSingleAabb(&body);
    }
}

void RigidBody::BeginStep() {
    // Must run before the solver's step, while `position` still holds the result of the last one.
    Simulated& simulated = *m_simulated;
    simulated.previousPosition = simulated.position;
    simulated.previousRotation = simulated.rotation;
    simulated.wasActive = simulated.body->isActive();
}

void RigidBody::EndStep() {
    Simulated& simulated = *m_simulated;
    // The node leads a kinematic body, so there is nothing to read back.
    if (m_kinematic) return;
    // A body that slept before and after the step has not moved. One that fell asleep or woke in
    // between is still read.
    if (simulated.wasActive || simulated.body->isActive()) {
        const btTransform& transform = simulated.body->getWorldTransform();
        simulated.position = FromBullet(transform.getOrigin());
        simulated.rotation = FromBullet(transform.getRotation());
    }
    simulated.moving = simulated.position != simulated.previousPosition ||
                       simulated.rotation != simulated.previousRotation;
    if (simulated.moving) simulated.placed = false;
    // At fraction 1 the node gets the final pose at once.
    if (!m_interpolates) Place(1);
}

void RigidBody::Place(float fraction) {
    Simulated& simulated = *m_simulated;
    // A resting body is written once more after its last move, since `placed` is still false then;
    // later calls leave its node alone.
    if (m_kinematic || (simulated.placed && !simulated.moving)) return;
    Vec3 middle = simulated.position;
    Quat rotation = simulated.rotation;
    if (simulated.moving && fraction < 1) {
        // Moving from 2 to 4 with a fraction of 0.25 shows the middle at 2.5.
        middle = glm::mix(simulated.previousPosition, simulated.position, fraction);
        rotation = glm::slerp(simulated.previousRotation, simulated.rotation, fraction);
    } else {
        simulated.placed = true;
    }
    // Goes back from the middle of the shape to the node's origin, with the blended rotation, so
    // that the node turns about the middle.
    const Vec3 position = middle - rotation * simulated.center;

    Node& node = GetNode();
    node.SetPosition(position);
    node.SetRotation(rotation);
    simulated.shownPosition = position;
    simulated.shownRotation = rotation;
    // Noting the revisions of its own writes keeps `Synchronize` from taking them for moves from
    // outside, which would teleport the body to the blended pose.
    simulated.revision = node.PlacementRevision();
    for (std::size_t i = 0; i < simulated.colliders.size(); ++i) {
        simulated.colliderRevisions[i] = simulated.colliders[i]->GetNode().PlacementRevision();
    }
}

}  // namespace plume
