#include "screens/screen_components.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "screens/level/in_level_screen.h"
#include "screens/level/loss_banner_screen.h"
#include "screens/level/unlock_flight.h"
#include "screens/level/unlock_popup.h"
#include "screens/loading/loading_screen.h"

namespace plume {

void RegisterScreenComponents(ComponentRegistry& registry) {
    registry.Add<LoadingCtrl>(std::string(LoadingCtrl::kTypeName));
    registry.Add<TouchUIForm>(std::string(TouchUIForm::kTypeName));
    registry.Add<BannersUICtrl>(std::string(BannersUICtrl::kTypeName));
    registry.Add<UnlockItemCtrl>(std::string(UnlockItemCtrl::kTypeName));
    registry.Add<UnlockItemEffectCtrl>(std::string(UnlockItemEffectCtrl::kTypeName));
}

}  // namespace plume
