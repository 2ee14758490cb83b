// The face of a booster button: lock, count, add badge, and the day's free shuffle, as the counts
// change and the days go by.

#include "gameplay/board/booster_button_view.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/render/sprite_atlas.h"
#include "engine/storage/preferences.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "ui/ui_world.h"
#include "gameplay/board/board_components.h"
#include "gameplay/player/player_data.h"

namespace plume {
namespace {

using std::chrono::hours;

/// A booster button as the level's template has it, of a kind given.
std::string ButtonTemplate(std::string_view kind) {
    // The kind is spliced between two raw strings, so "UnlockRevoke" ends up as the value of
    // toolType. The child names are the ones ButtonWorld::Open looks up, so a name changed here
    // must change there too. Add and Free carry no components, because the tests read only whether
    // they are active.
    return std::string(R"({ "layer": 5, "components": { "Canvas": {}, "CanvasScaler": {} },
        "children": [ { "name": "Button", "size": [120, 120],
            "components": { "TouchDownItem": { "toolType": ")") +
           std::string(kind) + R"(" } },
            "children": [
                { "name": "icon", "size": [90, 90], "components": { "Image": {} } },
                { "name": "Text", "size": [80, 40], "components": { "Label": {} } },
                { "name": "Add", "size": [40, 40] },
                { "name": "Free", "size": [40, 40] }
            ] } ] })";
}

class ButtonWorld : public UiWorld {
public:
    // The registration comes before any Open, so that the TouchDownItem named in the template is
    // known when the template is instantiated.
    ButtonWorld() { RegisterBoardComponents(ComponentRegistry::Instance()); }

    /// Opens the button, as opening the level does, and lets it start.
    void Open(std::string_view kind) {
        // A second Open in the same world replaces the button and points the refs below at the new
        // one. Counts and preferences live outside the button, so they carry over from one Open to
        // the next; the tests that span several days rely on this.
        if (m_root) m_root->Destroy();
        Template("Test/BoosterButton", ButtonTemplate(kind));
        m_root = Instantiate("Test/BoosterButton");
        Frame();
        Ref<Node> button = m_root->Require("Button");
        view = button->GetComponent<TouchDownItem>();
        icon = button->Require<SpriteImage>("icon");
        text = button->Require<Label>("Text");
        addBadge = button->Require("Add");
        freeBadge = button->Require("Free");
    }

    // An image without a sprite answers "none", so a missing icon fails a comparison instead of
    // dereferencing null.
    std::string Sprite() const { return icon->GetSprite() ? icon->GetSprite()->name : "none"; }

    Ref<TouchDownItem> view;
    Ref<SpriteImage> icon;
    Ref<Label> text;
    Ref<Node> addBadge;
    Ref<Node> freeBadge;

private:
    Ref<Node> m_root;
};

PlayerDataManger& Data() {
    return PlayerDataManger::Instance();
}

TEST(BoosterButtonView, ShowsTheLockOrTheCountOfTheBooster) {
    struct Case {
        const char* kind;
        std::string_view lockKey;
        int unlocked;
        int count;
        const char* sprite;
        const char* text;
        bool addShown;
    };
    // A lock wins over the count: the first case holds 2 but shows "Lv3", and the fourth holds 0
    // yet shows no add badge. Once unlocked, a count of 0 gives an empty text with the add badge,
    // and 4 gives "x4" without it. A stored -1 counts as locked, just as 0 does.
    const Case cases[] = {
        {"UnlockTips", KeyName::TipsBtnLock, 0, 2, "icon_lock", "Lv3", false},
        {"UnlockRevoke", KeyName::RetractBtnLock, 1, 0, "icon_return", "", true},
        {"UnlockRevoke", KeyName::RetractBtnLock, 1, 4, "icon_return", "x4", false},
        {"UnlockFreeze", KeyName::FreezeBtnLock, 0, 0, "icon_lock", "Lv10", false},
        {"UnlockFreeze", KeyName::FreezeBtnLock, 1, 1, "icon_freeze", "x1", false},
        {"UnlockOutOfOrder", KeyName::OutOfOrderBtnLock, -1, 0, "icon_lock", "Lv15", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.text);
        ButtonWorld world;
        // Lock and counts are stored before Open, so that the button finds them as it starts. All
        // four counts get the same number, which spares the table from saying which count belongs
        // to which kind.
        Prefs::SetInt(c.lockKey, c.unlocked);
        Data().TipsNumber(c.count);
        Data().RevokeNumber(c.count);
        Data().FreezeNumber(c.count);
        Data().OutOfOrderNumber(c.count);
        world.Open(c.kind);
        EXPECT_EQ(world.Sprite(), c.sprite);
        EXPECT_EQ(world.text->Text(), c.text);
        EXPECT_EQ(world.addBadge->IsActiveSelf(), c.addShown);
    }
}

TEST(BoosterButtonView, FollowsTheCountOfItsOwnKindOnly) {
    ButtonWorld world;
    Prefs::SetInt(KeyName::RetractBtnLock, 1);
    Data().RevokeNumber(2);
    world.Open("UnlockRevoke");
    int undoChecks = 0;
    // The lambda writes to a local by reference, so the listener has to be removed before the test
    // returns. Keeping it in a constant lets the removal pass the very listener that was added.
    const EventDispatcher::Listener onCheck{kNoOwner, [&] { ++undoChecks; }};
    EventDispatcher::AddMessageListener(KeyName::IsCanRetract, onCheck);

    // The count of another kind changes: the text must stay at "x2" and no undo check may go out.
    Data().TipsNumber(7);
    EXPECT_EQ(world.text->Text(), "x2");
    EXPECT_EQ(undoChecks, 0);
    Data().RevokeNumber(0);
    EXPECT_EQ(world.text->Text(), "");
    EXPECT_TRUE(world.addBadge->IsActiveSelf());
    EXPECT_EQ(undoChecks, 1) << "the undo's cover is brought up to date";

    // The button is destroyed and a frame passes before the count changes again. No expectation
    // follows, since the point is that the change goes through with the view gone.
    world.view->GetNode().Destroy();
    world.Frame();
    Data().RevokeNumber(3);  // a view that has gone hears nothing
    EventDispatcher::RemoveMessageListener(KeyName::IsCanRetract, onCheck);
}

// The steps form one chain: each Open meets the day and the grant that the step before left
// behind, so their order matters. Time moves on in large steps through Sleep.
TEST(BoosterButtonView, GrantsOneFreeShuffleADayToAPlayerWhoHoldsNone) {
    ButtonWorld world;
    Prefs::SetInt(KeyName::OutOfOrderBtnLock, 1);
    Data().OutOfOrderNumber(0);
    world.Open("UnlockOutOfOrder");
    EXPECT_TRUE(TouchDownItem::IsOutOfFree());
    EXPECT_TRUE(world.freeBadge->IsActiveSelf());
    EXPECT_FALSE(world.addBadge->IsActiveSelf());
    EXPECT_EQ(world.text->Text(), "");

    // The player takes it; the same day gives no second one.
    TouchDownItem::SetOutOfNoFree();
    // With the free shuffle taken and none held, the add badge takes the place of the free one.
    world.Open("UnlockOutOfOrder");
    EXPECT_FALSE(world.freeBadge->IsActiveSelf());
    EXPECT_TRUE(world.addBadge->IsActiveSelf());

    // The same day of the year a year later counts as the same day.
    world.Sleep(hours(24 * 365));
    // Only the day of the year tells days apart here, so 365 days on there is still no new grant.
    world.Open("UnlockOutOfOrder");
    EXPECT_FALSE(TouchDownItem::IsOutOfFree());

    // One more day changes the day of the year. The count is still 0 from the start of the test,
    // which a new grant needs.
    world.Sleep(hours(24));
    world.Open("UnlockOutOfOrder");
    EXPECT_TRUE(TouchDownItem::IsOutOfFree()) << "the next day";

    // Untaken, it waits across the days even once shuffles are bought.
    Data().OutOfOrderNumber(2);
    world.Sleep(hours(48));
    // Holding 2 shuffles would bar a new grant, but it does not withdraw one that is already
    // waiting.
    world.Open("UnlockOutOfOrder");
    EXPECT_TRUE(world.freeBadge->IsActiveSelf());
}

TEST(BoosterButtonView, GivesNoFreeShuffleToAPlayerWhoHoldsSome) {
    ButtonWorld world;
    Prefs::SetInt(KeyName::OutOfOrderBtnLock, 1);
    Data().OutOfOrderNumber(2);
    world.Open("UnlockOutOfOrder");
    // The player holds 2 on a day with no earlier grant, so the count alone is the reason for the
    // refusal.
    EXPECT_FALSE(TouchDownItem::IsOutOfFree());
    EXPECT_FALSE(world.freeBadge->IsActiveSelf());
    EXPECT_EQ(world.text->Text(), "x2");

    // Nor to one who has not unlocked it yet, though the day's check is spent.
    Prefs::SetInt(KeyName::OutOfOrderBtnLock, 0);
    // The count drops to 0 and a day passes, which leaves the lock as the only thing that can stop
    // a grant.
    Data().OutOfOrderNumber(0);
    world.Sleep(hours(24));
    world.Open("UnlockOutOfOrder");
    EXPECT_FALSE(TouchDownItem::IsOutOfFree());
    EXPECT_EQ(world.Sprite(), "icon_lock");
}

}  // namespace
}  // namespace plume
