#pragma once

namespace plume {

class ComponentRegistry;

/// Adds the platform services' components that templates may name.
void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace plume
