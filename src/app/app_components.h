#pragma once

namespace plume {

class ComponentRegistry;

/// Adds the program's own components.
void RegisterAppComponents(ComponentRegistry& registry);

/// Adds every component class of the game that templates may name, beyond the engine's own:
/// those of each floor, lowest first, then the program's.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace plume
