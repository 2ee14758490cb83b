#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "framework/events/event_router.h"
#include "resources/assets/asset_system.h"
#include "resources/files_in_memory.h"
#include "ui/forms/ui_manager.h"
#include "ui/ui_components.h"

namespace plume {

/// Runs the form manager's per-frame and after-frame work, as the shell does.
class FormDriver final : public Component {
protected:
    void Tick() override { CUIManager::Instance()->Update(); }
    void LateTick() override { CUIManager::Instance()->LateUpdate(); }
};

/// An engine on a stepped clock with the asset system, the event router and the form manager,
/// templates mounted from memory, and real pointer input pushed as the window would.
class UiWorld {
public:
    explicit UiWorld(IVec2 screen = {750, 1334}) {
        const std::filesystem::path data = FindDataFolder();
        Settings settings = Settings::Defaults(data);
        settings.Override("screen.width=" + std::to_string(screen.x));
        settings.Override("screen.height=" + std::to_string(screen.y));
        m_engine =
            std::make_unique<Engine>(EngineSetup{data, m_folder.Path(), settings, 1}, m_clock);
        RegisterUiComponents(ComponentRegistry::Instance());
        Node::Create("ABSystem")->AddComponent<AB::ABSystem>();
        EventRouter::CreateInstance();
        CUIManager::CreateInstance();
        Node::Create("Driver")->AddComponent<FormDriver>();
    }
    ~UiWorld() {
        CUIManager::DestroyInstance();
        EventRouter::DestroyInstance();
    }

    static CUIManager& Forms() { return *CUIManager::Instance(); }

    /// A form template at `templates/<path>.json`.
    static void Template(const std::string& path, const std::string& json) {
        MountFiles({{"templates/" + path + ".json", json}});
    }

    void Frame(std::chrono::nanoseconds step = SteppedClock::kFrame) {
        m_clock.Advance(step);
        m_engine->RunFrame();
    }
    /// Lets time pass on the clock without a frame, as while the app is away.
    void Sleep(std::chrono::nanoseconds step) { m_clock.Advance(step); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    void Push(PointerInput::Phase phase, Vec2 position, int id = 0) {
        Input::Instance().Push(PointerInput{phase, position, id});
    }
    /// A press and a release at one point, a frame each.
    void Tap(Vec2 position, int id = 0) {
        Push(PointerInput::Phase::Down, position, id);
        Frame();
        Push(PointerInput::Phase::Up, position, id);
        Frame();
    }

    Engine& Get() { return *m_engine; }

private:
    TemporaryFolder m_folder;
    SteppedClock m_clock;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace plume
