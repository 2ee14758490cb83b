#include "bake/templates/component_classes.h"

#include "engine/scene/component_registry.h"

namespace plume::bake {

void RegisterAllComponents(ComponentRegistry& registry) {
    // Each floor that has components adds the function that registers them here, lowest first.
    RegisterEngineComponents(registry);
}

}  // namespace plume::bake
