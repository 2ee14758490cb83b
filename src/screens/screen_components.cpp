#include "screens/screen_components.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "screens/loading/loading_screen.h"
#include "screens/menu/chest_opening.h"
#include "screens/menu/launch_loading_form.h"
#include "screens/menu/main_bottom.h"
#include "screens/menu/main_menu.h"
#include "screens/shop/video_item_view.h"

namespace plume {

void RegisterScreenComponents(ComponentRegistry& registry) {
    registry.Add<LoadingCtrl>(std::string(LoadingCtrl::kTypeName));
    registry.Add<VideoItemView>(std::string(VideoItemView::kTypeName));
    registry.Add<MainUiFormCtrl>(std::string(MainUiFormCtrl::kTypeName));
    registry.Add<MainBottomCtrl>(std::string(MainBottomCtrl::kTypeName));
    registry.Add<MainBoxOpenAutoCtrl>(std::string(MainBoxOpenAutoCtrl::kTypeName));
    registry.Add<LaunchLoadingForm>(std::string(LaunchLoadingForm::kTypeName));
}

}  // namespace plume
