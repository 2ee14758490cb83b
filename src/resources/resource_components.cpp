/*
 * Registers three AB component types, each under its own kTypeName; that string is the key a
 * template uses, so changing one breaks templates that carry the old name.
 */
#include "resources/resource_components.h"

#include "engine/scene/component_registry.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/book_resources.h"
#include "resources/sprites/atlas_sheet.h"

namespace plume {

void RegisterResourceComponents(ComponentRegistry& registry) {
    registry.Add<AB::ABSystem>(std::string(AB::ABSystem::kTypeName));
    registry.Add<AB::AbAtlas>(std::string(AB::AbAtlas::kTypeName));
    registry.Add<AB::AbBookRes>(std::string(AB::AbBookRes::kTypeName));
}

}  // namespace plume
