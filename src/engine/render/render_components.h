#pragma once

namespace plume {

class ComponentRegistry;

/// Adds "Camera", "MeshRenderer", "Light" and "ParticleSystem".
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace plume
