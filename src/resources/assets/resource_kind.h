#pragma once

#include <array>
#include <string_view>

namespace plume::AB {

/// The kind of a resource, and so the kind of engine object that a load asks the store for. Its
/// name is part of every cache key, so a path loaded as two kinds gives two tasks.
enum class enResType {
    eInvalid,
    eObject,
    ePrefab,
    eAudio,
    eText,
    eTexture2D,
    eSprite,
    eFont,
    eScriptableObject,
    eAtlas,
    eScene,
    eShader,
    eMaterial,
    eMax,
};

inline constexpr std::array<std::string_view, 14> kResTypeNames{
    "eInvalid", "eObject",           "ePrefab", "eAudio", "eText",   "eTexture2D", "eSprite",
    "eFont",    "eScriptableObject", "eAtlas",  "eScene", "eShader", "eMaterial",  "eMax"};

/// "ePrefab" for `enResType::ePrefab`.
constexpr std::string_view NameOf(enResType kind) {
    return kResTypeNames[static_cast<std::size_t>(kind)];
}

}  // namespace plume::AB
