#pragma once

namespace plume {

class ComponentRegistry;

/// Adds the framework's components that templates may name.
void RegisterFrameworkComponents(ComponentRegistry& registry);

}  // namespace plume
