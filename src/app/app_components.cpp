#include "app/app_components.h"

#include "engine/scene/component_registry.h"
#include "framework/core/framework_components.h"
#include "app/game_framework_impl.h"

namespace plume {

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterFrameworkComponents(registry);
    registry.Add<GameFrameworkImpl>(std::string(GameFrameworkImpl::kTypeName));
}

}  // namespace plume
