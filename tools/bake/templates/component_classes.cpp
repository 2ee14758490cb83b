#include "bake/templates/component_classes.h"

#include "engine/scene/component_registry.h"
#include "app/app_components.h"

namespace plume::bake {

void RegisterAllComponents(ComponentRegistry& registry) {
    // The game's own list, so that a template the game can load is one the bake can check.
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
}

}  // namespace plume::bake
