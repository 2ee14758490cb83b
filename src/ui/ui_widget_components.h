#pragma once

namespace plume {

class ComponentRegistry;

/// Adds the pieces that form templates carry for texts in the player's language, toasts,
/// animations, screen fitting and the recycling grid, under their class names.
void RegisterUiWidgetComponents(ComponentRegistry& registry);

}  // namespace plume
