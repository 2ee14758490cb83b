/*
 * Checks rigid bodies, colliders and ray queries together inside a running test engine. The tests
 * place items around a floor whose top is at y = 0, step frames at 60 a second, and then read node
 * positions or cast a ray straight down. An item is two nodes, so a ray that meets the model's
 * collider is expected to name the holder that has the body. Queries see changed nodes and
 * colliders without a frame in between, whereas bodies move only as frames run.
 */
#include "engine/physics/rigid_body.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/convex_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "support/allocation_counter.h"
#include "support/test_engine.h"

namespace plume {
namespace {

// MakeItem sets no layer, so the tests that use this mask rely on new nodes starting on layer 0.
constexpr int kItemLayer = 0;
constexpr int kDroppingLayer = 12;
constexpr int kSurfaceLayer = 14;

/// The corners of a cube of the given edge around the origin.
std::vector<Vec3> Cube(float edge) {
    std::vector<Vec3> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // Bit 0 chooses the sign of x, bit 1 that of y and bit 2 that of z. Corner 5, binary 101,
        // is (+, -, +) times half the edge.
        corners.push_back(Vec3((corner & 1) ? 0.5F : -0.5F, (corner & 2) ? 0.5F : -0.5F,
                               (corner & 4) ? 0.5F : -0.5F) *
                          edge);
    }
    return corners;
}

/// A floor whose top lies at y = 0, on the layer of the surfaces, and items on it as the board
/// has them: a holder with the body, and its model with the collider.
class BodyTest : public ::testing::Test {
protected:
    BodyTest() {
        floor = Node::Create("Floor");
        floor->SetLayer(kSurfaceLayer);
        // The box is 2 high, so a centre at -1 puts its top at 0.
        floor->SetPosition({0, -1, 0});
        floorCollider = floor->AddComponent<BoxCollider>();
        floorCollider->SetSize({20, 2, 20});
    }

    struct Item {
        Ref<Node> holder;
        Ref<Node> model;
        Ref<RigidBody> body;
        Ref<ConvexCollider> collider;
    };

    // The position is the centre of the cube: with an edge of 1, a y of 0.5 rests exactly on the
    // floor. The body comes last, so it has to find a collider that is already below its node.
    Item MakeItem(Vec3 position, float edge = 1) {
        Item item;
        item.model = Node::Create("Item");
        item.collider = item.model->AddComponent<ConvexCollider>();
        item.collider->SetPoints(Cube(edge));
        item.holder = Node::Create("Item_1");
        item.model->SetParent(item.holder);
        item.holder->SetPosition(position);
        item.body = item.holder->AddComponent<RigidBody>();
        return item;
    }

    // The cast drops any part of a frame: 0.25 s make 15 frames.
    void Seconds(float seconds) { engine.Frames(static_cast<int>(seconds * 60)); }

    // The ray starts at y = 10, so the distance of a hit is 10 minus the height of the surface.
    // The result is empty if nothing on the masked layers is met.
    static std::optional<RaycastHit> Down(float x, LayerMask mask = kAllLayers) {
        return Physics::Instance().Raycast({{x, 10, 0}, {0, -1, 0}}, 200, mask);
    }

    TestEngine engine;
    Ref<Node> floor;
    Ref<BoxCollider> floorCollider;
};

TEST_F(BodyTest, ARayNamesTheHolderOfTheColliderThatItMeets) {
    const Item item = MakeItem({0, 2, 0});
    // Frozen, the item would stay at y = 2 even if frames ran. Its top is at 2.5, which is 7.5
    // below the start of the ray.
    item.body->SetFrozen(Freeze::All);
    // New colliders take part in the very next query, before any step.
    const std::optional<RaycastHit> hit = Down(0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, item.holder);
    EXPECT_EQ(hit->body, item.body);
    EXPECT_EQ(hit->collider, Ref<Collider>(item.collider));
    EXPECT_NEAR(hit->distance, 7.5F, 0.01F);
    EXPECT_NEAR(hit->point.y, 2.5F, 0.01F);
    EXPECT_NEAR(hit->normal.y, 1, 1e-3F);

    // The mask leaves out the item's layer, so the ray passes through it to the floor.
    const std::optional<RaycastHit> surface = Down(0, MaskOf(kSurfaceLayer));
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->node, floor);
    EXPECT_FALSE(surface->body);
    EXPECT_NEAR(surface->distance, 10, 0.01F);

    const std::vector<RaycastHit> all =
        Physics::Instance().RaycastAll({{0, 10, 0}, {0, -1, 0}}, 200);
    ASSERT_EQ(all.size(), 2U);
    // Hits are expected from the nearest to the farthest.
    EXPECT_EQ(all[0].node, item.holder);
    EXPECT_EQ(all[1].node, floor);
    // A mask of 0 names no layer, so nothing can be met.
    EXPECT_FALSE(Down(0, 0));
}

TEST_F(BodyTest, ARaySeesTheLayerOfTheCollidersNodeAsItIsNow) {
    const Item item = MakeItem({0, 2, 0});
    item.body->SetFrozen(Freeze::All);
    const LayerMask pickable = MaskOf(kItemLayer);
    ASSERT_TRUE(Down(0, pickable));

    // The layer that counts is the model's, where the collider is, even though the hit names the
    // holder.
    item.model->SetLayer(kDroppingLayer);
    EXPECT_FALSE(Down(0, pickable));
    EXPECT_EQ(Down(0, MaskOf(kDroppingLayer))->node, item.holder);
    // Too short a ray meets nothing.
    EXPECT_FALSE(Physics::Instance().Raycast({{0, 10, 0}, {0, -1, 0}}, 5));
}

TEST_F(BodyTest, AColliderThatIsOffMeetsNeitherRaysNorBodies) {
    const Item item = MakeItem({0, 0.5F, 0});
    Seconds(1.5F);
    ASSERT_TRUE(item.body->IsSleeping());
    EXPECT_NEAR(item.holder->Position().y, 0.5F, 0.01F);

    item.collider->SetEnabled(false);
    EXPECT_EQ(Down(0)->node, floor);
    item.collider->SetEnabled(true);
    EXPECT_EQ(Down(0)->node, item.holder);

    // The floor goes, and the sleeping body that lay on it falls.
    floorCollider->SetEnabled(false);
    // No call touches the body itself: losing its support has to wake it.
    Seconds(0.5F);
    EXPECT_LT(item.holder->Position().y, -0.5F);
    EXPECT_FALSE(item.body->IsSleeping());
}

TEST_F(BodyTest, ANodeThatGoesInactiveTakesItsColliderOut) {
    const Item item = MakeItem({0, 0.5F, 0});
    Seconds(1.5F);
    floor->SetActive(false);
    Seconds(0.5F);
    EXPECT_LT(item.holder->Position().y, -0.5F);
}

TEST_F(BodyTest, ABodyThatGoesWakesWhatLayOnIt) {
    const Item lower = MakeItem({0, 0.5F, 0});
    const Item upper = MakeItem({0, 1.5F, 0});
    Seconds(1.5F);
    ASSERT_TRUE(upper.body->IsSleeping());
    ASSERT_NEAR(upper.holder->Position().y, 1.5F, 0.02F);
    lower.holder->Destroy();
    Seconds(0.5F);
    // Without the lower cube the upper one comes down from 1.5 to rest at 0.5, and 0.7 leaves some
    // tolerance.
    EXPECT_LT(upper.holder->Position().y, 0.7F);
}

TEST_F(BodyTest, AStaticColliderFollowsItsNode) {
    floor->SetPosition({0, 0, 0});
    EXPECT_NEAR(Down(0)->point.y, 1, 0.01F);
    // The doubled height is 4 around a centre at 0, so the top goes from 1 to 2. No frame runs
    // between the change and the ray.
    floor->SetLocalScale({1, 2, 1});
    EXPECT_NEAR(Down(0)->point.y, 2, 0.01F);
}

TEST_F(BodyTest, FrozenAxesStayWhereTheyAre) {
    struct Case {
        Freeze frozen;
        bool falls;
        bool drifts;
        bool turns;
    };
    const std::array<Case, 4> cases{{
        {Freeze::None, true, true, true},
        {Freeze::All, false, false, false},
        {Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation, true, false, false},
        {Freeze::PositionY, false, true, true},
    }};
    std::vector<Item> items;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Items stand 4 apart, so cubes with an edge of 1 do not touch while they drift.
        const Item item = MakeItem({static_cast<float>(i) * 4, 5, 0});
        item.body->SetVelocity({2, 0, 1});
        item.body->SetAngularVelocity({90, 0, 0});
        // Set after the velocities, so freezing has to stop motion that the body already has.
        item.body->SetFrozen(cases[i].frozen);
        items.push_back(item);
    }
    Seconds(0.25F);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Vec3 moved = items[i].holder->Position() - Vec3(static_cast<float>(i) * 4, 5, 0);
        // The dot product of two equal rotations is 1 or -1, since q and -q turn alike. With abs,
        // this is 0 for an item that has not turned.
        const float turned = 1 - std::abs(glm::dot(items[i].holder->Rotation(), kNoRotation));
        EXPECT_EQ(moved.y < -0.1F, cases[i].falls) << i;
        // The velocity of 2 and 1 over 0.25 s gives drifts of about 0.5 and 0.25, well above both
        // thresholds.
        EXPECT_EQ(std::abs(moved.x) > 0.1F && std::abs(moved.z) > 0.05F, cases[i].drifts) << i;
        EXPECT_EQ(turned > 1e-3F, cases[i].turns) << i;
    }
}

TEST_F(BodyTest, FreezingStopsTheMotionForGood) {
    const Item item = MakeItem({0, 5, 0});
    item.body->SetUseGravity(false);
    item.body->SetVelocity({5, 0, 0});
    Seconds(0.1F);
    item.body->SetFrozen(Freeze::PositionX);
    EXPECT_EQ(item.body->Velocity().x, 0);
    // The node catches up with the body, which has stopped.
    Seconds(0.1F);
    // Releasing the axis must not bring back the velocity of 5 that it had before.
    item.body->SetFrozen(Freeze::None);
    const float x = item.holder->Position().x;
    Seconds(0.2F);
    EXPECT_NEAR(item.holder->Position().x, x, 1e-4F);
}

TEST_F(BodyTest, AVelocityChangeKicksTheBodyButNotItsFrozenAxes) {
    const Item item = MakeItem({0, 0.5F, 0});
    const Item frozen = MakeItem({4, 0.5F, 0});
    frozen.body->SetFrozen(Freeze::All);
    Seconds(1.5F);
    ASSERT_TRUE(item.body->IsSleeping());
    // The body is asleep, so the kick has to wake it as well.
    item.body->AddVelocity({0, 10, 0});
    frozen.body->AddVelocity({0, 10, 0});
    Seconds(0.2F);
    EXPECT_GT(item.holder->Position().y, 1);
    EXPECT_NEAR(frozen.holder->Position().y, 0.5F, 1e-4F);
}

TEST_F(BodyTest, WhatMovesTheNodeMovesTheBodyAndKeepsItsVelocity) {
    const Item item = MakeItem({0, 50, 0});
    Seconds(0.5F);
    const float falling = item.body->Velocity().y;
    ASSERT_LT(falling, -3);
    item.holder->SetPosition({6, 20, 0});
    engine.Frames(2);
    EXPECT_NEAR(item.holder->Position().x, 6, 1e-3F);
    EXPECT_LT(item.holder->Position().y, 20);
    EXPECT_GT(item.holder->Position().y, 19.5F);
    // Faster than before the move: the old velocity was kept and gravity went on adding to it. A
    // reset would have left it slower.
    EXPECT_LT(item.body->Velocity().y, falling);
}

TEST_F(BodyTest, AScaledNodeScalesItsColliders) {
    const Item item = MakeItem({0, 2, 0});
    item.body->SetFrozen(Freeze::All);
    EXPECT_NEAR(Down(0)->point.y, 2.5F, 0.01F);
    item.holder->SetLocalScale(Vec3(2));
    // Half the edge, 0.5, doubles to 1 above the centre at 2.
    EXPECT_NEAR(Down(0)->point.y, 3, 0.01F);
    item.model->SetLocalPosition({0, 1, 0});
    // The offset is scaled by the holder too: the centre goes to 2 + 2 * 1 = 4 and the top to 5.
    EXPECT_NEAR(Down(0)->point.y, 5, 0.01F);
    // At scale 0 it has no solid at all.
    item.holder->SetLocalScale(Vec3(0));
    EXPECT_EQ(Down(0)->node, floor);
}

TEST_F(BodyTest, AColliderThatTurnsInsideItsBodyTurnsItsShape) {
    const Item item = MakeItem({0, 2, 0});
    item.body->SetFrozen(Freeze::All);
    // The shape now reaches 2 along x but still only 0.5 along z, so the same distance of 1.5 hits
    // on one axis and misses on the other.
    item.model->SetLocalScale({4, 1, 1});
    const auto meets = [](Vec3 from) {
        const std::optional<RaycastHit> hit =
            Physics::Instance().Raycast({from, {0, -1, 0}}, 200, MaskOf(kItemLayer));
        return hit.has_value();
    };
    EXPECT_TRUE(meets({1.5F, 10, 0}));
    EXPECT_FALSE(meets({0, 10, 1.5F}));

    item.model->SetLocalRotation(FromEuler({0, 90, 0}));
    EXPECT_FALSE(meets({1.5F, 10, 0}));
    EXPECT_TRUE(meets({0, 10, 1.5F}));

    // Spinning in the slot row, it turns its part of the shape without a new hull.
    const AllocationCounter counter;
    // Thirty turns of 3 degrees go from 90 to 180, which lays the long side along x again. That is
    // why the last two checks mirror those before the loop.
    for (int frame = 1; frame <= 30; ++frame) {
        item.model->SetLocalRotation(FromEuler({0, 90.F + 3.F * static_cast<float>(frame), 0}));
        engine.Frame();
    }
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_TRUE(meets({1.5F, 10, 0}));
    EXPECT_FALSE(meets({0, 10, 1.5F}));
}

TEST_F(BodyTest, AKinematicBodyCarriesWhatLiesOnIt) {
    const Ref<Node> lift = Node::Create("Lift");
    lift->SetPosition({0, 0.5F, 0});
    lift->AddComponent<BoxCollider>()->SetSize({4, 1, 4});
    lift->AddComponent<RigidBody>()->SetKinematic(true);
    const Item item = MakeItem({0, 1.5F, 0});
    Seconds(1.5F);
    ASSERT_NEAR(item.holder->Position().y, 1.5F, 0.02F);
    for (int frame = 1; frame <= 60; ++frame) {
        // Rises 1/30 a frame, which is 2 units in 60 frames: the lift goes from 0.5 to 2.5, and
        // the item on it from 1.5 to 3.5.
        lift->SetPosition({0, 0.5F + static_cast<float>(frame) / 30, 0});
        engine.Frame();
    }
    Seconds(0.5F);
    EXPECT_NEAR(lift->Position().y, 2.5F, 1e-4F);
    EXPECT_NEAR(item.holder->Position().y, 3.5F, 0.05F);
}

TEST_F(BodyTest, AnInterpolatedBodyMovesInEveryFrame) {
    for (const bool interpolates : {true, false}) {
        const Item item = MakeItem({interpolates ? 0.F : 5.F, 50, 0});
        item.body->SetInterpolate(interpolates);
        int still = 0;
        float y = item.holder->Position().y;
        for (int frame = 0; frame < 30; ++frame) {
            engine.Frame();
            still += item.holder->Position().y == y ? 1 : 0;
            y = item.holder->Position().y;
        }
        // Sixty frames a second over fifty steps: one frame in six has no step of its own.
        if (interpolates) {
            EXPECT_LE(still, 1);
        } else {
            // Thirty frames last half a second, or 25 steps, so about 5 frames show no movement.
            // The bound of 4 leaves room for where the steps fall.
            EXPECT_GE(still, 4);
        }
    }
}

TEST_F(BodyTest, ABodyTakesOverTheCollidersBelowItAndGivesThemBack) {
    const Ref<Node> holder = Node::Create("Holder");
    holder->SetPosition({0, 3, 0});
    const Ref<Node> model = Node::Create("Model", holder);
    model->AddComponent<ConvexCollider>()->SetPoints(Cube(1));
    // With no body above it, the collider is static and the hit carries no body.
    EXPECT_FALSE(Down(0)->body);
    const Ref<RigidBody> body = holder->AddComponent<RigidBody>();
    body->SetFrozen(Freeze::All);
    EXPECT_EQ(Down(0)->body, body);
    ASSERT_EQ(body->Colliders().size(), 1U);

    body->SetEnabled(false);
    engine.Frame();
    const std::optional<RaycastHit> hit = Down(0);
    ASSERT_TRUE(hit);
    // Once the body is off, the collider stands for itself again, so the hit names the model and
    // not the holder.
    EXPECT_EQ(hit->node, model);
    EXPECT_FALSE(hit->body);
}

}  // namespace
}  // namespace plume
