#include "screens/screen_components.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "screens/loading/loading_screen.h"
#include "screens/shop/shop_screen.h"
#include "screens/shop/video_item_view.h"

namespace plume {

void RegisterScreenComponents(ComponentRegistry& registry) {
    registry.Add<LoadingCtrl>(std::string(LoadingCtrl::kTypeName));
    registry.Add<ShopUiFormCtrl>(std::string(ShopUiFormCtrl::kTypeName));
    registry.Add<VideoItemView>(std::string(VideoItemView::kTypeName));
}

}  // namespace plume
