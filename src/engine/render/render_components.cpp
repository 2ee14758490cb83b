/*
 * Registers four component types with the registry it is given, each under a string name that
 * stays the same if the C++ class is renamed.
 */
#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component_registry.h"

namespace plume {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<Light>("Light");
    registry.Add<ParticleSystem>("ParticleSystem");
}

}  // namespace plume
