#pragma once

namespace plume {

class ComponentRegistry;

/// Adds the components of resources and scenes that templates may name: the asset system that
/// the first scene carries, the atlas sheet and the book's list of assets.
void RegisterResourceComponents(ComponentRegistry& registry);

}  // namespace plume
