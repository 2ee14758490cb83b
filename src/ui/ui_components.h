#pragma once

namespace plume {

class ComponentRegistry;

/// Adds the forms, widgets, raycasters and listeners of the UI under their class names.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace plume
