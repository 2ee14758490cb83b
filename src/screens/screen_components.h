#pragma once

namespace plume {

class ComponentRegistry;

/// Adds the game's screens under their class names.
void RegisterScreenComponents(ComponentRegistry& registry);

}  // namespace plume
