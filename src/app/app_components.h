#pragma once

namespace plume {

class ComponentRegistry;

/// Adds every component class of the game that templates may name: those of each floor, and
/// the program's own.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace plume
