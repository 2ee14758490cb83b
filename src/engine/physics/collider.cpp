/*
 * Turns a collider's outline into a Bullet convex hull and keeps colliders without a body in the
 * world as static objects. HullFor builds the hull in a given frame and caches it until the frame
 * or the outline changes. Setters merely mark things out of date; SynchronizeStatic later
 * compares, rebuilds and moves the object. Whenever a static object leaves or enters the world,
 * the bodies around it are woken, since sleeping ones would not notice.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/hull.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_groups.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

/// A solid thinner than this in every direction does not collide.
constexpr float kSmallestSolid = 1e-3F;
/// The shrink stops at this fraction of the distance from the hull's middle to its nearest face,
/// so that a small hull keeps a core.
constexpr float kShrinkLimit = 0.5F;

Mat4 LocalMatrix(const Node& node) {
    const Mat4 moved = glm::translate(Mat4(1), node.LocalPosition());
    return glm::scale(moved * glm::mat4_cast(node.LocalRotation()), node.LocalScale());
}

// The tolerance grows with the distance from the origin, as float precision falls: 100 units out
// it is 0.001. The absolute value is needed because a quaternion and its negative are the same
// rotation.
bool SamePose(Vec3 positionA, Quat rotationA, Vec3 positionB, Quat rotationB) {
    constexpr float kPositionTolerance = 1e-5F;
    constexpr float kRotationTolerance = 1e-6F;
    const float reach = std::max({1.F, glm::length(positionA), glm::length(positionB)});
    return glm::length(positionA - positionB) <= kPositionTolerance * reach &&
           1 - std::abs(glm::dot(rotationA, rotationB)) <= kRotationTolerance;
}

}  // namespace

void PhysicsMaterial::Describe(Fields& fields) {
    fields.Add("friction", friction);
    fields.Add("bounciness", bounciness);
}

// The hull

Collider::Hull::Hull() = default;
Collider::Hull::~Hull() = default;

// An empty outline gives two zero vectors. The points are transformed first, so the box fits the
// turned solid.
void Collider::Hull::Bounds(std::span<const Vec3> outline, const Mat4& frame, Vec3& min,
                            Vec3& max) {
    min = Vec3(0);
    max = Vec3(0);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 point = Vec3(frame * Vec4(outline[i], 1));
        min = i == 0 ? point : glm::min(min, point);
        max = i == 0 ? point : glm::max(max, point);
    }
}

const Collider::Hull* Collider::HullFor(const Mat4& toFrame) {
    // A failed build is cached as well: its null shape answers without another attempt. A new key
    // destroys the old shape, so no object in the world may still use it.
    if (m_hull && m_hull->frame == toFrame && m_hull->outline == m_outlineVersion) {
        return m_hull->shape ? m_hull.get() : nullptr;
    }
    if (!m_hull) m_hull = std::make_unique<Hull>();
    Hull& hull = *m_hull;
    hull.frame = toFrame;
    hull.outline = m_outlineVersion;
    hull.shape.reset();

    const std::span<const Vec3> outline = Outline();
    Hull::Bounds(outline, toFrame, hull.min, hull.max);
    const Vec3 extent = hull.max - hull.min;
    // The largest extent decides, so a flat wall still passes.
    if (outline.empty() || std::max({extent.x, extent.y, extent.z}) < kSmallestSolid) {
        return nullptr;
    }

    std::vector<Vec3> points;
    points.reserve(outline.size());
    for (const Vec3& point : outline) points.push_back(Vec3(toFrame * Vec4(point, 1)));

    btConvexHullComputer computer;
    // Bullet adds the margin around the shape, so the hull is first shrunk by as much to keep its
    // outer size. If the nearest face is 0.02 from the middle, the shrink stops at 0.01, and that
    // becomes the margin.
    const float shrunk =
        computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()),
                         Physics::kMargin, kShrinkLimit);
    if (shrunk <= 0 || computer.vertices.size() < 4) {
        // A flat solid cannot shrink: it collides as a slab twice the margin thick.
        computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    }
    if (computer.vertices.size() == 0) return nullptr;

    hull.shape = std::make_unique<btConvexHullShape>(&computer.vertices[0].x(),
                                                     computer.vertices.size(), sizeof(btVector3));
    hull.shape->setMargin(shrunk > 0 && computer.vertices.size() >= 4 ? shrunk : Physics::kMargin);
    // Rays find the collider through the shape that they met.
    hull.shape->setUserPointer(this);
    return &hull;
}

// Gathers the transforms below the frame node, then applies that node's world scale; its position
// and rotation are left to the Bullet object. A child at x = 1 in a frame scaled by 2 ends at x =
// 2. For the frame node itself just the scale remains.
Mat4 Collider::PlacementIn(const Node& frameNode) const {
    Mat4 placement(1);
    for (const Node* node = &GetNode(); node && node != &frameNode; node = node->Parent().Get()) {
        placement = LocalMatrix(*node) * placement;
    }
    return glm::scale(Mat4(1), frameNode.WorldScale()) * placement;
}

// The component

/// A collider that belongs to no body: a fixed part of the world.
struct Collider::Static {
    btCollisionObject object;
    bool inWorld = false;
    /// Whether it must be placed again whatever its node's revision.
    bool stale = true;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    std::uint32_t revision = 0;
};

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetMaterial(const PhysicsMaterial& material) {
    m_material = material;
    if (m_body) m_body->InvalidateShape();
    // A static object takes the new values in place; its shape does not depend on them.
    if (m_static) {
        m_static->object.setFriction(material.friction);
        m_static->object.setRestitution(material.bounciness);
    }
}

void Collider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("material", m_material);
}

void Collider::Enabled() {
    // Joins nothing yet: the collider is just registered as pending.
    Physics::Instance().AddPending(*this);
}

void Collider::Disabled() {
    Physics& physics = Physics::Instance();
    physics.Remove(*this);
    if (m_body) m_body->Detach(*this);
    if (m_static) LeaveWorldAsStatic();
}

// The new version makes the cached hull outdated, and the flag gets a static collider past the
// revision check although its node has not moved.
void Collider::OutlineChanged() {
    ++m_outlineVersion;
    if (m_body) m_body->InvalidateShape();
    if (m_static) m_static->stale = true;
}

void Collider::EnterWorldAsStatic() {
    Physics& physics = Physics::Instance();
    m_static = std::make_unique<Static>();
    m_static->object.setFriction(m_material.friction);
    m_static->object.setRestitution(m_material.bounciness);
    // Asleep, so that the solver passes over its contacts with bodies that are asleep too.
    m_static->object.forceActivationState(ISLAND_SLEEPING);
    physics.m_staticColliders.push_back(this);
    // Needs m_static in place; its initial stale flag forces the first placement.
    SynchronizeStatic();
}

void Collider::LeaveWorldAsStatic() {
    Physics& physics = Physics::Instance();
    std::erase(physics.m_staticColliders, Ref<Collider>(this));
    // Only an object in the world is sure to have a shape, and its bounds are read before it goes,
    // to wake what rested on it.
    if (m_static->inWorld) {
        btVector3 min;
        btVector3 max;
        m_static->object.getCollisionShape()->getAabb(m_static->object.getWorldTransform(), min,
                                                      max);
        physics.BulletWorld().removeCollisionObject(&m_static->object);
        physics.WakeAround(bullet::FromBullet(min), bullet::FromBullet(max));
    }
    m_static.reset();
}

void Collider::SynchronizeStatic() {
    Node& node = GetNode();
    const std::uint32_t revision = node.PlacementRevision();
    if (revision == m_static->revision && !m_static->stale) return;
    m_static->revision = revision;
    m_static->stale = false;

    const Vec3 position = node.Position();
    const Quat rotation = node.Rotation();
    const Mat4 placement = PlacementIn(node);
    // Compares with the pose last placed, not last seen, so small steps add up: near the origin
    // two moves of 0.000006 the same way pass the tolerance together.
    const bool moved = !SamePose(position, rotation, m_static->position, m_static->rotation);
    const bool reshaped =
        !m_hull || m_hull->frame != placement || m_hull->outline != m_outlineVersion;
    if (m_static->inWorld && !moved && !reshaped) return;

    Physics& physics = Physics::Instance();
    btDiscreteDynamicsWorld& world = physics.BulletWorld();
    btCollisionObject& object = m_static->object;
    // The object must leave before HullFor, which may destroy the shape that it points to. This
    // wakes the bodies at the old place; the end of the method wakes those at the new one.
    if (m_static->inWorld) {
        btVector3 min;
        btVector3 max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        world.removeCollisionObject(&object);
        m_static->inWorld = false;
        physics.WakeAround(bullet::FromBullet(min), bullet::FromBullet(max));
    }
    m_static->position = position;
    m_static->rotation = rotation;
    const Hull* hull = HullFor(placement);
    // Too small or empty to collide: it stays out of the world until its node or outline changes.
    if (!hull) return;
    object.setCollisionShape(hull->shape.get());
    object.setWorldTransform(bullet::ToBullet(position, rotation));
    world.addCollisionObject(&object, kStaticGroup, kStaticMask);
    m_static->inWorld = true;
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    physics.WakeAround(bullet::FromBullet(min), bullet::FromBullet(max));
}

}  // namespace plume
