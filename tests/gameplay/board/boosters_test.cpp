/*
 * Plays hint, undo, return and shuffle on a settled level and checks what the row and the board
 * hold afterwards. SendAll fills the row by index into the level's kinds, an action starts through
 * the row or an event, and Run passes the time its flights and merges take. The lengths of the
 * runs matter: a short one such as 0.17 s stops in the middle of a merge, a long one lets
 * everything settle.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "framework/events/key_name.h"
#include "row_fixture.h"

namespace plume {
namespace {

// Compares nodes by address, because the items of a kind share one name. The row holds components,
// so each is followed back to its node.
bool Placed(const Ref<Node>& item) {
    return std::any_of(
        Row::row().AllPlaceGame.begin(), Row::row().AllPlaceGame.end(),
        [&](const Ref<PointCtrl>& placed) { return &placed->GetNode() == item.Get(); });
}

TEST(Hint, APairInTheRowGetsItsThirdAndMerges) {
    Row row;
    row.SendAll({0, 0, 1});
    EXPECT_TRUE(Row::row().Tips());
    row.Run(1);
    // The hint brings the third item of kind 0, that triple merges, and the single item of kind 1
    // is all that stays.
    EXPECT_EQ(Row::RowNames(), row.Expect({1}));
    EXPECT_TRUE(Row::data().TipsGo.empty());
    EXPECT_EQ(Row::row().TipsNumber, 0);
}

TEST(Hint, AnEmptyRowGetsAWholeKindOneAfterAnother) {
    Row row;
    EXPECT_TRUE(Row::row().Tips());
    row.Run(0.05);
    EXPECT_EQ(Row::row().AllPlaceGame.size(), 1U) << "the second left before the first landed";
    row.Run(1.5);
    EXPECT_TRUE(Row::row().AllPlaceGame.empty());
    // Six kinds three times make 18 items; one merged triple leaves 15.
    EXPECT_EQ(Row::Items().size(), 15U);
}

TEST(Hint, SpendsNothingWhenNothingCanFly) {
    Row row;
    // On an empty board.
    row.board().CleanAllItem();
    row.Run(0.1);
    EXPECT_FALSE(Row::row().Tips());
}

TEST(Hint, TakesNoKindThatIsMergingAndNoneDuringAReturn) {
    Row row;
    // Two pairs wait in the row. The third item of kind 0 sets off its merge, so the hint has to
    // pass over that pair and pick kind 1.
    row.SendAll({0, 0, 1, 1}, 0.3);
    ASSERT_TRUE(Row::Send(row.Kind(0)));
    row.Run(0.17);  // landed: the triple of kind 0 merges
    ASSERT_FALSE(Row::row().EliminateItems.empty());
    ASSERT_TRUE(Row::row().Tips());
    EXPECT_EQ(Row::data().TipsGo.front()->Name(), row.Kind(1));
    row.Run(1);
    EXPECT_TRUE(Row::RowNames().empty());

    row.SendAll({2});
    // The flag is set by hand: kind 2 could still be completed, so the refusal comes from the
    // return alone.
    Row::row().isRetracting = true;
    EXPECT_FALSE(Row::row().Tips());
}

TEST(Hint, AnItemThatATapSentMeanwhileEntersTheRowOnce) {
    Row row;
    row.SendAll({0});
    ASSERT_TRUE(Row::row().Tips());
    // The hint's second item is tapped while the first is in the air.
    const Ref<Node> second = Row::data().TipsGo.back();
    // One item of kind 0 is in the row, so the hint queues the other two, and the back of the
    // queue has yet to leave.
    ASSERT_TRUE(Row::row().ItemFly(second));
    row.Run(1);
    EXPECT_TRUE(Row::RowNames().empty()) << "the triple did not merge";
    EXPECT_EQ(Row::Items(row.Kind(0)).size(), 0U);
}

TEST(Undo, TakesTheLastItemBackIntoTheBox) {
    Row row;
    row.SendAll({0, 1});
    const Ref<Node> last = Row::row().AllPlaceGame.back()->GetNode();
    Row::row().RetractOneItem();
    Row::row().RetractOneItem();  // refused while the first runs
    row.Run(2);
    EXPECT_EQ(Row::RowNames(), row.Expect({0}));
    EXPECT_FALSE(last->GetComponent<PointCtrl>()->hadUse);
    EXPECT_LT(std::abs(last->Position().x), 3.2F);
    EXPECT_GT(last->Position().y, 0);
    EXPECT_FALSE(Row::row().isRetracting);
}

TEST(Undo, DuringAMergeFurtherLeftTheItemStillEndsInTheBox) {
    Row row;
    row.SendAll({0, 0, 1});
    ASSERT_TRUE(Row::Send(row.Kind(0)));
    row.Run(0.17);
    ASSERT_FALSE(Row::row().EliminateItems.empty());
    const Ref<Node> undone = Row::row().AllPlaceGame.back()->GetNode();
    Row::row().RetractOneItem();
    row.Run(2);
    EXPECT_TRUE(Row::RowNames().empty());
    EXPECT_FALSE(undone->GetComponent<PointCtrl>()->hadUse);
    // The undone item must end more than one unit beyond the first slot in z, even though the
    // merge was still running when it left.
    EXPECT_GT(undone->Position().z, Row::row().AllFlyPoint[0]->Position().z + 1)
        << "dragged back to the row";
}

// A restart in mid-undo has to clear both flags, or the next Send would be refused. The second
// half repeats this with a return of the whole row.
TEST(Undo, ARestartDuringAnUndoOrAReturnLeavesTapsWorking) {
    Row row;
    row.SendAll({0, 1});
    Row::row().RetractOneItem();
    row.board().SpwanItem();
    row.Run(3);
    EXPECT_FALSE(Row::row().isRetracting);
    EXPECT_FALSE(Row::row().isRetractLock);
    EXPECT_TRUE(Row::Send(Row::Free().front()->Name()));

    row.Run(0.5);
    Row::row().RetractAllItem();
    row.board().SpwanItem();
    row.Run(3);
    EXPECT_TRUE(Row::Send(Row::Free().front()->Name()));
}

TEST(ReturnAll, EmptiesAFullRowAndRestartsTheClock) {
    // Seven kinds give seven different items, so the row fills up without a merge.
    Row row(7);
    row.SendAll({0, 1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(Row::row().isGameOver);
    Row::data().isStopTime = true;
    Row::row().isRetracting = true;
    Row::row().RetractItem();
    // Allows 0.15 s for each of the seven items and 0.3 s more, 1.35 s in all.
    row.Run(7 * 0.15 + 0.3);
    EXPECT_TRUE(Row::RowNames().empty());
    EXPECT_FALSE(Row::row().isGameOver);
    EXPECT_FALSE(Row::data().isStopTime);
    for (const Ref<Node>& item : Row::Items()) EXPECT_FALSE(Placed(item));
}

TEST(Shuffle, ThrowsEveryFreeItemUpAndLeavesTheRowAlone) {
    Row row;
    row.SendAll({0});
    EventDispatcher::Dispatch(KeyName::OutOfOrderFeatures);
    for (const Ref<Node>& item : Row::Items()) {
        // The speed is read straight after the event, with no frame between, so gravity has not
        // slowed the throw yet.
        const float lift = item->GetComponent<RigidBody>()->Velocity().y;
        if (item->GetComponent<PointCtrl>()->hadUse) {
            EXPECT_LT(lift, 1) << "an item in the row was thrown";
        } else {
            EXPECT_GE(lift, 9.9F);
        }
    }
}

}  // namespace
}  // namespace plume
