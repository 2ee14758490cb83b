#include "gameplay/board/board_components.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "gameplay/board/board_camera.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/pick_input.h"
#include "gameplay/board/rounded_slab.h"
#include "gameplay/main_component.h"

namespace plume {

void RegisterBoardComponents(ComponentRegistry& registry) {
    registry.Add<PointCtrl>("PointCtrl");
    registry.Add<TouchEvent>("TouchEvent");
    registry.Add<RoundedSlab>("RoundedSlab");
    registry.Add<BoardCamera>("BoardCamera");
    registry.Add<Main>(std::string(Main::kTypeName));
}

}  // namespace plume
