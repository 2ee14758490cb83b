// The in-level screen over the form manager, with the real templates: its clock and time up, the
// loss banner, the combo and its stars, the booster buttons, the freeze, and the unlock of a
// booster with its starter stock.

#include "screens/level/in_level_screen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/sprite_image.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/core/game_flags.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "framework/events/notification.h"
#include "framework/timers/timer_manager.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/ui_widget_components.h"
#include "ui/ui_world.h"
#include "gameplay/board/board_components.h"
#include "gameplay/board/booster_button_view.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/loss_banner.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/main_component.h"
#include "gameplay/player/owed_rewards.h"
#include "gameplay/player/player_data.h"
#include "screens/level/unlock_popup.h"
#include "screens/screen_components.h"

namespace plume {
namespace {

/// Runs the timers once a frame, as the framework's update does.
class TimerDriver final : public Component {
protected:
    void Tick() override { CTimerManager::Instance()->Update(); }
};

/// A booster purchase popup that only records what it was asked to offer.
class FakePurchase final : public BaseUIForm, public BoosterPurchase {
public:
    void Show(int type, Action callbacke) override {
        offered.push_back(type);
        onClose = std::move(callbacke);
    }
    // Static, so that a test can read the offers without finding the form; each new world clears
    // the list.
    static inline std::vector<int> offered;
    // Kept but not called, so whatever waits for the popup to close does not go on.
    Action onClose;
};

// A form with a canvas and nothing on it, enough for IsOpen to find when a test cares only that
// the screen was opened.
constexpr const char* kPlainForm = R"({
    "layer": 5, "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": {} } })";

/// The in-level screen open over no board: no slot row, so no win check, unless a test makes one.
class LevelWorld : public UiWorld {
public:
    LevelWorld() {
        // These flags are static and outlive a test, so each world sets them afresh.
        GameFlags::VantorBuild = true;
        GameFlags::isDebug = false;
        // The form templates name their components, so the registry has to know them before the
        // first form opens.
        RegisterUiWidgetComponents(ComponentRegistry::Instance());
        RegisterScreenComponents(ComponentRegistry::Instance());
        RegisterBoardComponents(ComponentRegistry::Instance());
        ComponentRegistry::Instance().Add<FakePurchase>("FakePurchase");
        // TimerDriver uses the instance in each frame without a check, so the timers must exist
        // before a frame runs.
        CTimerManager::CreateInstance();
        Node::Create("Timers")->AddComponent<TimerDriver>();
        Node::Create("Main")->AddComponent<Main>();
        for (const char* path : {"UIForm/Canvas_TimeUp", "UIForm/Canvas_OutOfBox",
                                 "UIForm/Canvas_GameReward", "UIForm/Canvas_Puse"}) {
            Template(path, kPlainForm);
        }
        // This form also carries the FakePurchase, so that the booster buttons find a
        // BoosterPurchase on it.
        Template("UIForm/Canvas_ItemBuy", R"({ "layer": 5, "components": { "Canvas": {},
            "CanvasScaler": {}, "CUIForm": {}, "FakePurchase": {} } })");
        FakePurchase::offered.clear();
        // Notes the address of each source as it starts, which Played later compares with the
        // source of a tone.
        Audio::Instance().started.Add(
            {kNoOwner, [this](const AudioSource& source) { sounds.push_back(&source); }});
        // The player data is shared by all tests. A flag left set would change the next one:
        // hadUIOpen keeps the banner away, isStopTime holds the clock, and gameSuccese marks the
        // level as won.
        PlayerDataManger& data = PlayerDataManger::Instance();
        data.hadUIOpen = false;
        data.isStopTime = false;
        data.gameSuccese = false;
        data.GameLevel(2);
    }
    ~LevelWorld() { CTimerManager::DestroyInstance(); }

    // Opens the screen and runs one frame, so that a test acts on a screen that has started. The
    // check is an EXPECT, because gtest's fatal assertions cannot stand in a function that returns
    // a value.
    TouchUIForm& Open() {
        Forms().OpenForm(UIFormName::Canvas_Touch, false, true, false);
        TouchUIForm* screen = Forms().GetForm<TouchUIForm>(UIFormName::Canvas_Touch);
        EXPECT_NE(screen, nullptr);
        Frame();
        return *screen;
    }
    // Counts 60 frames to the second. The added half rounds to the nearest frame, so a product
    // that falls just under a whole number does not lose one: 2.8 s is 168 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    /// Runs frames until the clock has counted `second` seconds: a counted second lasts a
    /// little more than a second, as the timers drop the part of a millisecond of each frame.
    void UntilCounted(const TouchUIForm& screen, int second) {
        // The limit of 12000 frames, 200 s, ends the loop if the clock stands still, so that a
        // test fails instead of hanging.
        for (int frame = 0; screen.hadGoTime < second && frame < 200 * 60; ++frame) Frame();
    }
    bool IsOpen(std::string_view path) const { return Forms().GetForm(path) != nullptr; }
    /// The sounds of the tone that started since the last look, with this frame's.
    int Played(AudioTones tone) {
        // The look itself takes a frame, so each call also moves the clock and the timers on.
        Frame();
        const AudioSource* wanted = AudioManager::Instance().SourceOf(tone).Get();
        int count = 0;
        for (const AudioSource* sound : sounds) count += sound == wanted ? 1 : 0;
        // Forgets the sounds of all tones, not just the wanted one, so a test that cares about two
        // tones cannot ask for them one after the other.
        sounds.clear();
        return count;
    }

    std::vector<const AudioSource*> sounds;
};

/// A slot row and a board whose only item is a triple that is merging, as in the last moments
/// of a level.
void LastTripleMerging(Ref<Node>& item) {
    // Init comes first, as the row it leaves in the player data is used below.
    GamePlayCtrl& board = GamePlayCtrl::Intance();
    board.Init();
    board.SpwanPoint = Node::Create("SpwanPoint");
    item = Node::Create("Item_7", board.SpwanPoint);
    // The item counts as merging because its node name is in this list. The caller gets the node
    // back and destroys it to end the merge.
    PlayerDataManger::Instance().PlatformCtrl->EliminateItems = {"Item_7"};
}

/// A board with one item that is not merging, so that the win check finds the level going on.
void BoardWithAnItem() {
    // Nothing is put in EliminateItems here, which is the one difference that matters from
    // LastTripleMerging.
    GamePlayCtrl& board = GamePlayCtrl::Intance();
    board.Init();
    board.SpwanPoint = Node::Create("SpwanPoint");
    Node::Create("Item_1", board.SpwanPoint);
}

// One default event serves for all taps, as the tests call the button handlers directly and send
// nothing through the canvas.
PointerEventData kTap;

TEST(InLevelClock, CountsDownWarnsInTheLastSecondsAndRaisesTheBannerAtTimeUp) {
    LevelWorld world;
    TouchUIForm& screen = world.Open();
    EventDispatcher::Dispatch(KeyName::GetAddTime, 120);
    world.Frame();
    // The result is dropped: the call clears the sounds of the opening, so that the loop below
    // hears only the clock.
    world.Played(AudioTones::time_downcount);

    world.UntilCounted(screen, 1);
    EXPECT_EQ(screen.TimeText->Text(), "01:59");
    std::vector<int> warnedAt;
    // Stops at 119, one second before time up, so that the last second can be checked by itself.
    for (int second = 2; second <= 119; ++second) {
        world.UntilCounted(screen, second);
        if (world.Played(AudioTones::time_downcount) > 0) warnedAt.push_back(screen.hadGoTime);
    }
    EXPECT_EQ(screen.TimeText->Text(), "00:01");
    // The warning sounds with 5, 4, 3, 2 and 1 seconds left: 120 - 115 = 5 is the first.
    EXPECT_EQ(warnedAt, (std::vector<int>{115, 116, 117, 118, 119}));
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_Banners));

    world.UntilCounted(screen, 120);
    // One more frame lets the banner open after the clock has counted its last second.
    world.Frame();
    EXPECT_EQ(screen.TimeText->Text(), "00:00");
    EXPECT_EQ(screen.TimePross->FillAmount(), 0);
    EXPECT_EQ(world.Played(AudioTones::time_downcount), 0) << "no warning at time up";
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_Banners));
    EXPECT_TRUE(PlayerDataManger::Instance().hadUIOpen);
    // The banner gives way 2.6 s after time up, and 2.8 s leaves a margin for the frames already
    // run.
    world.Seconds(2.8);
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_Banners));
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_TimeUp)) << "2.6 s after time ran out";

    // The time-up continue: a full bar at once, the label a second later.
    EventDispatcher::Dispatch(KeyName::GetAddTime, 120);
    world.Frame();
    EXPECT_EQ(screen.TimePross->FillAmount(), 1);
    EXPECT_EQ(screen.TimeText->Text(), "00:00");
    world.UntilCounted(screen, 1);
    EXPECT_EQ(screen.TimeText->Text(), "01:59");
}

TEST(InLevelClock, StandsStillWhileHeldAndOpensNothingWhileALossScreenIsUp) {
    LevelWorld world;
    TouchUIForm& screen = world.Open();
    EventDispatcher::Dispatch(KeyName::GetAddTime, 3);
    // With isStopTime set the clock does not count at all, so five seconds go by on a level of
    // three.
    PlayerDataManger::Instance().isStopTime = true;
    world.Seconds(5);
    EXPECT_EQ(screen.hadGoTime, 0);

    PlayerDataManger::Instance().isStopTime = false;
    // Unlike isStopTime, hadUIOpen lets the clock run down and only keeps the banner from opening.
    PlayerDataManger::Instance().hadUIOpen = true;
    world.UntilCounted(screen, 3);
    EXPECT_EQ(screen.TimeText->Text(), "00:00");
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_Banners));
    PlayerDataManger::Instance().hadUIOpen = false;
    // Counting goes on past the end of the level's time, to 4 on a clock of 3, and each further
    // second tries the banner again.
    world.UntilCounted(screen, 4);
    world.Frame();
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_Banners)) << "tried again at the next second";
}

TEST(InLevelClock, ALevelWonAsTheTimeRunsOutRaisesNoBanner) {
    LevelWorld world;
    TouchUIForm& screen = world.Open();
    Ref<Node> lastTriple;
    LastTripleMerging(lastTriple);
    EventDispatcher::Dispatch(KeyName::GetAddTime, 2);
    world.UntilCounted(screen, 2);
    EXPECT_EQ(screen.TimeText->Text(), "00:00");
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_Banners)) << "the last triple is merging";

    // With the item gone the board is empty, and a little over a second is enough for the win
    // check to see it.
    lastTriple->Destroy();
    world.Seconds(1.05);
    EXPECT_TRUE(PlayerDataManger::Instance().gameSuccese);
    // Well past the 2.6 s in which a banner would have led to the time-up screen.
    world.Seconds(5);
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_Banners));
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_TimeUp));
    EXPECT_FALSE(PlayerDataManger::Instance().hadUIOpen);
}

TEST(InLevelClock, TimeText) {
    // Time below zero reads as zero. Minutes are not carried into hours, so 6000 s is 100:00, and
    // the text grows by a digit.
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{{-5, "00:00"},
                                                                                {0, "00:00"},
                                                                                {59, "00:59"},
                                                                                {65, "01:05"},
                                                                                {600, "10:00"},
                                                                                {6000, "100:00"}}) {
        EXPECT_EQ(TouchUIForm::GetMMSSString(seconds), text) << seconds;
    }
}

TEST(InLevelScoring, ComboWindowShrinksToItsFloor) {
    // The window falls with each triple until the 17th and then stays: 16 gives 3.1797, while 17
    // and 40 give the same 3.0413625.
    for (const auto& [count, seconds] : std::vector<std::pair<int, float>>{{1, 10},
                                                                           {2, 8.7489F},
                                                                           {3, 7.7760F},
                                                                           {5, 6.3613F},
                                                                           {10, 4.3725F},
                                                                           {16, 3.1797F},
                                                                           {17, 3.0413625F},
                                                                           {40, 3.0413625F}}) {
        // The expected values are mostly rounded to four decimals, hence the tolerance.
        EXPECT_NEAR(TouchUIForm::ComboWindow(count), seconds, 1e-4) << count;
    }
    // These two take the place of the random draw and return its ends. The upper bound is
    // exclusive, so the highest value drawn is end - 1.
    const auto lowest = [](int min, int /*end*/) { return min; };
    const auto highest = [](int /*min*/, int end) { return end - 1; };
    // Both sides of each limit are tried: above 120 s left the bonus is 10 to 20 stars, from 61 to
    // 120 it is 5 to 10, and at 60 or less 1 to 5.
    for (const auto& [left, low, high] : std::vector<std::array<int, 3>>{
             {121, 10, 20}, {120, 5, 10}, {61, 5, 10}, {60, 1, 5}, {0, 1, 5}}) {
        EXPECT_EQ(TouchUIForm::BonusStars(left, lowest), low) << left;
        EXPECT_EQ(TouchUIForm::BonusStars(left, highest), high) << left;
    }
}

TEST(InLevelScoring, QuickTriplesAreWorthMoreStarsThatCountWhenTheyLand) {
    LevelWorld world;
    TouchUIForm& screen = world.Open();
    PlayerDataManger& data = PlayerDataManger::Instance();
    data.LeveGetStar = 0;
    data.levelItemNum = 30;
    const Vec3 triple{360, 400, 0};
    EventDispatcher::Dispatch(KeyName::AddStart, triple);
    world.Seconds(5);
    // The first triple is worth one star, which has landed by now.
    EXPECT_EQ(data.LeveGetStar, 1);
    EventDispatcher::Dispatch(KeyName::AddStart, triple);
    EXPECT_EQ(screen.comboCount, 2) << "5 s is inside the first window";
    world.Seconds(9);
    // The second triple, at a combo of two, adds two stars: 1 + 2 = 3.
    EXPECT_EQ(data.LeveGetStar, 3);
    // The window for a combo of two is 8.7489 s, so 9 s is just too long.
    EXPECT_FALSE(screen.isComboing) << "9 s is past the second window";
    EventDispatcher::Dispatch(KeyName::AddStart, triple);
    EXPECT_EQ(screen.comboCount, 1);
    world.Seconds(2);
    // The combo began again at one, so this triple adds a single star: 3 + 1 = 4.
    EXPECT_EQ(data.LeveGetStar, 4);
    EXPECT_EQ(screen.StarText->Text(), "4");

    // A restart ends the combo, and the stars of the level that is left count nowhere.
    EventDispatcher::Dispatch(KeyName::AddStart, triple);
    // Setting the clock is what a restart does first, and that alone ends the combo. The stars in
    // flight need EndStarFlights, or they would land in the new level's count.
    EventDispatcher::Dispatch(KeyName::GetAddTime, 100);
    EXPECT_FALSE(screen.isComboing);
    screen.EndStarFlights();
    data.LeveGetStar = 0;
    // Longer than the 2 s in which the stars above had landed, so a flight that was still going
    // would show.
    world.Seconds(3);
    EXPECT_EQ(data.LeveGetStar, 0);
}

TEST(InLevelScoring, ARestartEndsAnEarlyTimeBonus) {
    LevelWorld world;
    TouchUIForm& screen = world.Open();
    PlayerDataManger& data = PlayerDataManger::Instance();
    data.LeveGetStar = 7;
    EventDispatcher::Dispatch(KeyName::GetTimeLaveRewart);
    // The buttons are held off while the bonus runs, and have to be free again once it ends or is
    // cut short.
    EXPECT_TRUE(screen.btnNotCanOn);
    world.Seconds(1);
    // One second in, the bonus has not yet opened its popup, so ending it here must cancel both
    // the stars and the popup.
    screen.EndStarFlights();
    world.Seconds(4);
    EXPECT_EQ(data.LeveGetStar, 7) << "no bonus counted";
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_GameReward));
    EXPECT_FALSE(screen.btnNotCanOn);

    // Left alone, the bonus counts and opens the star reward popup 2.75 s after it starts.
    EventDispatcher::Dispatch(KeyName::GetTimeLaveRewart);
    world.Seconds(2.6);
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_GameReward));
    // The two waits lie on either side of the 2.75 s: 2.6 s is too early, and 2.6 + 0.3 = 2.9 s is
    // past it.
    world.Seconds(0.3);
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_GameReward));
    // The bonus is a random draw whose lowest value is 1, so only the lower bound can be checked.
    EXPECT_GE(data.LeveGetStar, 7 + 1);
}

TEST(InLevelBoosters, LockedEmptyAndStockedButtons) {
    LevelWorld world;
    TouchUIForm& screen = world.Open();
    PlayerDataManger& data = PlayerDataManger::Instance();
    // With an argument these members set the stock, and without one they read it.
    data.FreezeNumber(2);
    Prefs::SetInt(KeyName::FreezeBtnLock, 0);
    // A locked button still clicks, but it neither starts the freeze nor spends from the stock.
    screen.FreezeBtnOnClick(kTap);
    EXPECT_EQ(world.Played(AudioTones::button_click), 1);
    EXPECT_FALSE(screen.isFreezing) << "locked";
    EXPECT_EQ(data.FreezeNumber(), 2);

    Prefs::SetInt(KeyName::FreezeBtnLock, 1);
    Prefs::SetInt(KeyName::RetractBtnLock, 1);
    data.RevokeNumber(0);
    screen.RetractBtnOnclicke(kTap);
    world.Frame();
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_ItemBuy)) << "none left: the purchase popup";
    // The undo asks the popup for type 2, where the shuffle further down asks for type 4.
    EXPECT_EQ(FakePurchase::offered, std::vector<int>{2});

    // A stocked freeze holds the clock for 30 s, and only one runs at a time.
    EventDispatcher::Dispatch(KeyName::GetAddTime, 100);
    screen.FreezeBtnOnClick(kTap);
    EXPECT_TRUE(screen.isFreezing);
    EXPECT_EQ(data.FreezeNumber(), 1);
    // A tap during a running freeze must not cost a second one, so the stock stays at 1.
    screen.FreezeBtnOnClick(kTap);
    EXPECT_EQ(data.FreezeNumber(), 1);
    world.Seconds(29);
    EXPECT_EQ(screen.hadGoTime, 0);
    // 29 + 2.1 = 31.1 s since the tap, so the 30 s are over and the clock has had time to count a
    // second.
    world.Seconds(2.1);
    EXPECT_FALSE(screen.isFreezing);
    EXPECT_GE(screen.hadGoTime, 1);
    // Spends the last one, so that a freeze is running when the clock is set again.
    screen.FreezeBtnOnClick(kTap);
    EventDispatcher::Dispatch(KeyName::GetAddTime, 100);
    EXPECT_FALSE(screen.isFreezing) << "a restart ends the freeze";
}

TEST(InLevelBoosters, TheHintTakesTheClickLockEvenWhileLocked) {
    LevelWorld world;
    TouchUIForm& screen = world.Open();
    BoardWithAnItem();
    Prefs::SetInt(KeyName::TipsBtnLock, 0);
    PlayerDataManger::Instance().TipsNumber(1);
    screen.TipsBtnOnclicke(kTap);
    EXPECT_EQ(world.Played(AudioTones::button_click), 1);
    // The lock is taken by any accepted tap, even one on a locked button, so the second tap makes
    // no sound.
    screen.TipsBtnOnclicke(kTap);
    EXPECT_EQ(world.Played(AudioTones::button_click), 0) << "within the second: refused";
    world.Seconds(1.1);
    screen.TipsBtnOnclicke(kTap);
    EXPECT_EQ(world.Played(AudioTones::button_click), 1);
    // Three taps later the hint is still there, as a locked button spends nothing.
    EXPECT_EQ(PlayerDataManger::Instance().TipsNumber(), 1);
}

TEST(InLevelBoosters, TheDaysFreeShuffleGoesBeforeTheStock) {
    LevelWorld world;
    TouchUIForm& screen = world.Open();
    PlayerDataManger& data = PlayerDataManger::Instance();
    Prefs::SetInt(KeyName::OutOfOrderBtnLock, 1);
    data.OutOfOrderNumber(1);
    // One means that the day's free shuffle is still to be had; the first tap uses it up.
    Prefs::SetInt("is_random_free", 1);
    int shuffles = 0;
    // The test counts the message that asks for a shuffle, so it needs no board with items to mix.
    EventDispatcher::AddMessageListener(
        KeyName::OutOfOrderFeatures, {kNoOwner, [&shuffles](const Notification&) { ++shuffles; }});

    screen.OutOfOrderBtnOnclicke(kTap);
    EXPECT_EQ(shuffles, 1);
    EXPECT_EQ(data.OutOfOrderNumber(), 1) << "the free one was spent";
    EXPECT_FALSE(TouchDownItem::IsOutOfFree());
    screen.OutOfOrderBtnOnclicke(kTap);
    EXPECT_EQ(shuffles, 1) << "cooling down";

    // Past the cooldown. The free one is gone, so this tap takes the single shuffle in stock.
    world.Seconds(2.1);
    screen.OutOfOrderBtnOnclicke(kTap);
    EXPECT_EQ(shuffles, 2);
    EXPECT_EQ(data.OutOfOrderNumber(), 0);

    // The cooldown has to be over here as well, or the tap would be refused before it could lead
    // to the popup.
    world.Seconds(2.1);
    screen.OutOfOrderBtnOnclicke(kTap);
    world.Frame();
    EXPECT_EQ(shuffles, 2);
    EXPECT_EQ(FakePurchase::offered, std::vector<int>{4}) << "none left: the purchase popup";
}

TEST(InLevelUnlock, TheStarterStockLandsOnItsButtonAndSurvivesAKill) {
    LevelWorld world;
    TouchUIForm& screen = world.Open();
    PlayerDataManger& data = PlayerDataManger::Instance();
    // The hint is open already, while the undo and the freeze are both still locked at level 10.
    // One check must open just one of them, and the undo goes first.
    data.GameLevel(10);
    Prefs::SetInt(KeyName::TipsBtnLock, 1);
    Prefs::SetInt(KeyName::RetractBtnLock, 0);
    Prefs::SetInt(KeyName::FreezeBtnLock, 0);
    data.RevokeNumber(0);
    EventDispatcher::Dispatch(KeyName::UnlockItemCheck);
    EXPECT_EQ(Prefs::GetInt(KeyName::RetractBtnLock), 1) << "one unlock a level start";
    EXPECT_EQ(Prefs::GetInt(KeyName::FreezeBtnLock), 0);
    EXPECT_EQ(OwedRewards::Instance().Owed(RewardKind::Undo), 3)
        << "owed in the frame of the unlock, so that a kill keeps it";
    world.Frame();
    UnlockItemCtrl* popup = world.Forms().GetForm<UnlockItemCtrl>(UIFormName::Canvas_UnlockItem);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->returnObj->IsActiveSelf());

    popup->OKBtnOnclicke(kTap);
    world.Seconds(1.2);
    EXPECT_EQ(data.RevokeNumber(), 0) << "not at the press";
    // The icon lands between 1.2 s and 1.35 s after the press, and the stock rises at that moment.
    world.Seconds(0.15);
    EXPECT_EQ(data.RevokeNumber(), 3);
    // What was owed goes to zero as the stock goes to 3, so the same boosters are not paid twice.
    EXPECT_EQ(OwedRewards::Instance().Owed(RewardKind::Undo), 0);

    // The next level start unlocks the freeze; the screen closes before its icon lands.
    EventDispatcher::Dispatch(KeyName::UnlockItemCheck);
    world.Frame();
    world.Forms().GetForm<UnlockItemCtrl>(UIFormName::Canvas_UnlockItem)->OKBtnOnclicke(kTap);
    // Half a second is less than the flight takes, so the icon is still on its way when the screen
    // closes.
    world.Seconds(0.5);
    // Empties the stock, so that the 3 found after the close can come only from what is owed.
    data.FreezeNumber(0);
    EXPECT_EQ(OwedRewards::Instance().Owed(RewardKind::Freeze), 3);
    world.Forms().CloseForm(UIFormName::Canvas_Touch);
    EXPECT_EQ(data.FreezeNumber(), 3) << "the close pays what had not landed";
    // Runs past the time at which the icon would have landed, to show that the flight pays nothing
    // more.
    world.Seconds(2);
    EXPECT_EQ(data.FreezeNumber(), 3) << "and only once";
    (void)screen;
}

TEST(LossBanner, AFullRowShowsItsOwnTitleAndLeadsToItsContinueScreen) {
    LevelWorld world;
    world.Open();
    BoardWithAnItem();
    PlatformCtrl& row = *PlayerDataManger::Instance().PlatformCtrl;
    // Lists as long as the row are enough for it to count as full. The entries are default ones
    // with no items behind them.
    row.AllPlaceGame.resize(PlatformCtrl::kSlotCount);
    row.AllGameOnPlace.resize(PlatformCtrl::kSlotCount);
    ASSERT_TRUE(row.BannerCheckOutOfBox());
    world.Forms().OpenForm(UIFormName::Canvas_Banners, false, true, false);
    int called = 0;
    // Type 1 is the title for a full row. The callback is given all the same, to show that this
    // way does not call it.
    world.Forms().GetForm<LossBanner>(UIFormName::Canvas_Banners)->ShowTitleType(1, {kNoOwner, [&] {
                                                                                         ++called;
                                                                                     }});
    world.Seconds(2.4);
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_OutOfBox));
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_TimeUp));
    EXPECT_EQ(called, 0) << "the clock's callback is for time up only";
}

}  // namespace
}  // namespace plume
