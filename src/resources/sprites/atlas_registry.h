#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "framework/core/singleton.h"
#include "resources/sprites/atlas_sheet.h"

namespace plume {

class Material;
class SpriteImage;
class Texture;

/// The atlases of the game's screens, by name.
enum class enAtlas {
    Share,
    Item,
    Singin,
    Main,
    Setting,
    Shop,
    Map,
    GameLoading,
    Game,
    Game2,
    Count
};

/// A registry of atlas sheets: by the texture that they draw from, and by the screen's atlas
/// name, loaded from bundle templates when first asked for. The shell makes and destroys it.
class AbAtlasMgr final : public CSingleton<AbAtlasMgr>, public Object {
public:
    static constexpr std::string_view kTypeName = "AbAtlasMgr";

    /// The grey look of a sprite ("UI/Default_Grey"), made on first use and shared.
    const std::shared_ptr<Material>& defaultGreyMat();

    /// Stores the sheet, in place of any other, under its texture.
    void Add(const Texture* texture, Ref<AB::AbAtlas> atlas);
    void Remove(const Texture* texture);
    Ref<AB::AbAtlas> Get(const Texture* texture) const;

    /// The sheet of the bundle template "assets/bundle/atlas/" + name + ".prefab".
    Ref<AB::AbAtlas> GetUIAtlas(std::string_view atlasName) const;
    /// Loads the template over later frames, keeps its sheet under the key unless one is kept
    /// already, and hands the sheet to the callback.
    void LoadAtlas(enAtlas key, std::string_view assetName,
                   Delegate<void(Ref<AB::AbAtlas>)> callback);
    /// The kept sheet, or the one of the template named for the key, loaded at once; empty for a
    /// key without a name.
    Ref<AB::AbAtlas> Get(enAtlas key);

    /// Shows the sprite of the key's atlas on the image: at once if the atlas is kept, else once
    /// it has loaded. Nothing for a key without a name.
    void SetSprite(Ref<SpriteImage> image, enAtlas key, std::string_view sptName,
                   bool applyMaterial = false, bool nativeSize = false);

    /// The template names of the keys.
    std::map<enAtlas, std::string> m_atlasNameMap;

private:
    std::shared_ptr<Material> _defaultGreyMat;
    std::map<const Texture*, Ref<AB::AbAtlas>> atlasDict;
    std::map<enAtlas, Ref<AB::AbAtlas>> m_atlasLoadedMap;
};

}  // namespace plume
