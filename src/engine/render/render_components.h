#pragma once

namespace plume {

class ComponentRegistry;

/// Adds "Camera", "MeshRenderer" and "Light".
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace plume
