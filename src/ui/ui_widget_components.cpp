/*
 * Registers a second group of UI components, among them the two that show texts and pictures in
 * the player's language, through one small helper that takes the name from the class.
 */
#include "ui/ui_widget_components.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "ui/effects/frame_animation.h"
#include "ui/effects/notch_adaptation.h"
#include "ui/effects/scene_bg_adapter.h"
#include "ui/effects/ui_button_tween.h"
#include "ui/effects/ui_open_anim.h"
#include "ui/forms/toast_ctrl.h"
#include "ui/forms/toast_item.h"
#include "ui/lists/infinity_grid_layout_group.h"
#include "ui/text/localization_image_by_key.h"
#include "ui/text/localization_text_tool.h"

namespace plume {

namespace {

// T needs a static `kTypeName`. It is a string_view in the text components, which does not turn
// into a std::string by itself, hence the explicit conversion.
template <class T>
void Add(ComponentRegistry& registry) {
    registry.Add<T>(std::string(T::kTypeName));
}

}  // namespace

void RegisterUiWidgetComponents(ComponentRegistry& registry) {
    Add<LocalizationTextTool>(registry);
    Add<LocalizationImageByKey>(registry);
    Add<UIOpenAnim>(registry);
    Add<UIButtonTween>(registry);
    Add<UIBookTween>(registry);
    Add<UIGif>(registry);
    Add<NotchAdaptation>(registry);
    Add<SceneBGAdapter>(registry);
    Add<InfinityGridLayoutGroup>(registry);
    Add<ToastCtrl>(registry);
    Add<ToastItem>(registry);
}

}  // namespace plume
