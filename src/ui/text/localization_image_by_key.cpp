#include "ui/text/localization_image_by_key.h"

#include <algorithm>
#include <exception>

#include "engine/canvas/sprite_image.h"
#include "engine/content/resources.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/fields.h"
#include "ui/text/localization_manager.h"

namespace plume {

namespace {

/// The sprite at a path of its atlas's path, "/" and its name; null if there is none.
std::shared_ptr<const Sprite> SpriteAt(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const auto atlas = Resources::TryLoad<SpriteAtlas>(path.substr(0, slash));
    return atlas ? atlas->Find(path.substr(slash + 1)) : nullptr;
}

}  // namespace

std::string LocalizationImageByKey::PicturePath(std::string_view key, std::string_view language) {
    return std::string(kPictureFolder) + std::string(key) + "_" + std::string(language);
}

void LocalizationImageByKey::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("KeyName", KeyName);
}

void LocalizationImageByKey::Started() {
    if (KeyName.empty()) return;
    const Ref<SpriteImage> image = GetNode().GetComponent<SpriteImage>();
    if (!image) return;
    std::string language = LocalizationManager::Instance().GetImageLanguage();
    if (language.empty() ||
        std::find(NoLanguagePic.begin(), NoLanguagePic.end(), language) != NoLanguagePic.end()) {
        language = "English";
    }
    std::shared_ptr<const Sprite> sprite;
    try {
        sprite = SpriteAt(PicturePath(KeyName, language));
    } catch (const std::exception&) {
        // A damaged atlas leaves the image without a picture, as a missing one does.
    }
    image->SetSprite(sprite);
    if (sprite) image->SetNativeSize();
}

}  // namespace plume
