#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "resources/assets/asset_task.h"
#include "resources/assets/resource_context.h"
#include "resources/sprites/atlas_sheet.h"

namespace plume {
class SpriteImage;
}

namespace plume::AB {

/// An atlas that the UI context has looked up: the sheet of an atlas template, or a baked sprite
/// atlas itself. It holds nothing once the template has gone.
struct AtlasEntry {
    Ref<AbAtlas> sheet;
    std::shared_ptr<const SpriteAtlas> atlas;

    explicit operator bool() const { return sheet || atlas; }
    /// The sprite of that name, or null, logged with the atlas's name.
    std::shared_ptr<const Sprite> Find(std::string_view spriteName,
                                       std::string_view atlasName) const;
};

/// The UI resource context `ABSystem::ui()`: the context that forms and effects load from, and
/// the atlas sheets that it has looked up, which stay for good.
class AbUISystem {
public:
    AbUISystem() = default;
    AbUISystem(const AbUISystem&) = delete;
    AbUISystem& operator=(const AbUISystem&) = delete;

    /// "atlas/sprite": the sprite of the built-in atlas "UI/Atlas/" + atlas, a template with an
    /// atlas sheet or a sprite atlas, which is loaded on first use and kept. Null for a name
    /// without "/", or what is missing.
    std::shared_ptr<const Sprite> GetAtlasSprite(std::string_view s);
    /// The sprite of an atlas that has been looked up already; it never loads.
    std::shared_ptr<const Sprite> GetAtlasSprite(std::string_view strAtlasName,
                                                 std::string_view strSpriteName);
    /// Shows the sprite on the image, loading the atlas if it has not been looked up.
    void SetAtlasSprite(SpriteImage& image, std::string_view strAtlasName,
                        std::string_view strSpriteName);
    /// The template at the name, loaded at once under the tag; null, logged, when missing.
    std::shared_ptr<const Template> GetGameObject(std::string_view tag, std::string_view assetName);
    /// The sprite at the name, likewise.
    std::shared_ptr<const Sprite> GetUITexture(std::string_view tag, std::string_view assetName);

    /// Fetches the bundle configuration: with the resource mode 0 the file "e0868074" of the
    /// app's folder, else "e0868074?" + the UTC seconds, so that no cache serves an old one.
    /// `callback` gets whether a configuration was taken.
    void LoadBundleConfig(Delegate<void(bool)> callback);

    /// Starts the preload of the debug forms, the resident bundles and the atlases; it counts as
    /// done only once the book preload has collected its list.
    void PreLoad();
    /// An asynchronous load under `AbTag::Global` that the preload holds.
    std::shared_ptr<CAsset> PreLoadAsset(enResType kind, std::string_view name,
                                         AssetCallback finishFunc = nullptr);
    /// The bundle of that file name, loaded asynchronously and held by the preload; null with
    /// bundle mode off or for a name that the configuration lacks.
    std::shared_ptr<CBundle> PreLoadBundle(std::string_view name);
    /// Preloads the book preview template, then every name that its `AbBookRes` lists; the
    /// preload counts as collected from then on. `PreLoad` does not start it.
    void PreLoadBookBanner();
    /// Preloads the atlas sheet "assets/bundle/atlas/" + name + ".prefab", or for the picture
    /// atlases "assets/bundle/tujiPrefeb/" + name + ".prefab", and keeps it under the name.
    void PreLoadAtlas(std::string_view name) { PreLoadAtlas(name, "assets/bundle/atlas/"); }
    void PreLoadAtlasTextur(std::string_view name) {
        PreLoadAtlas(name, "assets/bundle/tujiPrefeb/");
    }
    /// The mean progress of the preloaded tasks; 0 for none.
    float GetPreLoadProgress() const;
    /// Whether the list has been collected and every task is done; runs the callbacks of the
    /// done ones.
    bool IsPreLoadDone();
    /// The release sweep of the context.
    void Sweep() { bundle.Sweep(); }

    AbResBundle bundle{"ui/"};
    /// The preloaded data bundle.
    std::shared_ptr<CBundle> confiDataBundle;
    /// Whether the book preload has collected its list.
    bool mCollectLoaded = false;
    /// The atlases by name.
    std::map<std::string, AtlasEntry, std::less<>> m_atlasDict;
    /// The tasks that the preload holds.
    std::vector<std::shared_ptr<AbTask>> m_preLoadData;

private:
    /// Preloads the atlas template folder + name + ".prefab" and keeps its sheet.
    void PreLoadAtlas(std::string_view name, std::string_view folder);
    /// Loads the atlas and keeps it, logging a path that holds none.
    void LoadAtlas(const std::string& atlasName);
};

}  // namespace plume::AB
