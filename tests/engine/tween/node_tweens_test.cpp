/*
 * Runs tweens on real scene nodes and compares their transforms partway and at the end. Most tests
 * set a linear ease, so that half the time means half the way, and step sixteen default frames to
 * the second. Partway values are compared with a tolerance, while most end values must match
 * exactly, since a tween has to land on its target and not merely close to it.
 */
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "tween_test_support.h"

namespace plume {
namespace {

using tween_tests::TweenTest;

using NodeTweensTest = TweenTest;

// Measures the distance between the two points, so the tolerance bounds the error of all three
// axes together.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4F) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

/// Which way the node faces, in the world.
Vec3 Facing(const Node& node) {
    return node.Rotation() * kForward;
}

TEST_F(NodeTweensTest, MovesAndScalesPassHalfwayAndEndExactly) {
    // One kind of tween with the reader that fits its space. The halfway values follow from the
    // start: the node stands at (2, 2, 0) in the world under a parent at (1, -1, 0), so its local
    // position is (1, 3, 0). A local move to (0, 0, 4) is therefore at (0.5, 1.5, 2) halfway.
    struct Case {
        const char* name;
        std::function<Tween(Ref<Node>)> start;
        std::function<Vec3(const Node&)> read;
        Vec3 halfway;
        Vec3 end;
    };
    const Case cases[] = {
        {"move",
         [](Ref<Node> n) {
             return Tweens::Move(n, {4, 8, 0}, 1);
         },
         [](const Node& n) { return n.Position(); },
         {3, 5, 0},
         {4, 8, 0}},
        {"move y",
         [](Ref<Node> n) { return Tweens::MoveY(n, 10, 1); },
         [](const Node& n) { return n.Position(); },
         {2, 6, 0},
         {2, 10, 0}},
        {"local move",
         [](Ref<Node> n) {
             return Tweens::LocalMove(n, {0, 0, 4}, 1);
         },
         [](const Node& n) { return n.LocalPosition(); },
         {0.5F, 1.5F, 2},
         {0, 0, 4}},
        {"scale",
         [](Ref<Node> n) { return Tweens::Scale(n, 3, 1); },
         [](const Node& n) { return n.LocalScale(); },
         {2, 2, 2},
         {3, 3, 3}},
        {"anchored",
         [](Ref<Node> n) {
             return Tweens::AnchoredMove(n, {-20, 40}, 1);
         },
         [](const Node& n) { return Vec3(n.AnchoredPosition(), 0); },
         {-10, 20, 0},
         {-20, 40, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<Node> parent = Node::Create("parent");
        // The offset keeps world and local positions apart; with the parent at the origin, a tween
        // that mixed them up would still pass.
        parent->SetPosition({1, -1, 0});
        const Ref<Node> node = Node::Create("node", parent);
        if (std::string_view(test.name) == "anchored") {
            // An anchored move is expected halfway at (-10, 20), which holds only when it starts
            // from zero.
            node->SetAnchoredPosition({0, 0});
        } else {
            node->SetPosition({2, 2, 0});
        }
        test.start(node).SetEase(Ease::Linear);
        Frames(8);
        ExpectNear(test.read(*node), test.halfway);
        Frames(8);
        EXPECT_EQ(test.read(*node), test.end);
    }
}

TEST_F(NodeTweensTest, RotationsTakeTheShorterWay) {
    const Ref<Node> world = Node::Create("world");
    const Ref<Node> local = Node::Create("local", Node::Create("tilted"));
    // With the parent turned by 90 degrees, a tween that wrote the world rotation instead of the
    // local one would miss the values below.
    local->Parent()->SetLocalRotation(FromEuler({0, 90, 0}));
    world->SetRotation(FromEuler({0, 10, 0}));
    local->SetLocalRotation(FromEuler({0, 10, 0}));
    Tweens::Rotate(world, FromEuler({0, -20, 0}), 1).SetEase(Ease::Linear);
    Tweens::LocalRotate(local, FromEuler({0, 340, 0}), 1).SetEase(Ease::Linear);
    Frames(8);
    // Through 355 degrees, not through 175.
    ExpectNear(Facing(*world), FromEuler({0, -5, 0}) * kForward);
    // Compares directions rather than quaternions, because a quaternion and its negative stand for
    // the same rotation.
    ExpectNear(local->LocalRotation() * kForward, FromEuler({0, -5, 0}) * kForward);
    Frames(8);
    ExpectNear(Facing(*world), FromEuler({0, -20, 0}) * kForward);
}

TEST_F(NodeTweensTest, TurningByAnglesMayGoRoundSeveralTimes) {
    const Ref<Node> node = Node::Create("spinner");
    node->SetLocalRotation(FromEuler({20, 0, 0}));
    std::vector<float> headings;
    // Two whole turns end where they began, so a tween that only blended between the two
    // orientations would not move at all. The headings show that the node really goes round.
    Tweens::LocalRotateBy(node, {0, 720, 0}, 1)
        .SetEase(Ease::Linear)
        .OnUpdate({kNoOwner, [&] {
                       const Vec3 facing = Facing(*node);
                       headings.push_back(glm::degrees(std::atan2(facing.x, facing.z)));
                   }});
    Frames(16);
    // Each step turns a sixteenth of two turns: 45 degrees, the same way every time.
    ASSERT_EQ(headings.size(), 16U);
    for (std::size_t i = 1; i < headings.size(); ++i) {
        // Headings jump from 180 to -180 degrees. The remainder brings the difference back into
        // that range: from 170 to -145 is -315, which becomes 45.
        const float turned = std::remainder(headings[i] - headings[i - 1], 360.0F);
        EXPECT_NEAR(turned, 45, 0.01F) << i;
    }
    ExpectNear(Facing(*node), FromEuler({20, 0, 0}) * kForward);
}

// Even speed means that time is shared out by length and not by segment. The straight path is 1 +
// 3 + 3.16 long, about 0.22 for each of its 32 steps; equal time per segment would make some steps
// three times as long as others.
TEST_F(NodeTweensTest, PathsGoThroughTheirPointsAtAnEvenSpeed) {
    for (const PathKind kind : {PathKind::Straight, PathKind::CatmullRom}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Ref<Node> node = Node::Create("star");
        node->SetPosition({0, 0, 0});
        std::vector<Vec3> positions;
        // The first point repeats where the node is, as callers often give it.
        Tweens::Path(node, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}, {-2, 3, 1}}, 1, kind)
            .SetEase(Ease::Linear)
            .OnUpdate({kNoOwner, [&] { positions.push_back(node->Position()); }});
        Frames(32, 1.0 / 32);
        ASSERT_EQ(positions.size(), 32U);
        // Holds only if the update callback runs after the node has been moved, on the last step
        // too.
        EXPECT_EQ(positions.back(), Vec3(-2, 3, 1));

        std::vector<float> steps;
        // Begins at the node's starting place, so the first step is measured as well.
        Vec3 previous{0};
        for (const Vec3& position : positions) {
            steps.push_back(glm::distance(previous, position));
            previous = position;
        }
        const auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
        // The steps are even but for the corners and bends that they cut short.
        EXPECT_LT(*longest / *shortest, kind == PathKind::Straight ? 1.5F : 1.05F);

        // Every point is on the way.
        for (const Vec3 point : {Vec3(1, 0, 0), Vec3(1, 3, 0)}) {
            float nearest = 1e9F;
            for (const Vec3& position : positions)
                nearest = std::min(nearest, glm::distance(position, point));
            // A path through the point leaves a sample less than one step away, even if no frame
            // lands on the point itself.
            EXPECT_LT(nearest, *longest);
        }
    }
}

TEST_F(NodeTweensTest, ALocalPathStartsWhereTheNodeIsInItsParent) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetPosition({10, 0, 0});
    const Ref<Node> node = Node::Create("node", parent);
    node->SetLocalPosition({0, 1, 0});
    Tweens::LocalPath(node, {{0, 3, 0}}, 1, PathKind::Straight).SetEase(Ease::Linear);
    Frames(8);
    // Halfway from (0, 1, 0) to (0, 3, 0) is (0, 2, 0) in the parent, which stands at x = 10.
    // Starting from the world position instead would shift x.
    ExpectNear(node->Position(), {10, 2, 0});
}

TEST_F(NodeTweensTest, PunchesSwingOutOnceAndComeBack) {
    const Ref<Node> node = Node::Create("button");
    node->SetLocalScale(Vec3(2));
    node->SetAnchoredPosition({5, 5});
    Tweens::PunchScale(node, Vec3(0.1F), 0.5F).SetEase(Ease::Linear);
    Tweens::PunchAnchoredPosition(node, {0, 10}, 0.5F).SetEase(Ease::Linear);
    // Half of the 0.5 seconds: the punch is at its full reach, 2 + 0.1 in scale and 5 + 10 in
    // height. The second half must bring back the exact starting values.
    Frames(4);
    ExpectNear(node->LocalScale(), Vec3(2.1F));
    ExpectNear(Vec3(node->AnchoredPosition(), 0), {5, 15, 0});
    Frames(4);
    EXPECT_EQ(node->LocalScale(), Vec3(2));
    EXPECT_EQ(node->AnchoredPosition(), Vec2(5, 5));
}

TEST_F(NodeTweensTest, ASpeedBasedMoveTakesItsTimeFromTheDistance) {
    const Ref<Node> node = Node::Create("item");
    // The 5 is read as units per second here: a distance of 10 takes 2 seconds, or 32 frames. Read
    // as a duration, it would leave the node at y = 2 after the first 16 frames.
    Tweens::Move(node, {0, 10, 0}, 5).SetSpeedBased().SetEase(Ease::Linear);
    Frames(16);
    ExpectNear(node->Position(), {0, 5, 0});
    Frames(16);
    EXPECT_EQ(node->Position(), Vec3(0, 10, 0));
}

TEST_F(NodeTweensTest, ADestroyedNodeEndsItsTweensAndNoneStartOnAGoneOne) {
    // The count may already hold exceptions from earlier tests, so only its growth is compared.
    const int escapedBefore = EscapedExceptionCount();
    const Ref<Node> node = Node::Create("doomed");
    const Tween move = Tweens::Move(node, {1, 0, 0}, 1);
    // Still waiting out its delay when the node is destroyed after 0.125 seconds, so the test
    // covers a pending tween beside a running one.
    const Tween scale = Tweens::Scale(node, 2, 1).SetDelay(0.5F);
    Frames(2);
    node->Destroy();
    Frames(2);
    EXPECT_FALSE(node);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    // Starting on a destroyed node must hand back an inactive tween and let no exception escape.
    EXPECT_FALSE(Tweens::Move(node, {1, 0, 0}, 1).IsActive());
    EXPECT_EQ(EscapedExceptionCount() - escapedBefore, 0);
}

}  // namespace
}  // namespace plume
