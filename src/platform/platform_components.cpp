/*
 * Puts three component types into the registry, each under its own kTypeName, so that the class
 * itself sets the name a template has to use.
 */
#include "platform/platform_components.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "platform/android/messenger.h"
#include "platform/android/screenshot_manager.h"
#include "platform/host/billing_receiver.h"

namespace plume {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Add<MainThreadHandler>(std::string(MainThreadHandler::kTypeName));
    registry.Add<Messenger>(std::string(Messenger::kTypeName));
    registry.Add<ScreenShotManager>(std::string(ScreenShotManager::kTypeName));
}

}  // namespace plume
