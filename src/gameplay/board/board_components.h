#pragma once

namespace plume {

class ComponentRegistry;

/// Adds the board's components under their class names: the item behaviour, the pick input and
/// the rounded slabs of the tray.
void RegisterBoardComponents(ComponentRegistry& registry);

}  // namespace plume
