#pragma once

namespace plume {
class ComponentRegistry;
}

namespace plume::bake {

/// Makes every class of component that a template may name known to the registry, as the game
/// itself does, but without the program's own start-up.
void RegisterAllComponents(ComponentRegistry& registry);

}  // namespace plume::bake
