/*
 * Sends items into the slot row through the Row fixture and checks their order, the merging of
 * triples, and how a game is won or lost. Each test builds its own Row, names items by kind
 * number, lets Run pass game time where something still has to move, and then reads the lists that
 * Row::row() exposes. The win tests also read the player data from Row::data().
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "framework/events/key_name.h"
#include "row_fixture.h"

namespace plume {
namespace {

TEST(SlotRow, ANewItemGoesRightAfterItsKindAndTheRestShift) {
    Row row;
    row.SendAll({0, 1, 2});
    // The row stands as 0, 1, 2, so the second 0 goes to index 1 and the 1 and 2 move on to
    // indexes 2 and 3.
    row.SendAll({0});
    EXPECT_EQ(Row::RowNames(), row.Expect({0, 0, 1, 2}));
    // Item i is compared with slot i, so an item that changed its index without moving on screen
    // fails here.
    for (std::size_t i = 0; i < Row::row().AllPlaceGame.size(); ++i) {
        const Vec3 at = Row::row().AllPlaceGame[i]->GetNode().Position();
        const Vec3 slot = Row::row().AllFlyPoint[i]->Position();
        EXPECT_NEAR(at.x, slot.x, 0.01) << "item " << i << " is not in its slot";
    }
    EXPECT_EQ(Row::row().AllGameOnPlace.size(), 4U);
}

TEST(SlotRow, ThreeAlikeMergeReportTheirPointAndTheRestSlidesLeft) {
    Row row;
    int reports = 0;
    struct Listener final : Object {};
    Listener owner;
    // An empty Object is enough as the owner that the callback is registered under.
    EventDispatcher::AddMessageListener(KeyName::AddStart,
                                        {&owner, [&reports](const Notification&) { ++reports; }});
    // The last 0 goes in before the 1, which makes 0, 0, 0, 1; once the triple is gone, the 1 has
    // to come from index 3 down to index 0.
    row.SendAll({0, 0, 1, 0});
    row.Run(0.6);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Row::RowNames(), row.Expect({1}));
    EXPECT_NEAR(Row::row().AllPlaceGame[0]->GetNode().Position().x,
                Row::row().AllFlyPoint[0]->Position().x, 0.01);
    EXPECT_EQ(Row::Items(row.Kind(0)).size(), 0U);
    EXPECT_FALSE(Row::row().isFlying);
}

TEST(SlotRow, SevenWithoutATripleOpenTheBannerAndAnEighthDoesNotFly) {
    Row row(7);
    row.SendAll({0, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(row.banner().titles, std::vector<int>{0});
    EXPECT_TRUE(Row::row().isGameOver);
    // One item of kind 0 is already in the row, so this one could not complete a triple. A refused
    // item must stay as it was: not marked as used, at full scale and with no flight begun.
    const Ref<Node> eighth = Row::Free(row.Kind(0)).front();
    EXPECT_FALSE(Row::row().ItemFly(eighth));
    EXPECT_FALSE(eighth->GetComponent<PointCtrl>()->hadUse);
    EXPECT_NEAR(eighth->LocalScale().x, 1, 1e-5);
    EXPECT_FALSE(Row::row().isFlying);
}

TEST(SlotRow, TheLastTripleWinsOnceAndStopsTheClock) {
    Row row(2);
    row.SendAll({0, 0, 0, 1, 1, 1});
    row.Run(1);
    EXPECT_TRUE(Row::data().gameSuccese);
    EXPECT_EQ(Row::data().GameLevel(), 3);
    EXPECT_EQ(row.screen().clockStops, 1);
    // Checks again by hand after the win; a win counted a second time would show in the level.
    Row::row().CheckGameIsOver();
    EXPECT_EQ(Row::data().GameLevel(), 3) << "won twice";
}

TEST(SlotRow, AResyncCountsOnlyLandedLivingItemsOnce) {
    Row row(7);
    row.SendAll({0, 1, 2, 3, 4, 5});
    ASSERT_TRUE(Row::Send(row.Kind(6)));
    // The seventh is still flying when the eighth finds no slot.
    EXPECT_FALSE(Row::Send(row.Kind(0)));
    row.Run(0.5);
    // Sorts a copy, so the row's own order stays untouched. Sorting by address puts equal pointers
    // side by side, the only place where adjacent_find sees them.
    std::vector<Ref<PointCtrl>> landed = Row::row().AllGameOnPlace;
    std::sort(landed.begin(), landed.end(),
              [](const Ref<PointCtrl>& a, const Ref<PointCtrl>& b) { return a.Get() < b.Get(); });
    EXPECT_EQ(std::adjacent_find(landed.begin(), landed.end()), landed.end()) << "an item twice";
    EXPECT_EQ(Row::row().AllGameOnPlace.size(), 7U);
}

TEST(SlotRow, AKindThatFallsOutLeavesTheRowConsistent) {
    Row row(2);
    row.SendAll({0, 1});
    const Ref<Node> faller = Row::Free(row.Kind(0)).front();
    faller->GetComponent<RigidBody>()->SetFrozen(Freeze::None);
    // The item that falls is not one of the two in the row, yet the item of its kind in slot 0
    // must go too, and the 1 then moves up into that slot.
    faller->SetPosition({0, -1500, 0});
    row.Run(0.5);
    EXPECT_EQ(Row::Items(row.Kind(0)).size(), 0U) << "its kind stayed";
    EXPECT_EQ(Row::RowNames(), row.Expect({1}));
    EXPECT_NEAR(Row::row().AllPlaceGame[0]->GetNode().Position().x,
                Row::row().AllFlyPoint[0]->Position().x, 0.01);
    EXPECT_EQ(Row::row().AllGameOnPlace.size(), 1U);
}

TEST(SlotRow, AFallThatEmptiesTheBoardWithNoStarInFlightStartsTheBonusOnce) {
    // With a single kind, losing it empties the board. No triple was merged, so there is no star
    // whose landing could start the bonus.
    Row row(1);
    int bonuses = 0;
    struct Listener final : Object {};
    Listener owner;
    EventDispatcher::AddMessageListener(KeyName::GetTimeLaveRewart,
                                        {&owner, [&bonuses](const Notification&) { ++bonuses; }});
    const Ref<Node> faller = Row::Free(row.Kind(0)).front();
    faller->SetPosition({0, -1500, 0});
    row.Run(2);
    Row::row().CheckGameIsOver();
    EXPECT_TRUE(Row::data().gameSuccese);
    EXPECT_EQ(bonuses, 1);
}

}  // namespace
}  // namespace plume
