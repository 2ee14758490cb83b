// Taps, undos, hints and shuffles at random frames, from a seed, on the screens the game must
// hold together on: whatever comes, the row keeps its rules and every item stays where a finger
// can reach it.

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/canvas/pointer_event.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/events/key_name.h"
#include "gameplay/board/pick_input.h"
#include "board_fixture.h"

namespace plume {
namespace {

// Every screen plays this many actions, and a level that is cleared on the way is followed by
// another.
constexpr int kActions = 160;
constexpr int kKinds = 8;

class RandomPlay : public testing::TestWithParam<IVec2> {};

/// What must hold after every frame.
void ExpectRowRules(const std::string& when) {
    // A failed ASSERT leaves only this function, so a caller that wants to stop has to ask
    // HasFatalFailure itself.
    const PlatformCtrl& row = BoardFixture::row();
    ASSERT_LE(row.AllPlaceGame.size(), 7U) << when;
    std::set<const PointCtrl*> seen;
    std::set<std::string> closed;
    std::string previous;
    // Items of one kind must stand side by side. For A A B A, the step to B closes A, and the last
    // A is then found among the closed names and fails.
    for (const Ref<PointCtrl>& item : row.AllPlaceGame) {
        ASSERT_TRUE(item) << "a gone item in the row " << when;
        ASSERT_TRUE(seen.insert(item.Get()).second) << "an item twice " << when;
        const std::string& name = item->GetNode().Name();
        if (name != previous) {
            ASSERT_FALSE(closed.contains(name)) << name << " apart in the row " << when;
            closed.insert(previous);
            previous = name;
        }
    }
    std::set<const PointCtrl*> landed;
    // A landed item must also be placed. The reverse is not asked, since an item takes its place
    // while it is still flying.
    for (const Ref<PointCtrl>& item : row.AllGameOnPlace) {
        ASSERT_TRUE(item) << "a gone item landed " << when;
        ASSERT_TRUE(landed.insert(item.Get()).second) << "landed twice " << when;
        ASSERT_TRUE(seen.contains(item.Get())) << "landed but not placed " << when;
    }
    std::map<std::string, int> kinds;
    // Items leave the board in whole triples, so a remainder means that a merge took too few or
    // that an item got lost.
    for (const Ref<Node>& item : BoardFixture::Items()) ++kinds[item->Name()];
    for (const auto& [name, count] : kinds) ASSERT_EQ(count % 3, 0) << name << " " << when;
}

/// Free items at rest lie in the tray, between the top bar and the row, on the screen.
void ExpectReachable(BoardFixture& fixture, IVec2 screen, const std::string& when) {
    const Ref<Camera> camera = Camera::Main();
    // The bars are placed in units of a canvas 750 wide, so their heights are scaled to pixels:
    // 1.44 pixels a unit on a screen 1080 wide, 0.96 on one 720 wide.
    const float toPixels = static_cast<float>(screen.x) / 750;
    const float lowest = fixture.screen().down->AnchoredPosition().y * toPixels;
    const float highest = fixture.screen().up->AnchoredPosition().y * toPixels;
    for (const Ref<Node>& item : BoardFixture::Free()) {
        const Ref<RigidBody> body = item->GetComponent<RigidBody>();
        // Items that still move are passed over, because a shuffle throws them up and they may
        // leave these bounds for a while.
        if (!body || !body->IsSleeping()) continue;
        const Vec3 at = camera->WorldToScreenPoint(item->Position());
        EXPECT_TRUE(at.x > 0 && at.x < static_cast<float>(screen.x) && at.y > lowest &&
                    at.y < highest)
            << item->Name() << " rests at " << at.x << ", " << at.y << " " << when;
    }
}

TEST_P(RandomPlay, KeepsTheRowsRulesAndEveryItemInReach) {
    const IVec2 screen = GetParam();
    BoardFixture fixture(screen, 7);
    const Ref<TouchEvent> input = Node::Create("Input")->AddComponent<TouchEvent>();
    // A fixed seed repeats the same rolls on each run, and the action number in the messages tells
    // where a failure arose.
    RandomGenerator chance(20261229);
    fixture.StartLevel(2, kKinds);
    ExpectReachable(fixture, screen, "after the drop");
    // Counts the banners already dealt with, so that one banner is not continued twice.
    std::size_t banners = 0;
    for (int action = 0; action < kActions; ++action) {
        const std::string when = "at action " + std::to_string(action);
        PlatformCtrl& row = BoardFixture::row();
        // The upper bound is left out, so rolls run from 0 to 19: fourteen of twenty tap, and
        // undo, hint and shuffle get two each.
        const int roll = chance.Range(0, 20);
        if (roll < 14) {
            const std::vector<Ref<Node>> free = BoardFixture::Free();
            if (!free.empty()) {
                const Ref<Node> item =
                    free[static_cast<std::size_t>(chance.Range(0, static_cast<int>(free.size())))];
                PointerEventData event;
                // The touch aims at the centre of the chosen item. Another item may lie over it
                // there, so the one that is sent need not be the one chosen.
                event.position = Vec2(Camera::Main()->WorldToScreenPoint(item->Position()));
                input->OnPointerDown(event);
                // A single frame between press and release keeps this a tap and not a long hold.
                fixture.Frame();
                input->OnPointerUp(event);
            }
        } else if (roll < 16) {
            row.RetractOneItem();
        } else if (roll < 18) {
            // What an earlier hint left queued is dropped first, and the new hint runs only if
            // OnPlaceObjSame agrees.
            BoardFixture::data().TipsGo.clear();
            if (row.OnPlaceObjSame()) row.Tips();
        } else {
            EventDispatcher::Dispatch(KeyName::OutOfOrderFeatures);
        }
        // Between 0 and 19 frames pass. With 0 the next action follows at once, and short gaps let
        // actions meet flights and merges that are still running.
        const int frames = chance.Range(0, 20);
        for (int frame = 0; frame < frames; ++frame) {
            fixture.Frame();
            ExpectRowRules(when);
            // Stops at the first broken rule; otherwise later frames would bury it under failures
            // that follow from it.
            if (testing::Test::HasFatalFailure()) return;
        }
        // A full row is continued, as a paid continue does; a won level goes on to the next.
        if (fixture.banner().titles.size() > banners) {
            banners = fixture.banner().titles.size();
            fixture.Run(0.3);
            // The flag is raised before RetractItem, the same order as in the test that returns a
            // full row.
            row.isRetracting = true;
            row.RetractItem();
            fixture.Run(1.5);
        }
        if (BoardFixture::Items().empty()) {
            // An empty board means the level is won. After a second the current level is built
            // with the same eight kinds, so the remaining actions have items to work on.
            fixture.Run(1);
            fixture.StartLevel(BoardFixture::data().GameLevel(), kKinds);
        }
    }
    // The last check covers only sleeping bodies, so the heap gets four seconds to come to rest
    // first.
    fixture.Run(4);
    ExpectRowRules("at the end");
    ExpectReachable(fixture, screen, "at the end");
}

INSTANTIATE_TEST_SUITE_P(Screens, RandomPlay,
                         testing::Values(IVec2(720, 1280), IVec2(750, 1334), IVec2(1080, 2400),
                                         IVec2(1536, 2048)),
                         [](const testing::TestParamInfo<IVec2>& info) {
                             // Gives test names such as "720x1280"; GoogleTest accepts only
                             // letters, digits and underscores there, hence the plain x.
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace plume
