#include "bake/templates/component_classes.h"

#include "engine/scene/component_registry.h"
#include "framework/core/framework_components.h"
#include "platform/platform_components.h"
#include "resources/resource_components.h"
#include "ui/ui_components.h"
#include "ui/ui_widget_components.h"
#include "devtools/devtools_components.h"
#include "app/app_components.h"

namespace plume::bake {

void RegisterAllComponents(ComponentRegistry& registry) {
    // Each floor that has components adds the function that registers them here, lowest first.
    RegisterEngineComponents(registry);
    RegisterFrameworkComponents(registry);
    RegisterResourceComponents(registry);
    RegisterPlatformComponents(registry);
    RegisterUiComponents(registry);
    RegisterUiWidgetComponents(registry);
    RegisterDevtoolsComponents(registry);
    // The program's own, such as the framework component that the first scene carries.
    RegisterAppComponents(registry);
}

}  // namespace plume::bake
