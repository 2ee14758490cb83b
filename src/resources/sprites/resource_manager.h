#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "framework/core/lazy_singleton.h"
#include "resources/sprites/atlas_sheet.h"

namespace plume {

class AudioClip;
class Node;
class Template;

/// Where `ResourceManager` was asked to take a template from, for its messages.
enum class ResourceLoadType { RecesourceLoad, AssetBundle };

/// The resource facade: sounds by name for the audio service, and templates, pictures and atlas
/// sheets for developer forms.
class ResourceManager final : public Singleton<ResourceManager> {
public:
    /// The folder of the sounds.
    static constexpr std::string_view AudioTonesPath = "music/";
    static constexpr std::string_view UITexturePath = "assets/bundle/UI/UITexture/";

    /// The sound "music/" + `path`, or null.
    std::shared_ptr<const AudioClip> GetAudioTones(std::string_view path) const;

    /// The built-in template at the path; null, logged, when it is missing.
    std::shared_ptr<const Template> Load(std::string_view path) const;
    /// A copy of it under `parent`; empty when it is missing.
    Ref<Node> Load(std::string_view path, Ref<Node> parent) const;

    /// The bundle picture `UITexturePath` + name + ".png".
    std::shared_ptr<const Sprite> GetUITexture(std::string_view strSpriteName) const;
    /// "atlas/sprite" from the UI context's atlases.
    std::shared_ptr<const Sprite> GetUISprite(std::string_view strSpriteName) const;
    /// The sprite `spriteName` + ".png" of the bundle atlas sheet `atlName`, kept once found.
    std::shared_ptr<const Sprite> GetUIAtlas(std::string_view atlName, std::string_view spriteName);
    /// A copy of the built-in template at the path; empty, logged, when it is missing.
    Ref<Node> LoadResourcesUI(std::string_view path, ResourceLoadType resType) const;
    /// The same for a template that the UI context loads.
    Ref<Node> LoadAssetBundleUI(std::string_view path, ResourceLoadType resType) const;

    /// The atlas sheets that `GetUIAtlas` found, by atlas name.
    std::map<std::string, Ref<AB::AbAtlas>, std::less<>> spriteDates;
};

}  // namespace plume
