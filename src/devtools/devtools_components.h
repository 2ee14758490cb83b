#pragma once

namespace plume {

class ComponentRegistry;

/// Adds the developer tools' components, and makes the app's developer tables an `XlsxData`.
void RegisterDevtoolsComponents(ComponentRegistry& registry);

}  // namespace plume
