/*
 * Enters the board, effect and demo components, and the main one, in the caller's registry,
 * pairing each class with a text name. Nothing is created here.
 */
#include "gameplay/board/board_components.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "gameplay/board/board_camera.h"
#include "gameplay/board/booster_button_view.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/pick_input.h"
#include "gameplay/board/rounded_slab.h"
#include "gameplay/demos/camera_follow.h"
#include "gameplay/demos/level_path_node.h"
#include "gameplay/demos/orc_ctrl.h"
#include "gameplay/demos/role_ctrl.h"
#include "gameplay/effects/star_flight.h"
#include "gameplay/main_component.h"

namespace plume {

void RegisterBoardComponents(ComponentRegistry& registry) {
    // The names are plain text, not tied to the class names by the compiler: renaming a class
    // leaves its entry as it was, and a look-up must use the text given here.
    registry.Add<PointCtrl>("PointCtrl");
    registry.Add<TouchEvent>("TouchEvent");
    registry.Add<RoundedSlab>("RoundedSlab");
    registry.Add<BoardCamera>("BoardCamera");
    // This entry takes its name from the class's own constant, so a change there carries over.
    registry.Add<Main>(std::string(Main::kTypeName));
    registry.Add<TouchDownItem>("TouchDownItem");
    registry.Add<StarEffectCtrl>("StarEffectCtrl");
    registry.Add<AddStarEffectCtrl>("AddStarEffectCtrl");
    registry.Add<OrcCtrl>("OrcCtrl");
    registry.Add<BaseCameraFollow>("BaseCameraFollow");
    registry.Add<RoleCtrl>("RoleCtrl");
    registry.Add<ItemCtrl>("ItemCtrl");
}

}  // namespace plume
