/*
 * Maps names to component classes, which are told apart by the address of their `ComponentType`.
 * `Component::TypeOf` yields one static object a class, so those pointers stay valid and the map
 * owns nothing.
 */
#include "engine/scene/component_registry.h"

#include "engine/audio/audio.h"
#include "engine/canvas/canvas_components.h"
#include "engine/core/failure.h"
#include "engine/physics/physics.h"
#include "engine/render/render_components.h"

namespace plume {

void ComponentRegistry::Add(std::string name, const ComponentType& type) {
    const auto found = m_types.find(name);
    if (found != m_types.end()) {
        // Adding the same class again under its name changes nothing.
        Expect(found->second == &type, "a name of a component stands for one class only");
        return;
    }
    m_types.emplace(std::move(name), &type);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = m_types.find(name);
    return found != m_types.end() ? found->second : nullptr;
}

std::string_view ComponentRegistry::NameOf(const ComponentType& type) const {
    // Searches by address; a class added under two names gives the first in the map's order. The
    // view points into the map's key.
    for (const auto& [name, registered] : m_types) {
        if (registered == &type) return name;
    }
    return {};
}

void RegisterEngineComponents(ComponentRegistry& registry) {
    // Each engine folder that has components adds them here, through a function of its own.
    RegisterAudioComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterCanvasComponents(registry);
}

}  // namespace plume
