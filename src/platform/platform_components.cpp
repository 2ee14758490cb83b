#include "platform/platform_components.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "platform/host/billing_receiver.h"

namespace plume {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Add<MainThreadHandler>(std::string(MainThreadHandler::kTypeName));
}

}  // namespace plume
