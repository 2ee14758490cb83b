#include "screens/screen_components.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "screens/level/in_level_screen.h"
#include "screens/level/loss_banner_screen.h"
#include "screens/level/unlock_flight.h"
#include "screens/level/unlock_popup.h"
#include "screens/loading/loading_screen.h"
#include "screens/outcome/continue_screens.h"
#include "screens/outcome/level_complete_screen.h"
#include "screens/outcome/level_failed_screens.h"
#include "screens/outcome/pause_screen.h"
#include "screens/outcome/star_reward_screen.h"
#include "screens/shop/video_item_view.h"

namespace plume {

void RegisterScreenComponents(ComponentRegistry& registry) {
    registry.Add<LoadingCtrl>(std::string(LoadingCtrl::kTypeName));
    registry.Add<TouchUIForm>(std::string(TouchUIForm::kTypeName));
    registry.Add<BannersUICtrl>(std::string(BannersUICtrl::kTypeName));
    registry.Add<UnlockItemCtrl>(std::string(UnlockItemCtrl::kTypeName));
    registry.Add<UnlockItemEffectCtrl>(std::string(UnlockItemEffectCtrl::kTypeName));
    registry.Add<TimeUpCtrl>(std::string(TimeUpCtrl::kTypeName));
    registry.Add<OutOfBoxCtrl>(std::string(OutOfBoxCtrl::kTypeName));
    registry.Add<GameRewardCtrl>(std::string(GameRewardCtrl::kTypeName));
    registry.Add<SuccessFromCtrl>(std::string(SuccessFromCtrl::kTypeName));
    registry.Add<PuseCtrl>(std::string(PuseCtrl::kTypeName));
    registry.Add<FailCtrl>(std::string(FailCtrl::kTypeName));
    registry.Add<FailToStayCtrl>(std::string(FailToStayCtrl::kTypeName));
    registry.Add<VideoItemView>(std::string(VideoItemView::kTypeName));
}

}  // namespace plume
