/*
 * Checks where nodes end up in the world: positions, rotations and scales passed down from
 * parents, and rectangles hung in a parent by anchors, pivot and offsets. The tests set local
 * values and read world values back, or the other way round, without running a frame, so placement
 * has to be worked out when it is asked for. The canvas of the fixture fills a screen of 750 x
 * 1334, from which the expected numbers follow.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace plume {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3F);
    EXPECT_NEAR(a.y, b.y, 1e-3F);
    EXPECT_NEAR(a.z, b.z, 1e-3F);
}

class PlacementTest : public ::testing::Test {
protected:
    TestEngine engine;
    /// A canvas that fills the screen.
    Ref<Node> canvas = [] {
        // With anchors at both corners and a size delta of zero, the rectangle takes exactly its
        // parent's size, here the screen's.
        const Ref<Node> node = Node::Create("Canvas");
        node->SetAnchors({0, 0}, {1, 1});
        node->SetSizeDelta({0, 0});
        return node;
    }();
};

TEST_F(PlacementTest, WorldPlacementFollowsTheParents) {
    const Ref<Node> parent = Node::Create("P");
    const Ref<Node> child = Node::Create("C", parent);
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(FromEuler({0, 0, 90}));
    parent->SetLocalScale(Vec3(2));
    child->SetLocalPosition({1, 0, 0});
    // (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then moved by the
    // parent's (10, 0, 0).
    ExpectNear(child->Position(), {10, 2, 0});
    ExpectNear(child->WorldScale(), Vec3(2));
    ExpectNear(child->WorldToLocal(child->Position()), {0, 0, 0});

    // Reading the revision must not change it, or a caller that compares revisions would see a
    // move where there was none.
    const std::uint32_t before = child->PlacementRevision();
    EXPECT_EQ(child->PlacementRevision(), before);
    parent->SetLocalPosition({0, 0, 0});
    EXPECT_NE(child->PlacementRevision(), before) << "a parent's move is seen below";
    ExpectNear(child->Position(), {0, 2, 0});

    // Keeping the world placement across a change of parent.
    child->SetParent(nullptr, Keep::World);
    ExpectNear(child->Position(), {0, 2, 0});
    // Without a parent the child has to carry the scale of 2 itself to look the same.
    ExpectNear(child->LocalScale(), Vec3(2));
    child->SetParent(parent, Keep::Local);
    ExpectNear(child->LocalPosition(), {0, 2, 0});
}

TEST_F(PlacementTest, AFlattenedAxisComesBackAsZero) {
    const Ref<Node> flat = Node::Create("Flat");
    flat->SetLocalScale({2, 2, 0});
    // 4 / 2 and 6 / 2 give 2 and 3; the z scale of 0 cannot be divided by, so that axis answers 0.
    const Vec3 local = flat->WorldToLocal({4, 6, 5});
    ExpectNear(local, {2, 3, 0});
}

TEST_F(PlacementTest, RectanglesHangInTheirParentsByAnchors) {
    EXPECT_EQ(canvas->WorldCorners()[0], Vec3(0, 0, 0));
    EXPECT_EQ(canvas->WorldCorners()[2], Vec3(750, 1334, 0));

    const Ref<Node> pause = Node::Create("Pause", canvas);
    pause->SetAnchors({1, 1}, {1, 1});
    pause->SetAnchoredPosition({-70, -70});
    pause->SetSizeDelta({96, 96});
    EXPECT_EQ(pause->LocalRect(), (Rect{{-48, -48}, {96, 96}}));
    // The anchor is the canvas's top right corner: 750 - 70 and 1334 - 70.
    ExpectNear(pause->Position(), {680, 1264, 0});

    const Ref<Node> bar = Node::Create("Bar", canvas);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5F, 1});
    bar->SetOffsets({20, -100}, {-20, 0});
    // The width is stretched, 750 - 20 - 20; the height comes from the offsets alone, as both
    // anchors lie on the top edge.
    EXPECT_EQ(bar->LocalRect().size, Vec2(710, 100));
    ExpectNear(bar->WorldCorners()[1], {20, 1334, 0});
    EXPECT_EQ(bar->OffsetMin(), Vec2(20, -100));
    EXPECT_EQ(bar->OffsetMax(), Vec2(-20, 0));

    // On demand: a new parent size shows at once, in the same frame.
    canvas->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    canvas->SetSizeDelta({400, 200});
    EXPECT_EQ(bar->LocalRect().size, Vec2(360, 100));
    bar->SetRectSize({50, 60});
    EXPECT_EQ(bar->LocalRect().size, Vec2(50, 60));
    // The size delta is what is added to the anchored span: 50 - 400 across, and 60 - 0 upwards.
    EXPECT_EQ(bar->SizeDelta(), Vec2(-350, 60));

    // Setting the local position moves the anchored position.
    pause->SetLocalPosition({100, 50, 3});
    // In a centred canvas of 400 x 200 the top right anchor lies at (200, 100), from which the
    // anchored position is measured.
    EXPECT_EQ(pause->AnchoredPosition(), Vec2(100 - 200, 50 - 100));
    EXPECT_EQ(pause->LocalPosition(), Vec3(100, 50, 3));
}

TEST_F(PlacementTest, HitTestsSurviveAZScaleOfZero) {
    const Ref<Node> button = Node::Create("Button", canvas);
    button->SetSizeDelta({100, 50});
    canvas->SetLocalScale({1, 1, 0});
    // The button is centred at (375, 667) and reaches 50 to each side and 25 up and down, so an
    // offset of (40, 20) hits and one of 60 across misses.
    const Vec3 local = button->WorldToLocal({375 + 40, 667 + 20, 0});
    EXPECT_TRUE(button->LocalRect().Contains(Vec2(local)));
    EXPECT_FALSE(button->LocalRect().Contains(Vec2(button->WorldToLocal({375 + 60, 667, 0}))));
    EXPECT_EQ(Screen::Size(), IVec2(750, 1334));
}

}  // namespace
}  // namespace plume
