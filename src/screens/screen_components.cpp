#include "screens/screen_components.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "screens/loading/loading_screen.h"
#include "screens/social/rank_editor.h"
#include "screens/social/rank_item.h"
#include "screens/social/setting_form.h"

namespace plume {

void RegisterScreenComponents(ComponentRegistry& registry) {
    registry.Add<LoadingCtrl>(std::string(LoadingCtrl::kTypeName));
    registry.Add<RankItem>(std::string(RankItem::kTypeName));
    registry.Add<RankEditorCtrl>(std::string(RankEditorCtrl::kTypeName));
    registry.Add<SettingFormCtrl>(std::string(SettingFormCtrl::kTypeName));
}

}  // namespace plume
