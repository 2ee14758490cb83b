#include "screens/screen_components.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "screens/loading/loading_screen.h"

namespace plume {

void RegisterScreenComponents(ComponentRegistry& registry) {
    registry.Add<LoadingCtrl>(std::string(LoadingCtrl::kTypeName));
}

}  // namespace plume
