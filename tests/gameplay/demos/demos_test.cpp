/*
 * Drives three demo components on a TestEngine and compares what they write to the scene with
 * values worked out by hand. The tests build the nodes a component needs in code and run frames
 * where it has to start up or where time must pass. The orc is checked through its animator's
 * integer parameter, the camera through its position, and the level path through its labels and
 * markers.
 */
#include <gtest/gtest.h>

#include "engine/canvas/animator.h"
#include "engine/canvas/label.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "gameplay/demos/camera_follow.h"
#include "gameplay/demos/level_path_node.h"
#include "gameplay/demos/orc_ctrl.h"
#include "gameplay/player/player_data.h"
#include "support/test_engine.h"

namespace plume {
namespace {

int StateIndex(const Ref<Animator>& animator) {
    return animator->GetInteger(OrcState::kParameter);
}

TEST(OrcCtrl, RunsOnTheKeyAndAnAttackReturnsToIdleAfterASecond) {
    TestEngine engine;
    const Ref<Node> orc = Node::Create("Orc");
    const Ref<Animator> animator = orc->AddComponent<Animator>();
    const Ref<OrcCtrl> ctrl = orc->AddComponent<OrcCtrl>();
    engine.Frames(3);
    // An index of -1 means that the machine has not entered a state yet, although three frames
    // have passed.
    EXPECT_EQ(ctrl->Machine()->CurrentIndex(), -1) << "nothing before a key";
    EXPECT_EQ(StateIndex(animator), 0);

    Input::Instance().Push(KeyInput{Key::A, true});
    engine.Frame();
    EXPECT_EQ(StateIndex(animator), 4);

    ctrl->ChangeState(OrcCtrl::Attack);
    EXPECT_EQ(StateIndex(animator), 5);
    engine.Frames(60);  // one second exactly is not yet over it
    EXPECT_EQ(StateIndex(animator), 5);
    // Together with the 60 frames above this makes 62 sixtieths, about 1.03 seconds, which is past
    // the limit.
    engine.Frames(2);
    EXPECT_EQ(StateIndex(animator), 1);
    EXPECT_EQ(ctrl->Machine()->CurrentIndex(), OrcCtrl::Idle);
}

TEST(BaseCameraFollow, MovesOnlyWhenSwitchedOnByItsShareOfTheGap) {
    TestEngine engine;
    // The follow component is never handed the camera; the node only has to carry this name and
    // exist before the component is added.
    const Ref<Node> camera = Node::Create(std::string(BaseCameraFollow::kCameraName));
    const Ref<Node> target = Node::Create("Target");
    target->SetPosition({10, 0, 4});
    const Ref<BaseCameraFollow> follow = Node::Create("Follow")->AddComponent<BaseCameraFollow>();
    follow->SetTarget(target);
    // The offset is (0, 8, -4): added to the target at (10, 0, 4) it gives the goal (10, 8, 0).
    EXPECT_EQ(follow->offsetPos, BaseCameraFollow::kTargetOffset);
    engine.Frame();

    // Not switched on yet, so this call must leave the camera at the origin.
    follow->cameraFollow();
    EXPECT_EQ(camera->Position(), Vec3(0));

    follow->ActiveCamera(true);
    follow->cameraFollow();
    // The goal is (10, 8, 0); a sixtieth of a second times 4 closes a fifteenth of the way.
    const Vec3 moved = camera->Position();
    EXPECT_NEAR(moved.x, 10.0F / 15, 1e-3);
    EXPECT_NEAR(moved.y, 8.0F / 15, 1e-3);
    EXPECT_NEAR(moved.z, 0, 1e-3);
}

TEST(ItemCtrl, ShowsTheGroupOfFiveThatHoldsTheLevel) {
    struct Case {
        int level;
        int firstShown;
        int currentNode;
    };
    // The levels sit on both edges of a group and inside one. For level 23, four full groups of
    // five come before it, so the first node shows 4 * 5 + 1 = 21.
    for (const Case c : {Case{1, 1, 0}, Case{5, 1, 4}, Case{6, 6, 0}, Case{10, 6, 4},
                         Case{11, 11, 0}, Case{23, 21, 2}}) {
        for (int node = 0; node < ItemCtrl::kNodesAPath; ++node)
            EXPECT_EQ(ItemCtrl::LevelOfNode(c.level, node), c.firstShown + node) << c.level;
    }

    TestEngine engine;
    // Level 10 is the last of the group 6 to 10, so node 0 stands for a level already passed and
    // node 4 for the current one.
    PlayerDataManger::Instance().GameLevel(10);
    const Ref<Node> path = Node::Create("Path");
    std::vector<Ref<ItemCtrl>> nodes;
    for (int i = 0; i < ItemCtrl::kNodesAPath; ++i) {
        // The nodes share one name, so only their order under Path can tell them apart.
        const Ref<Node> node = Node::Create("Node", path);
        // The markers and the text are made before ItemCtrl is added, because the component finds
        // them among its children by itself.
        for (const char* marker : {"weidao", "yidao", "yiguo"}) Node::Create(marker, node);
        Node::Create("Text", node)->AddComponent<Label>();
        nodes.push_back(node->AddComponent<ItemCtrl>());
    }
    engine.Frame();
    EXPECT_EQ(nodes[0]->LevetText->Text(), "6");
    EXPECT_EQ(nodes[4]->LevetText->Text(), "10");
    EXPECT_TRUE(nodes[4]->yidao->IsActiveSelf());
    EXPECT_FALSE(nodes[4]->yiguo->IsActiveSelf());
    EXPECT_TRUE(nodes[0]->yiguo->IsActiveSelf());
    EXPECT_FALSE(nodes[0]->weidao->IsActiveSelf());
}

}  // namespace
}  // namespace plume
