/*
 * Finds sprites by name in a map built on the first look-up. GetSprite does the building and
 * searching, operator[] adds an error log for a miss, and SetSprite and GetUV go through
 * operator[], so they log as well.
 */
#include "resources/sprites/atlas_sheet.h"

#include "engine/canvas/sprite_image.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/core/framework_log.h"

namespace plume::AB {

void AbAtlas::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("atlas", atlas);
    fields.Add("sprites", sprites);
}

std::string AbAtlas::SheetName() const {
    return GetNode().Name();
}

std::shared_ptr<const Sprite> AbAtlas::GetSprite(std::string_view sheetName) {
    if (!m_built) {
        // Set before building and never reset: later changes to atlas, sprites or spriteSheet do
        // not reach the map.
        m_built = true;
        if (spriteSheet.empty() && atlas) {
            if (sprites.empty()) {
                spriteSheet = atlas->Sprites();
            } else {
                for (const std::string& name : sprites) spriteSheet.push_back(atlas->Find(name));
            }
        }
        for (const std::shared_ptr<const Sprite>& sprite : spriteSheet) {
            if (!sprite) {
                LOG::Error("图集里有sprite丢失，请更新：" + SheetName());
                // Null entries are left out of the map but stay in spriteSheet, so positions keep
                // matching the names in sprites.
                continue;
            }
            mSheetDict.try_emplace(sprite->name, sprite);
        }
    }
    // The map's std::less<> allows a search by string_view without building a std::string.
    const auto found = mSheetDict.find(sheetName);
    return found == mSheetDict.end() ? nullptr : found->second;
}

std::shared_ptr<const Sprite> AbAtlas::operator[](std::string_view name) {
    std::shared_ptr<const Sprite> sprite = GetSprite(name);
    if (!sprite) LOG::Error("找不到图片:" + std::string(name) + ",图集:" + SheetName());
    return sprite;
}

void AbAtlas::SetSprite(SpriteImage& image, std::string_view name, bool, bool NativeSize) {
    image.SetSprite((*this)[name]);
    if (NativeSize) image.SetNativeSize();
}

UVDetail AbAtlas::GetUV(std::string_view name) {
    const std::shared_ptr<const Sprite> sprite = (*this)[name];
    return sprite ? UVDetail::Create(*sprite) : UVDetail();
}

}  // namespace plume::AB
