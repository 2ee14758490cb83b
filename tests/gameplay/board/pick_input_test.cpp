/*
 * Sends presses and releases to a TouchEvent and checks which item, if any, enters the row. Touch
 * adds the input to a settled level, turns item positions into screen points through the main
 * camera, and calls the pointer handlers directly. After a release time has to run before the row
 * is read, which Tap does by itself. The last two tests look at the flags that a touch changes
 * rather than at the row.
 */
#include "gameplay/board/pick_input.h"

#include <gtest/gtest.h>

#include "engine/canvas/pointer_event.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "row_fixture.h"

namespace plume {
namespace {

// Three kinds make a heap of nine items, small enough that many of them lie open.
struct Touch : Row {
    Touch() : Row(3) { input = Node::Create("Input")->AddComponent<TouchEvent>(); }

    static Vec2 ScreenPointOf(const Ref<Node>& item) {
        return Vec2(Camera::Main()->WorldToScreenPoint(item->Position()));
    }
    void Press(Vec2 at) {
        PointerEventData event;
        event.position = at;
        input->OnPointerDown(event);
    }
    void Release(Vec2 at) {
        PointerEventData event;
        event.position = at;
        input->OnPointerUp(event);
    }
    // The half second after the release gives the item time to reach the row before a test looks.
    void Tap(Vec2 at, double holdSeconds = 0.05) {
        Press(at);
        Run(holdSeconds);
        Release(at);
        Run(0.5);
    }
    Ref<TouchEvent> input;
};

TEST(PickInput, ATapBesideAnItemTakesItByThePointFortyPixelsAway) {
    Touch touch;
    // The tutorial grid: items two units apart, with felt between them that taps do not see.
    touch.StartLevel(1, 0, 1.5);
    const Ref<Node> item = Row::board().FistSpwan;
    // The finger is 80 pixels left of the item's centre, so a probe 40 pixels to its right falls
    // 40 pixels from that centre.
    const Vec2 beside = Touch::ScreenPointOf(item) - Vec2(80, 0);
    // The ray under the finger must miss, or the tap would prove nothing about the search around
    // it.
    ASSERT_FALSE(Physics::Instance().Raycast(Camera::Main()->ScreenPointToRay(beside), 200, 1))
        << "the finger itself is on an item";
    touch.Tap(beside);
    ASSERT_EQ(Row::row().AllPlaceGame.size(), 1U);
    EXPECT_EQ(&Row::row().AllPlaceGame[0]->GetNode(), item.Get());
}

TEST(PickInput, AHoldEnlargesAndTheReleaseSendsWhatLiesUnderIt) {
    Touch touch;
    std::vector<std::pair<Ref<Node>, Vec2>> open;
    for (const Ref<Node>& item : Row::Free()) {
        // Covered items give no point and are left out. At least two open ones are needed, so that
        // press and release fall on different items.
        if (const std::optional<Vec2> point = touch.input->ReachPoint(item)) {
            open.emplace_back(item, *point);
        }
    }
    ASSERT_GE(open.size(), 2U);
    const auto& [pressed, pressAt] = open.front();
    const auto& [released, releaseAt] = open.back();
    touch.Press(pressAt);
    // The hold lasts long enough for the pressed item to grow to 1.5, yet the release on another
    // item sends that other one and shrinks the first.
    touch.Run(0.55);
    EXPECT_NEAR(pressed->LocalScale().x, 1.5F, 0.01) << "no long press";
    touch.Release(releaseAt);
    touch.Run(0.5);
    ASSERT_EQ(Row::row().AllPlaceGame.size(), 1U);
    EXPECT_EQ(&Row::row().AllPlaceGame[0]->GetNode(), released.Get());
    EXPECT_NEAR(pressed->LocalScale().x, 1, 1e-4) << "the press stayed enlarged";
}

TEST(PickInput, EveryItemOnTopOfTheHeapCanBeReachedAndTappedThere) {
    Touch touch;
    int reached = 0;
    for (const Ref<Node>& item : Row::Free()) {
        const std::optional<Vec2> point = touch.input->ReachPoint(item);
        if (!point) continue;
        ++reached;
        // ReachPoint and Pick have to agree: the point given for an item must pick that same item
        // and not a neighbour.
        EXPECT_EQ(touch.input->Pick(*point), item);
    }
    EXPECT_GE(reached, 5) << "most of a small heap lies open";
    const Ref<Node> item = Row::Free().front();
    // The first free item may be covered; the tap is then left out.
    if (const std::optional<Vec2> point = touch.input->ReachPoint(item)) {
        touch.Tap(*point);
        ASSERT_EQ(Row::row().AllPlaceGame.size(), 1U);
        EXPECT_EQ(&Row::row().AllPlaceGame[0]->GetNode(), item.Get());
    }
}

TEST(PickInput, AReleaseOverTheRowSendsNothing) {
    Touch touch;
    touch.Tap(Touch::ScreenPointOf(Row::Free().front()));
    ASSERT_EQ(Row::row().AllPlaceGame.size(), 1U);
    touch.Tap(Touch::ScreenPointOf(Row::row().AllPlaceGame[0]->GetNode()));
    EXPECT_EQ(Row::row().AllPlaceGame.size(), 1U);
}

TEST(PickInput, TheFirstTapOfTheTutorialHidesTheHandForGood) {
    Touch touch;
    // Only the level number changes; the heap from the fixture stays, and the hand is switched on
    // by hand.
    Row::data().GameLevel(1);
    touch.screen().guideShown = true;
    touch.Tap(Touch::ScreenPointOf(Row::Free().front()));
    EXPECT_FALSE(touch.screen().guideShown);
    EXPECT_EQ(Prefs::GetInt("hadGuide"), 1);
}

TEST(PickInput, APressNearTheEndMarksTheLastMovesUntilTwoSecondsAfterTheRelease) {
    Touch touch;
    Row::board().CleanAllItem();
    touch.Run(0.1);
    // Cleared after the board is emptied, so that the press alone can set it again.
    Row::data().eliminating = false;
    touch.Press({10, 10});
    EXPECT_TRUE(Row::data().eliminating);
    touch.Release({10, 10});
    // 1.9 s and then 0.2 s more put the two seconds between the two checks.
    touch.Run(1.9);
    EXPECT_TRUE(Row::data().eliminating);
    touch.Run(0.2);
    EXPECT_FALSE(Row::data().eliminating);
}

}  // namespace
}  // namespace plume
