/*
 * Builds levels and checks which kinds are drawn, how the items drop and settle, and what a
 * restart or another screen changes. Most tests set the level and its number of kinds through the
 * fixture, let SpwanItem or StartLevel build it, and run time before they look at the items. How
 * much time has passed decides what is seen: shortly after the start the items are still dropping,
 * and later they lie pickable in the tray.
 */
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "gameplay/board/kind_draw.h"
#include "board_fixture.h"
#include "support/heap_holes.h"
#include "support/test_engine.h"

namespace plume {
namespace {

TEST(KindDraw, DrawsDistinctKindsAndNeverMoreThanThePoolHolds) {
    TestEngine engine;
    struct Case {
        int count;
        int pool;
        std::size_t expected;
    };
    // The pool caps the draw: 60 asked of 50 gives 50, and 0 asked gives an empty list. Kinds
    // count from 1, so a pool of 3 can yield 1, 2 and 3 but not 0.
    for (const Case c : {Case{3, 3, 3}, Case{0, 249, 0}, Case{12, 249, 12}, Case{60, 50, 50}}) {
        const std::vector<int> drawn = FilterData::Intance().GetDataList(c.count, c.pool);
        ASSERT_EQ(drawn.size(), c.expected) << c.count << " of " << c.pool;
        const std::set<int> distinct(drawn.begin(), drawn.end());
        EXPECT_EQ(distinct.size(), drawn.size());
        for (const int kind : drawn) EXPECT_TRUE(kind >= 1 && kind <= c.pool) << kind;
    }
}

TEST(LevelBuild, ThreeWavesDropEveryKindThreeTimesAndTheyBecomePickable) {
    BoardFixture fixture;
    fixture.data().GameLevel(4);
    fixture.data().LevelConfigDTO.emplace();
    // Equal minimum and maximum take chance out of the number of kinds: 8 kinds, three times each,
    // make 24 items.
    fixture.data().LevelConfigDTO->defaultMinProps = 8;
    fixture.data().LevelConfigDTO->defaultMaxProps = 8;
    fixture.board().SpwanItem();
    fixture.Run(0.5);
    std::map<std::string, int> counts;
    for (const Ref<Node>& item : fixture.Items()) {
        ++counts[item->Name()];
        EXPECT_EQ(item->Layer(), PointCtrl::kDroppingLayer) << "pickable while dropping";
    }
    EXPECT_EQ(counts.size(), 8U);
    for (const auto& [name, count] : counts) EXPECT_EQ(count, 3) << name;

    // Four seconds after the build the items have landed; both their layer and their place inside
    // the tray are checked.
    fixture.Run(3.5);
    for (const Ref<Node>& item : fixture.Items()) {
        EXPECT_EQ(item->Layer(), PointCtrl::kPickableLayer);
        const Vec3 at = item->Position();
        EXPECT_TRUE(std::abs(at.x) < 3.2F && at.y > 0 && at.y < 4) << at.x << " " << at.y;
    }
    EXPECT_FALSE(fixture.board().ItemPlan->IsActive()) << "the temporary floor stays";
}

TEST(LevelBuild, ARestartEndsTheWavesAndStarsOfTheLevelThatWasLeft) {
    BoardFixture fixture;
    // The level is left after 0.1 s, with its waves still under way. Five kinds three times are 15
    // items, so a wave left over from the first build would push the count higher.
    fixture.StartLevel(3, 5, 0.1);
    fixture.board().SpwanItem();
    fixture.Run(4);
    EXPECT_EQ(fixture.Items().size(), 15U) << "the old waves went on dropping";
    EXPECT_EQ(fixture.screen().starFlightsEnded, 2);
}

TEST(LevelBuild, BuildingALevelGivesBackWhatTheLevelBeforeLeftFree) {
    // With freed memory held back, the resident size would not fall and the measurement would mean
    // nothing.
    if (kAllocatorQuarantines) GTEST_SKIP() << "the allocator keeps freed memory aside";
    constexpr long kHoleBytes = 64L << 20;
    // Far more than building a level of eight kinds takes.
    constexpr long kMostKeptBytes = 24L << 20;
    BoardFixture fixture;
    fixture.data().GameLevel(4);
    fixture.data().LevelConfigDTO.emplace();
    fixture.data().LevelConfigDTO->defaultMinProps = 8;
    fixture.data().LevelConfigDTO->defaultMaxProps = 8;
    // The holes are made last before the first reading, so that the building alone lies between
    // the two readings.
    LeaveHeapHoles(kHoleBytes);
    const long before = ResidentBytes();
    fixture.board().SpwanItem();
    const long after = ResidentBytes();
    // At least 64 - 24 = 40 MiB must go back. The allowance covers what the new level itself takes
    // up.
    EXPECT_GT(before - after, kHoleBytes - kMostKeptBytes)
        << before << " bytes resident before, " << after << " after";
}

TEST(LevelBuild, TheFirstLevelIsAFrozenGridOfTheFirstThreeKinds) {
    BoardFixture fixture;
    fixture.StartLevel(1, 0, 1.5);
    const std::vector<Ref<Node>> items = fixture.Items();
    ASSERT_EQ(items.size(), 9U);
    for (const Ref<Node>& item : items) {
        EXPECT_TRUE(item->Name() == "Item_1" || item->Name() == "Item_2" ||
                    item->Name() == "Item_3");
        EXPECT_EQ(item->GetComponent<RigidBody>()->Frozen(), Freeze::All);
        EXPECT_NEAR(item->LocalScale().x, 1, 1e-4);
    }
    // The ref is checked first, since the next line reads through it.
    ASSERT_TRUE(fixture.board().FistSpwan);
    const Vec3 first = fixture.board().FistSpwan->LocalPosition();
    EXPECT_NEAR(first.x, -2, 1e-4);
    EXPECT_NEAR(first.y, -4, 1e-4);
    EXPECT_NEAR(first.z, 2, 1e-4);
    EXPECT_TRUE(fixture.screen().guideShown) << "the tutorial hand";
}

TEST(LevelBuild, TheTrayFollowsTheScreenOncePerWidth) {
    BoardFixture fixture({1080, 2400});
    fixture.StartLevel(2, 3, 0.1);
    const float nearZ = fixture.board().Container->Find("wall/wall3")->Position().z;
    const float farZ = fixture.board().Container->Find("wall/wall4")->Position().z;
    EXPECT_LT(nearZ, farZ);
    EXPECT_GT(farZ - nearZ, 7) << "a tall screen shows a deeper tray";
    // The wall is moved by hand as a marker: a second fitting at the same width would put it back,
    // so -1 must survive the call.
    fixture.board().Container->Find("wall/wall3")->SetPosition({0, 19.26F, -1});
    fixture.board().BoxAdaptive();
    EXPECT_EQ(fixture.board().Container->Find("wall/wall3")->Position().z, -1)
        << "fitted again at the same width";
}

}  // namespace
}  // namespace plume
