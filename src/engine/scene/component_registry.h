#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace plume {

/// The classes of components that templates may name. Each folder that has any offers one
/// function that adds them, and the program calls those before it loads a template.
class ComponentRegistry final : public Service<ComponentRegistry> {
public:
    template <std::derived_from<Component> T>
    void Add(std::string name) {
        Add(std::move(name), Component::TypeOf<T>());
    }
    /// A name stands for one class only.
    void Add(std::string name, const ComponentType& type);

    /// Null if no class has the name.
    const ComponentType* Find(std::string_view name) const;
    /// Empty if the class is not registered.
    std::string_view NameOf(const ComponentType& type) const;

private:
    std::map<std::string, const ComponentType*, std::less<>> m_types;
};

/// Adds the engine's own components. Every `Engine` starts with them.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace plume
