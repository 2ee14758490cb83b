/*
 * Checks the scale and tilt an item gets by theme and name, and the turning angle shared by all
 * listeners. Both tests use the one PlatformItemScale instance, and the theme is read from
 * GamePlayCtrl.
 */
#include "gameplay/board/slot_pose.h"

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "gameplay/board/level_builder.h"
#include "support/test_engine.h"

namespace plume {
namespace {

TEST(SlotPose, ScalesAndPosesFollowTheKindAndTheTheme) {
    TestEngine engine;
    PlatformItemScale& pose = PlatformItemScale::Instance();
    struct Case {
        const char* theme;
        const char* name;
        float scale;
        float tilt;
    };
    for (const Case c :
         {Case{"default", "Item_31", 0.5F, 0}, Case{"default", "Item_32", 0.5F, -90},
          Case{"default", "Item_205", 0.5F, 0}, Case{"default", "Item_166", 0.7F, -90},
          Case{"default", "Item_148", 0.4F, -90}, Case{"eggs", "Item_3", 0.55F, 0}}) {
        // The theme has to be set before the lookups, as the same name may be posed differently in
        // another theme.
        GamePlayCtrl::Intance().content = c.theme;
        EXPECT_NEAR(pose.GetItemScale(c.name), c.scale, 1e-5) << c.theme << " " << c.name;
        EXPECT_EQ(pose.GetItemRotate(c.name).x, c.tilt) << c.theme << " " << c.name;
    }
}

TEST(SlotPose, TheSpinTurnsNinetyDegreesASecondAndOutlivesABriefLeave) {
    TestEngine engine;
    PlatformItemScale& pose = PlatformItemScale::Instance();
    struct Listener final : Object {
        void Turn(float value) { angle = value; }
        // Starts at an angle the spin does not reach here, so a listener that was not called
        // stands out.
        float angle = -1;
    };
    Listener first;
    Listener second;
    pose.Rotate({&first, &Listener::Turn});
    // 180 frames are three seconds, and at 90 degrees a second that makes 270.
    engine.Frames(180);
    EXPECT_NEAR(pose.rotateY, 270, 2);
    EXPECT_NEAR(first.angle, pose.rotateY, 1e-4);

    // With false the angle is kept, so the second listener goes on from there; the true further
    // down sets it back to 0.
    pose.StopRotate({&first, &Listener::Turn}, false);
    pose.Rotate({&second, &Listener::Turn});
    const float before = pose.rotateY;
    engine.Frames(60);
    EXPECT_NEAR(pose.rotateY, before + 90, 2) << "restarted";

    pose.StopRotate({&second, &Listener::Turn}, true);
    EXPECT_EQ(pose.rotateY, 0);
}

}  // namespace
}  // namespace plume
