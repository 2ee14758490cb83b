#include "devtools/dump/loaded_objects.h"

#include <optional>

#include "engine/content/resources.h"

namespace plume {

namespace {

using AB::enResType;

/// The class that a kind searches; none for every class, and an empty name for a class that the
/// resource store does not hold.
std::optional<std::string_view> ClassOf(enResType kind) {
    switch (kind) {
        case enResType::ePrefab:
            return "Template";
        case enResType::eAudio:
            return "AudioClip";
        case enResType::eText:
            return "Text";
        case enResType::eTexture2D:
            return "Texture";
        case enResType::eSprite:
            return "Sprite";
        case enResType::eAtlas:
            return "SpriteAtlas";
        case enResType::eMaterial:
            return "Material";
        // Fonts and shaders live with the text and the drawing, outside the resource store, and
        // no resource is scriptable data.
        case enResType::eFont:
        case enResType::eShader:
        case enResType::eScriptableObject:
            return "";
        default:
            return std::nullopt;
    }
}

}  // namespace

std::vector<LoadedObject> LoadedObjectsOf(enResType kind) {
    const std::optional<std::string_view> wanted = ClassOf(kind);
    std::vector<LoadedObject> found;
    if (wanted && wanted->empty()) return found;
    for (const Resource* resource : Resources::All()) {
        const std::string_view type = resource->TypeName();
        if (wanted && type != *wanted) continue;
        found.push_back({resource->Name(), type, static_cast<std::int64_t>(resource->ByteSize())});
    }
    return found;
}

std::vector<std::string_view> DumpKindNames() {
    std::vector<std::string_view> names;
    for (int kind = static_cast<int>(enResType::eObject);
         kind <= static_cast<int>(enResType::eMaterial); ++kind) {
        names.push_back(AB::kResTypeNames[static_cast<std::size_t>(kind)]);
    }
    return names;
}

}  // namespace plume
