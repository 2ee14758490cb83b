/*
 * Fills a component registry by passing it through each group's register function in turn, the
 * program's own last.
 */
#include "app/app_components.h"

#include "engine/scene/component_registry.h"
#include "framework/core/framework_components.h"
#include "platform/platform_components.h"
#include "resources/resource_components.h"
#include "ui/ui_components.h"
#include "ui/ui_widget_components.h"
#include "gameplay/board/board_components.h"
#include "screens/screen_components.h"
#include "devtools/devtools_components.h"
#include "app/game_framework_impl.h"

namespace plume {

// GameFrameworkImpl goes in under its kTypeName, so changing that string changes the name
// templates must use.
void RegisterAppComponents(ComponentRegistry& registry) {
    registry.Add<GameFrameworkImpl>(std::string(GameFrameworkImpl::kTypeName));
}

// A new group of components needs its call here, or its classes stay out of the registry.
void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterFrameworkComponents(registry);
    RegisterPlatformComponents(registry);
    RegisterResourceComponents(registry);
    RegisterUiComponents(registry);
    RegisterUiWidgetComponents(registry);
    RegisterBoardComponents(registry);
    RegisterScreenComponents(registry);
    RegisterDevtoolsComponents(registry);
    RegisterAppComponents(registry);
}

}  // namespace plume
