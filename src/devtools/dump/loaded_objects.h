#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "resources/assets/resource_kind.h"

namespace plume {

/// One object that the engine holds in memory now, as the dump panels list it.
struct LoadedObject {
    std::string name;
    /// The engine's name of its class: "Texture", "Mesh", "AudioClip", "Template", ...
    std::string_view typeName;
    /// What it holds, on the graphics card too.
    std::int64_t bytes = 0;
};

/// The engine's loaded objects of the class that a resource kind searches, oldest first. The
/// kinds that name no class of their own (`eObject`, `eScene`) give every object; a kind whose
/// class the engine does not keep in its resource store gives none.
std::vector<LoadedObject> LoadedObjectsOf(AB::enResType kind);

/// The names of the kinds that the panels offer, `eObject` to `eMaterial`, in value order.
std::vector<std::string_view> DumpKindNames();

}  // namespace plume
