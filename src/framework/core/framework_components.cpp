/*
 * Registers one component type, `LoomUtil`, under the name held in its own `kTypeName`.
 */
#include "framework/core/framework_components.h"

#include "engine/scene/component_registry.h"
#include "framework/threads/main_thread_queue.h"

namespace plume {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Add<LoomUtil>(std::string(LoomUtil::kTypeName));
}

}  // namespace plume
