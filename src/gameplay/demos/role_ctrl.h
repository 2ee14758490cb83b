#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace plume {

struct Notification;

/// Loads a character from its bundle each time it hears "GameObjectLoad" and stands it, at rest,
/// under its own node. Where the bundle is not loaded the loader's error is all that happens.
class RoleCtrl final : public Component {
public:
    static constexpr std::string_view kTypeName = "RoleCtrl";
    /// The event, raised by a developer form, with a number that only goes to the log.
    static constexpr std::string_view kLoadEvent = "GameObjectLoad";
    static constexpr std::string_view kCharacter = "assets/bundle/Role/SuccubusWarrior.prefab";

    void OnGameObjectLoad(const Notification& notification);

protected:
    void Started() override;
    void Destroyed() override;
};

}  // namespace plume
