#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "framework/events/event_router.h"
#include "framework/threads/main_thread_queue.h"
#include "host/desktop_host.h"
#include "platform/device/device_profile.h"
#include "platform/ranking/ranking_client.h"
#include "resources/assets/asset_system.h"
#include "ui/forms/ui_manager.h"
#include "ui/ui_components.h"
#include "ui/ui_widget_components.h"
#include "ui/ui_world.h"
#include "screens/screen_components.h"

namespace plume::test {

/// The social screens over the whole road they travel: the desktop host with its ranking
/// service over HTTPS on this machine, an engine on a stepped clock, the form manager, the
/// main-thread queue and the device profile, as the game starts them.
class SocialWorld {
public:
    explicit SocialWorld(IVec2 screen = {750, 1334}, std::vector<std::string> overrides = {})
        : screenSize(screen) {
        const std::filesystem::path data = FindDataFolder();
        Settings settings = Settings::Defaults(data);
        settings.Override("screen.width=" + std::to_string(screen.x));
        settings.Override("screen.height=" + std::to_string(screen.y));
        settings.Override("ranking.url=");
        settings.Override("host.openLinks=false");
        settings.Override("host.country=DE");
        for (const std::string& assignment : overrides) settings.Override(assignment);
        host = std::make_unique<DesktopHost>(settings, folder.Path());
        engine = std::make_unique<Engine>(EngineSetup{data, folder.Path(), std::move(settings), 1},
                                          clock);
        host->Attach();
        RegisterUiComponents(ComponentRegistry::Instance());
        RegisterUiWidgetComponents(ComponentRegistry::Instance());
        RegisterScreenComponents(ComponentRegistry::Instance());
        Node::Create("ABSystem")->AddComponent<AB::ABSystem>();
        EventRouter::CreateInstance();
        CUIManager::CreateInstance();
        Node::Create("Driver")->AddComponent<FormDriver>();
        LoomUtil::Initialize();
        Utile::current = std::make_unique<Utile>();
        GameHttpNet::Instance().GameInit();
    }
    ~SocialWorld() {
        CUIManager::DestroyInstance();
        EventRouter::DestroyInstance();
        Utile::current.reset();
    }

    static CUIManager& Forms() { return *CUIManager::Instance(); }

    void Frame() {
        // Gives a reply on its way the moment it needs to arrive before the frame.
        HttpClient::Instance().AwaitReplies(std::chrono::milliseconds(2));
        clock.Advance();
        engine->RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Runs frames until `done`, waiting for the network between them; false if it never came.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            HttpClient::Instance().AwaitReplies(std::chrono::milliseconds(20));
            clock.Advance();
            engine->RunFrame();
        }
        return done();
    }

    /// A press and a release at the centre of the node, a frame each, as a finger would.
    void Tap(const Node& node) {
        // The form manager measures from the top left, the pointer from the lower left.
        const Rect rect = Forms().GetRect(node);
        const Vec2 centre{rect.min.x + rect.size.x * 0.5F,
                          static_cast<float>(screenSize.y) - rect.min.y - rect.size.y * 0.5F};
        Input::Instance().Push(PointerInput{PointerInput::Phase::Down, centre, 0});
        Frame();
        Input::Instance().Push(PointerInput{PointerInput::Phase::Up, centre, 0});
        Frame();
    }

    /// The host calls of a method since the last time they were taken.
    std::vector<HostCall> Calls(std::string_view method) {
        std::vector<HostCall> found;
        for (HostCall& call : host->Control().TakeCalls()) {
            if (call.method == method) found.push_back(std::move(call));
        }
        return found;
    }

    IVec2 screenSize;
    TemporaryFolder folder;
    SteppedClock clock;
    std::unique_ptr<DesktopHost> host;
    /// After the host, which must outlive it.
    std::unique_ptr<Engine> engine;
};

}  // namespace plume::test
