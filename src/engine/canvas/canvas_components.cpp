/*
 * Ties each canvas component type to the name it is registered under, in one function that takes
 * the registry from its caller. It pulls in the header of every type it names, so callers need
 * only the small header that declares the function.
 */
#include "engine/canvas/canvas_components.h"

#include "engine/canvas/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/content_size_fitter.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/grid_layout_group.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/linear_layout_group.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/scrollbar.h"
#include "engine/canvas/sprite_image.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "engine/canvas/world_bar.h"
#include "engine/canvas/world_label.h"
#include "engine/scene/component_registry.h"

namespace plume {

// The template argument picks the C++ type and the string is a separate key, so renaming a class
// leaves its registered name as it was.
void RegisterCanvasComponents(ComponentRegistry& registry) {
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasScaler>("CanvasScaler");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<GraphicRaycaster>("GraphicRaycaster");
    // Here the name and the class differ: the type is `SpriteImage`, but the key is "Image".
    registry.Add<SpriteImage>("Image");
    registry.Add<RawImage>("RawImage");
    registry.Add<Label>("Label");
    registry.Add<Mask>("Mask");
    registry.Add<RectMask>("RectMask");
    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    registry.Add<ToggleGroup>("ToggleGroup");
    registry.Add<InputField>("InputField");
    registry.Add<ScrollRect>("ScrollRect");
    registry.Add<Scrollbar>("Scrollbar");
    registry.Add<GridLayoutGroup>("GridLayoutGroup");
    // Both directions of the linear layout are types of their own, so each gets its own entry.
    registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Add<ContentSizeFitter>("ContentSizeFitter");
    registry.Add<LayoutElement>("LayoutElement");
    registry.Add<Animator>("Animator");
    registry.Add<WorldLabel>("WorldLabel");
    registry.Add<WorldBar>("WorldBar");
}

}  // namespace plume
