#pragma once

// The shop's screens over the form manager, with the desktop's stand-in for the phone's host: its
// advertisements and its store answer after a moment, as a phone's do, and `Host()` chooses how.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "framework/core/game_flags.h"
#include "framework/events/event_router.h"
#include "framework/timers/timer_manager.h"
#include "host/desktop_host.h"
#include "platform/host/billing_receiver.h"
#include "platform/platform_components.h"
#include "resources/assets/asset_system.h"
#include "ui/forms/ui_manager.h"
#include "ui/ui_components.h"
#include "ui/ui_widget_components.h"
#include "gameplay/player/owed_rewards.h"
#include "gameplay/player/player_data.h"
#include "gameplay/player/purchase_grants.h"
#include "screens/screen_components.h"

namespace plume::test {

/// The shell's per-frame work that the screens rely on: forms and timers.
class ShellDriver final : public Component {
protected:
    void Tick() override {
        CUIManager::Instance()->Update();
        CTimerManager::Instance()->Update();
    }
    void LateTick() override { CUIManager::Instance()->LateUpdate(); }
};

/// An engine on a stepped clock over a player folder of its own, the desktop host attached as the
/// program attaches it, the form manager with the game's screens, and the purchase grants
/// listening as the loading state has them.
class ShopWorld {
public:
    /// `settings` are "key=value" overrides, such as "host.lang=de".
    explicit ShopWorld(IVec2 screen = {750, 1334}, std::vector<std::string> settings = {})
        : m_screen(screen), m_settings(std::move(settings)) {
        Start();
    }
    ~ShopWorld() { Stop(); }

    /// Ends the run at once, without a word to anything, as a killed app does, and starts the
    /// next over the same player folder: what was not on the disk is gone.
    void Kill() {
        Stop();
        Start();
    }

    static CUIManager& Forms() { return *CUIManager::Instance(); }
    HostControl& Host() { return m_host->Control(); }

    void Frame() {
        m_clock.Advance(SteppedClock::kFrame);
        m_engine->RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Runs frames for so many seconds.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    /// Moves the wall clock alone, as a night's sleep does.
    void ShiftWallClock(std::chrono::milliseconds shift) { m_clock.ShiftWallClock(shift); }

    /// Opens a form as the screens do, and finds its screen.
    template <class Screen>
    Screen* Open(std::string_view path) {
        Forms().OpenForm(path, false, true, false);
        return Forms().GetForm<Screen>(path);
    }
    static bool IsOpen(std::string_view path) { return Forms().GetForm(path) != nullptr; }

    /// A real press and release at the centre of the node, so that whatever covers it gets it.
    void Tap(const Node& node) {
        const Rect rect = Forms().GetRect(node);
        // The form manager's rectangles run from the top; the pointer's from the bottom.
        const Vec2 at{rect.min.x + rect.size.x / 2,
                      static_cast<float>(m_screen.y) - (rect.min.y + rect.size.y / 2)};
        Input::Instance().Push(PointerInput{PointerInput::Phase::Down, at, 0});
        Frame();
        Input::Instance().Push(PointerInput{PointerInput::Phase::Up, at, 0});
        Frame();
    }
    void Tap(const Node& root, std::string_view path) { Tap(*root.Require(path)); }

    /// The calls of one host method since the last look, oldest first.
    std::vector<HostCall> Calls(std::string_view method) {
        std::vector<HostCall> calls = Host().TakeCalls();
        std::erase_if(calls, [&](const HostCall& call) { return call.method != method; });
        return calls;
    }

    PlayerDataManger& Data() { return PlayerDataManger::Instance(); }
    OwedRewards& Owed() { return OwedRewards::Instance(); }

private:
    void Start() {
        const std::filesystem::path data = FindDataFolder();
        Settings settings = Settings::Defaults(data);
        settings.Override("screen.width=" + std::to_string(m_screen.x));
        settings.Override("screen.height=" + std::to_string(m_screen.y));
        settings.Override("ranking.url=https://ranking.invalid");
        settings.Override("ranking.key=Plume#01");
        settings.Override("host.openLinks=false");
        for (const std::string& assignment : m_settings) settings.Override(assignment);
        m_host = std::make_unique<DesktopHost>(settings, m_folder.Path());
        m_engine = std::make_unique<Engine>(
            EngineSetup{data, m_folder.Path(), std::move(settings), 1}, m_clock);
        m_host->Attach();
        GameFlags::VantorBuild = false;
        ComponentRegistry& registry = ComponentRegistry::Instance();
        RegisterUiComponents(registry);
        RegisterUiWidgetComponents(registry);
        RegisterPlatformComponents(registry);
        RegisterScreenComponents(registry);
        Node::Create("ABSystem")->AddComponent<AB::ABSystem>();
        Node::Create("MainThreadHandler")->AddComponent<MainThreadHandler>();
        EventRouter::CreateInstance();
        CTimerManager::CreateInstance();
        CUIManager::CreateInstance();
        Node::Create("Shell")->AddComponent<ShellDriver>();
        PurchaseGrants::Instance().Listen();
    }

    void Stop() {
        PurchaseGrants::Instance().StopListening();
        CUIManager::DestroyInstance();
        CTimerManager::DestroyInstance();
        EventRouter::DestroyInstance();
        m_engine.reset();
        m_host.reset();
        PlayerDataManger::Instance().IsRemoveAdsUser = false;
    }

    IVec2 m_screen;
    std::vector<std::string> m_settings;
    TemporaryFolder m_folder;
    SteppedClock m_clock;
    std::unique_ptr<DesktopHost> m_host;
    /// After the host, which must outlive it.
    std::unique_ptr<Engine> m_engine;
};

}  // namespace plume::test
