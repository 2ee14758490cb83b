/*
 * Listens for an event from start to destruction and answers each one by loading a character and
 * placing it under its node.
 */
#include "gameplay/demos/role_ctrl.h"

#include <any>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/events/event_dispatcher.h"
#include "resources/sprites/resource_manager.h"

namespace plume {

void RoleCtrl::Started() {
    EventDispatcher::AddMessageListener(kLoadEvent, {this, &RoleCtrl::OnGameObjectLoad});
}

void RoleCtrl::Destroyed() {
    EventDispatcher::RemoveMessageListener(kLoadEvent, {this, &RoleCtrl::OnGameObjectLoad});
}

void RoleCtrl::OnGameObjectLoad(const Notification& notification) {
    // The pointer form of `any_cast` yields null rather than throwing when the data is no int, and
    // the log then shows 0.
    const int* value = std::any_cast<int>(&notification.Data);
    WriteLog(Severity::Message, fmt::format("接到派发，参数是：{}", value ? *value : 0));
    const Ref<Node> character =
        ResourceManager::Instance().LoadAssetBundleUI(kCharacter, ResourceLoadType::AssetBundle);
    if (!character) return;
    // Parent first: the local values below then count from this node.
    character->SetParent(GetNode(), Keep::Local);
    character->SetLocalPosition(Vec3(0));
    character->SetLocalScale(Vec3(1));
    character->SetLocalRotation(kNoRotation);
}

}  // namespace plume
