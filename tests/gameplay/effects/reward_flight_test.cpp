// The fly-to-counter animation: how many copies fly, when the callbacks run and how often, where
// the copies aim, and that nothing runs once the screen that shows them has begun to close.

#include "gameplay/effects/reward_flight.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "ui/forms/form_names.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

// RunFor takes one Frame() to last this long, and the landing times below are measured by it.
constexpr float kFrameSeconds = 1.F / 60;

/// A start point and a counter icon on a form of their own, and a record of the callbacks.
class FlightWorld : public UiWorld {
public:
    static constexpr const char* kForm = "UIForm/Canvas_FlightTest";

    FlightWorld() {
        Template(kForm, R"({
            "layer": 5,
            "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": {} },
            "children": [
                { "name": "Start", "at": [0, -200], "size": [10, 10] },
                { "name": "Counter", "anchor": "top-left", "at": [80, -60], "size": [60, 60],
                  "children": [ { "name": "Glint", "size": [10, 10] } ] }
            ]
        })");
        // The form is opened for real, so that a test can close it while copies are in flight.
        form = Ref<CUIForm>(Forms().OpenForm(kForm, false, true, false));
        start = form->GetNode().Require("Start");
        counter = form->GetNode().Require("Counter");
    }

    /// Runs frames until `seconds` have passed, noting the time of every callback.
    void RunFor(float seconds) {
        // Adding a half rounds to the nearest frame; a product just under 69 would otherwise be
        // cut to 68.
        const int frames = static_cast<int>(seconds / kFrameSeconds + 0.5F);
        for (int i = 0; i < frames; ++i) {
            Frame();
            // The clock moves on after the frame, so a callback notes the time at which its frame
            // began.
            now += kFrameSeconds;
        }
    }

    Action Final() {
        return {kNoOwner, [this] {
                    finals.push_back(now);
                    order.push_back("final");
                }};
    }
    Action Landing() {
        return {kNoOwner, [this] {
                    ++landings;
                    order.push_back("landing");
                }};
    }

    // Visits the whole tree below the start node, since the copies hang under a root of their own
    // there. A doomed copy is not counted even if the tree still holds it.
    int FlyingCopies() const {
        int copies = 0;
        start->VisitTree([&](Node& node) {
            if (node.GetComponent<AddStrengthItem>() && !node.IsDoomed()) ++copies;
        });
        return copies;
    }

    Ref<CUIForm> form;
    Ref<Node> start;
    Ref<Node> counter;
    float now = 0;
    std::vector<float> finals;
    int landings = 0;
    // Final and Landing both write here, which makes their order visible even when they run in the
    // same frame.
    std::vector<std::string> order;
};

TEST(RewardFlight, FliesAtMostTenCopiesAndCallsBackOnceAtTheLastLanding) {
    struct Case {
        const char* name;
        int gained;
        bool curved;
        int copies;
        // Seconds from the call to the last landing: one second plus a step per copy, 0.1 on the
        // straight path and 0.05 on the curve. A gain of 25 is capped at 10 copies, so it ends at
        // 2.0 and not at 3.5.
        float lastLanding;
    };
    const Case cases[] = {
        {"straight, 25 gained", 25, false, 10, 1.0F + 10 * 0.1F},
        {"straight, 3 gained", 3, false, 3, 1.0F + 3 * 0.1F},
        {"curved, 10 gained", 10, true, 10, 1.0F + 10 * 0.05F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightWorld world;
        // The straight cases pass an empty landing action, so their landing count must stay 0.
        AddStrengthAnim::ShowAnim(c.gained, world.start, world.counter, world.Final(), c.curved,
                                  c.curved ? world.Landing() : Action());
        // This frame is not added to the world's clock, so the noted times come out one frame
        // early; the tolerance of three frames covers that.
        world.Frame();
        EXPECT_EQ(world.FlyingCopies(), c.copies);
        world.RunFor(3);
        ASSERT_EQ(world.finals.size(), 1U);
        EXPECT_NEAR(world.finals[0], c.lastLanding, 3 * kFrameSeconds);
        EXPECT_EQ(world.landings, c.curved ? c.copies : 0);
        EXPECT_EQ(world.FlyingCopies(), 0);
        EXPECT_EQ(world.start->ChildCount(), 0) << "the empty root goes with the last copy";
        EXPECT_TRUE(world.counter->IsActive()) << "the icon copied stays where it was";
    }
}

TEST(RewardFlight, RunsEveryLandingBeforeTheFinalAction) {
    FlightWorld world;
    // The fourth landing and the final action fall together, so only the recorded order can tell
    // which ran first.
    AddStrengthAnim::ShowAnim(4, world.start, world.counter, world.Final(), false, world.Landing());
    world.RunFor(3);
    EXPECT_EQ(world.order,
              (std::vector<std::string>{"landing", "landing", "landing", "landing", "final"}));
}

TEST(RewardFlight, NothingFliesAndNothingRunsForNoGain) {
    for (const int gained : {0, -3}) {
        FlightWorld world;
        AddStrengthAnim::ShowAnim(gained, world.start, world.counter, world.Final(), false,
                                  world.Landing());
        world.RunFor(3);
        // An empty order means that the final action did not run either: a caller that waits for
        // it gets no call when nothing was gained.
        EXPECT_TRUE(world.order.empty());
        EXPECT_EQ(world.start->ChildCount(), 0);
    }
}

TEST(RewardFlight, CopiesAimWhereTheCounterIsAsTheySetOff) {
    FlightWorld world;
    // Stays empty if the action never runs, which a plain position could not tell from a landing
    // at the origin.
    std::optional<Vec3> landedAt;
    AddStrengthAnim::ShowAnim(
        1, world.start, world.counter,
        {kNoOwner, [&] { landedAt = world.start->Require("AnimtRoot/#0")->Position(); }});
    world.RunFor(0.25F);
    // The counter moves after the call but before the copy sets off, so a goal stored at the time
    // of the call would miss the new place.
    world.counter->SetAnchoredPosition({300, -100});
    const Vec3 moved = world.counter->Position();
    world.RunFor(1);
    ASSERT_TRUE(landedAt) << "the final action ran as the copy landed";
    EXPECT_NEAR(glm::distance(*landedAt, moved), 0, 0.01F);
}

TEST(RewardFlight, RunsNoCallbackOnceItsScreenBeginsToClose) {
    for (const bool destroyStart : {false, true}) {
        SCOPED_TRACE(destroyStart ? "start point destroyed" : "form closed");
        FlightWorld world;
        AddStrengthAnim::ShowAnim(5, world.start, world.counter, world.Final(), false,
                                  world.Landing());
        // The five copies land at 1.1, 1.2, 1.3, 1.4 and 1.5 seconds, so 1.15 lies between the
        // first landing and the second.
        world.RunFor(1.15F);
        ASSERT_EQ(world.landings, 1) << "the first copy has landed";
        if (destroyStart) {
            world.start->Destroy();
        } else {
            world.form->Close();
        }
        // Runs well past 1.5 seconds, when the final action would have been due.
        world.RunFor(2);
        EXPECT_EQ(world.landings, 1);
        EXPECT_TRUE(world.finals.empty());
    }
}

TEST(RewardFlight, RunsNoCallbackAfterTheScreenClosedInTheSameFrame) {
    FlightWorld world;
    // Two gains that land together: the first one's landing closes the screen.
    AddStrengthAnim::ShowAnim(1, world.start, world.counter,
                              {kNoOwner, [&] { world.form->Close(); }});
    // With one copy each, both flights land at 1.1 seconds. The second must notice the close
    // within that same frame, not only in the next one.
    AddStrengthAnim::ShowAnim(1, world.start, world.counter, world.Final());
    world.RunFor(2);
    EXPECT_TRUE(world.finals.empty());
}

TEST(RewardFlight, MovesAlongTheCurveAndShowsTheIconOnlyAfterTheDelay) {
    FlightWorld world;
    const Ref<Node> icon = world.counter->Require("Glint");
    icon->SetActive(false);
    Ref<Node> arrived;
    // The delay of 0.3 and the flight of 0.6 seconds end at 0.9. The checks fall at 0.25, inside
    // the delay, at 0.6, halfway through the flight, and at 1.0, after the end.
    AddStrengthAnim::BesselShowAnim(icon, icon, {0, 0}, {200, 0}, 0.6F, 0.3F,
                                    {kNoOwner, [&](Ref<Node> node) { arrived = node; }}, -40, 0);
    world.RunFor(0.25F);
    EXPECT_FALSE(icon->IsActiveSelf()) << "hidden through the delay";
    world.RunFor(0.35F);
    EXPECT_TRUE(icon->IsActiveSelf());
    // At the middle of the curve the pull is 20 units, as the last check of this test works out;
    // -10 leaves room around that.
    EXPECT_LT(icon->AnchoredPosition().y, -10) << "pulled down by the middle point";
    world.RunFor(0.4F);
    EXPECT_EQ(arrived, icon);
    EXPECT_EQ(icon->AnchoredPosition(), Vec2(200, 0));
    // At 0.5 the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 100 + 0.25 * 200 = 100 and y is 0.5
    // * -40 = -20.
    EXPECT_EQ(AddStrengthAnim::GetBezierPoint(0.5F, {0, 0}, {100, -40}, {200, 0}), Vec2(100, -20));
}

TEST(RewardFlight, ScalesARectangleFlatInDepth) {
    FlightWorld world;
    Ref<Node> scaled;
    // OutBack swings past its goal before it settles, so the exact end scale is checked once the
    // animation is over.
    AddStrengthAnim::RectScaleDoTo(world.counter, {0, 0}, {1.2F, 1.2F}, 0.3F, 0.1F,
                                   {kNoOwner, [&](Ref<Node> node) { scaled = node; }},
                                   Ease::OutBack);
    // The start scale is set by the call itself, before any frame has run.
    EXPECT_EQ(world.counter->LocalScale(), Vec3(0));
    world.RunFor(0.5F);
    EXPECT_EQ(scaled, world.counter);
    // The scales given have only x and y, and depth ends at 0 rather than at 1.
    EXPECT_EQ(world.counter->LocalScale(), Vec3(1.2F, 1.2F, 0));
}

}  // namespace
}  // namespace plume
