#pragma once

namespace plume {

class ComponentRegistry;

/// Adds the canvas, its graphics, controls and layouts under their class names.
void RegisterCanvasComponents(ComponentRegistry& registry);

}  // namespace plume
