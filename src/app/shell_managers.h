#pragma once

#include <array>
#include <span>
#include <string_view>

#include "framework/events/event_router.h"
#include "framework/states/game_state_manager.h"
#include "framework/timers/timer_manager.h"
#include "platform/data/game_data_manager.h"
#include "platform/purchases/purchase_record_manager.h"
#include "resources/pool/game_object_pool.h"
#include "resources/scenes/scene_manager.h"
#include "resources/sprites/atlas_registry.h"
#include "ui/forms/ui_manager.h"
#include "ui/text/text_manager.h"

namespace plume {

/// A framework manager as the shell makes and destroys it.
struct ShellManager {
    std::string_view name;
    void (*create)();
    void (*destroy)();
    bool (*exists)();
};

template <class Manager>
constexpr ShellManager ShellManagerOf() {
    return {Manager::kTypeName, &Manager::CreateInstance, &Manager::DestroyInstance,
            &Manager::HasInstance};
}

// One manager a line, so that each is added where it belongs.
// clang-format off

/// The managers in the order of their creation, each fully made before the next, so that a
/// manager's `Init` may use those above it. The text table comes first, before the event router;
/// the atlases and the forms follow the timers; the object pool, the scene manager, the app's
/// data and the purchase records follow the states.
inline constexpr std::array kShellManagers{
    ShellManagerOf<CTextManager>(),
    ShellManagerOf<EventRouter>(),
    ShellManagerOf<CTimerManager>(),
    ShellManagerOf<AbAtlasMgr>(),
    ShellManagerOf<CUIManager>(),
    ShellManagerOf<CGameStateMgr>(),
    ShellManagerOf<CGameObjectPool>(),
    ShellManagerOf<VanGameLib::VantorSceneMgr>(),
    ShellManagerOf<GameDataMgr>(),
    ShellManagerOf<PurchaseRecordManager>(),
};

/// The order in which they go at quit: the router, the timers, the atlases, the states, the
/// forms, the object pool, the scene manager, the app's data and the text table. The purchase
/// records stay.
inline constexpr std::array<std::string_view, 9> kShellTeardownOrder{
    EventRouter::kTypeName,
    CTimerManager::kTypeName,
    AbAtlasMgr::kTypeName,
    CGameStateMgr::kTypeName,
    CUIManager::kTypeName,
    CGameObjectPool::kTypeName,
    VanGameLib::VantorSceneMgr::kTypeName,
    GameDataMgr::kTypeName,
    CTextManager::kTypeName,
};
// clang-format on

}  // namespace plume
