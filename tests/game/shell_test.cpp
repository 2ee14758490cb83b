/*
 * Checks the life of the shell's managers twice: as two fixed tables of names, and by running a
 * headless engine from start-up to quit. The run is one long sequence in which each stage rests on
 * the one before: the first frame makes the managers, a repeating timer then pays coins through
 * the event bus, a looping tween joins it while allocations are counted, and the quit tears the
 * managers down. The wallet is the shared witness, as its total tells how often the timer's event
 * arrived.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/component_registry.h"
#include "engine/tween/tween.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "framework/log_capture.h"
#include "framework/shell/game_utility.h"
#include "resources/assets/asset_system.h"
#include "app/app_components.h"
#include "app/game_framework_impl.h"
#include "app/program.h"
#include "app/shell_managers.h"
#include "support/allocation_counter.h"
#include "support/test_engine.h"

namespace plume {
namespace {

bool AnyManagerExists() {
    for (const ShellManager& manager : kShellManagers) {
        if (manager.exists()) return true;
    }
    return false;
}

class Wallet : public Object {
public:
    // Adds instead of setting, so the total counts deliveries of 10. The payload must hold exactly
    // an int: any_cast throws std::bad_any_cast for another type.
    void CoinsChanged(const Notification& note) { coins += std::any_cast<int>(note.Data); }
    int coins = 0;
};

TEST(Shell, MakesAndDestroysTheManagersInTheirOrder) {
    std::vector<std::string_view> made;
    for (const ShellManager& manager : kShellManagers) made.push_back(manager.name);
    EXPECT_EQ(made, (std::vector<std::string_view>{"CTextManager", "EventRouter", "CTimerManager",
                                                   "AbAtlasMgr", "CUIManager", "CGameStateMgr",
                                                   "CGameObjectPool", "VantorSceneMgr",
                                                   "GameDataMgr", "PurchaseRecordManager"}));
    // Teardown is not the plain reverse of creation: CTextManager is made first and goes last, yet
    // EventRouter is made second and goes first. PurchaseRecordManager is in the first list only.
    EXPECT_EQ(std::vector<std::string_view>(kShellTeardownOrder.begin(), kShellTeardownOrder.end()),
              (std::vector<std::string_view>{"EventRouter", "CTimerManager", "AbAtlasMgr",
                                             "CGameStateMgr", "CUIManager", "CGameObjectPool",
                                             "VantorSceneMgr", "GameDataMgr", "CTextManager"}));
}

TEST(Shell, StartsTicksTimersDispatchesEventsAndQuits) {
    TestEngine engine;
    LogCapture log;
    RegisterGameComponents(ComponentRegistry::Instance());
    GameUtility::OnGameStartUp(engine.Get().Setup().dataFolder, engine.PlayerFolder());
    LoadFirstScene();
    // Start-up and loading the scene make no manager by themselves; that waits for the frame
    // below.
    EXPECT_FALSE(AnyManagerExists());

    engine.Frame();
    for (const ShellManager& manager : kShellManagers)
        EXPECT_TRUE(manager.exists()) << manager.name;
    ASSERT_NE(GameFrameworkImpl::Instance(), nullptr);
    EXPECT_TRUE(GameFrameworkImpl::Instance()->IsSystemPrepared());
    EXPECT_EQ(engine.Get().TargetFrameRate(), 60);
    EXPECT_EQ(log.Count("setTargetFrameRate:60"), 1);
    EXPECT_EQ(log.Count("加载场景成功:Start sceneLoaded=null"), 1) << "the scene manager heard it";
    ASSERT_NE(AB::ABSystem::Instance(), nullptr) << "the first scene carries the asset system";

    // A second's timer that pays coins through the event bus, as a screen's countdown would.
    Wallet wallet;
    EventDispatcher::AddMessageListener(KeyName::AddGoldeChanger, {&wallet, &Wallet::CoinsChanged});
    int frames = 0;
    int firedAt = 0;
    CTimerManager::Instance()->AddTimer(1000, 0, {kNoOwner, [&] {
                                                      // A later firing overwrites this, so a value of 63
                                                      // after 63 frames also rules out an earlier last
                                                      // firing.
                                                      firedAt = frames;
                                                      EventDispatcher::Dispatch(
                                                          KeyName::AddGoldeChanger, 10);
                                                  }});
    const int never = CTimerManager::Instance()->AddTimer(
        60'000, 1, {kNoOwner, [] { FAIL() << "a pending timer fired at quit"; }});
    while (frames < 63) {
        // Counted before the frame runs, so the first frame after the timer is added is number 1.
        // At 16 whole milliseconds a frame, 62 frames give 992 ms and the 63rd gives 1008, past
        // the 1000 asked for.
        ++frames;
        engine.Frame();
    }
    EXPECT_EQ(firedAt, 63);
    EXPECT_EQ(wallet.coins, 10);

    // A bar that fills over and over, as the loading screen's does, runs beside the timer.
    float fill = 0;
    int fills = 0;
    Tweens::Value(0, 1, 0.25F, {&wallet, [&](float value) { fill = value; }})
        .SetLoops(kLoopForever)
        .OnLoop({&wallet, [&] { ++fills; }});
    // Runs the new tween's first step before counting begins.
    engine.Frame();
    {
        const AllocationCounter allocations;
        // With the frame above this makes 63 more, enough for the timer's second firing, so its
        // dispatch falls inside the counted stretch and brings the wallet to 20. The 0.25 second
        // bar fills about four times meanwhile.
        for (int i = 0; i < 62; ++i) engine.Frame();
        EXPECT_EQ(allocations.Count(), 0);
    }
    EXPECT_EQ(wallet.coins, 20);
    EXPECT_GE(fills, 3);
    EXPECT_GT(fill, 0);
    EXPECT_NE(CTimerManager::Instance()->GetTimer(never), nullptr);

    // Drops the start-up lines, so that index 0 below is the first line the quit writes.
    log.Clear();
    engine.Get().Quit();
    // The purchase records alone outlive the quit.
    for (const ShellManager& manager : kShellManagers) {
        // A name absent from the teardown order is expected to survive.
        const bool stays = std::find(kShellTeardownOrder.begin(), kShellTeardownOrder.end(),
                                     manager.name) == kShellTeardownOrder.end();
        EXPECT_EQ(manager.exists(), stays) << manager.name;
    }
    const std::vector<std::string> lines = log.Lines();
    ASSERT_GE(lines.size(), 2U);
    EXPECT_TRUE(lines[0].starts_with("Quitting:")) << lines[0];
    EXPECT_EQ(lines[1], "InitGameSystem TearDown");
    // Names the same object and method as the registration, while the wallet, a local, is still
    // alive.
    EventDispatcher::RemoveMessageListener(KeyName::AddGoldeChanger,
                                           {&wallet, &Wallet::CoinsChanged});
}

}  // namespace
}  // namespace plume
