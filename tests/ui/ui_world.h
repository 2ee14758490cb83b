#pragma once

#include <string>

#include "engine/canvas/canvas_world.h"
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

/// A canvas world with the asset system, the event router and the form manager, and templates
/// mounted from memory.
class UiWorld : public CanvasWorld {
public:
    explicit UiWorld(IVec2 screen = {750, 1334}) : CanvasWorld(screen) {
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
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;

    static CUIManager& Forms() { return *CUIManager::Instance(); }

    /// A form template at `templates/<path>.json`.
    static void Template(const std::string& path, const std::string& json) {
        MountFiles({{"templates/" + path + ".json", json}});
    }
};

}  // namespace plume
