/*
 * Turns a JSON atlas description and its PNG pages into sprites that are looked up by name.
 * `SpriteAtlas::Read` parses the file, loads the pages in their listed order and then reads the
 * sprites, since each sprite names its page by an index into that list. The constructor works out
 * `uv` and moves the sprites into the map, which does not change afterwards. Bad data leaves as a
 * `DataError` whose text gains the sprite's name and the file's name on its way up.
 */
#include "engine/render/sprite_atlas.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/content/content_source.h"
#include "engine/core/failure.h"
#include "engine/core/json.h"
#include "engine/render/texture.h"

namespace plume {

namespace {

/// The folder part of a resource path, with its final "/"; empty at the top.
std::string FolderOf(const std::string& path) {
    // "ui/icons" gives "ui/" and "icons" gives an empty string, so a page's name can be appended
    // either way.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const Json& Member(const Json& object, const char* key, std::string_view what) {
    const auto found = object.find(key);
    if (found == object.end()) throw DataError(fmt::format("{} has no \"{}\"", what, key));
    return *found;
}

PixelRect ReadRect(const Json& json) {
    const std::vector<const Json*> parts = JsonElements(json);
    if (parts.size() != 4) throw DataError("a rectangle is [x, y, width, height]");
    return {JsonAs<int>(*parts[0]), JsonAs<int>(*parts[1]), JsonAs<int>(*parts[2]),
            JsonAs<int>(*parts[3])};
}

// Needs `sprite.page` set, and runs once rectangle and border are both read, because the border is
// measured against the rectangle.
void CheckFits(const Sprite& sprite) {
    const IVec2 page = sprite.page->Size();
    const PixelRect& rect = sprite.rect;
    if (rect.x < 0 || rect.y < 0 || rect.Empty() || rect.x + rect.width > page.x ||
        rect.y + rect.height > page.y) {
        throw DataError("its rectangle lies outside its page");
    }
    // x, y, z and w are left, bottom, right and top, so x pairs with z across the width and y with
    // w down the height. Borders may meet: 6 and 4 on a sprite 10 wide pass, 7 and 4 do not.
    const Vec4& border = sprite.border;
    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 ||
        border.x + border.z > static_cast<float>(rect.width) ||
        border.y + border.w > static_cast<float>(rect.height)) {
        throw DataError("its border is wider than the sprite");
    }
}

Sprite ReadSprite(const Json& json, const std::vector<std::shared_ptr<const Texture>>& pages) {
    if (!json.is_object()) throw DataError("a sprite is an object");
    Sprite sprite;
    // Read before the `try`, because the handler below quotes it: asking for page 3 of two ends up
    // as: sprite "ok": there is no page 3. `Read` then puts the file's name before that.
    sprite.name = JsonAs<std::string>(Member(json, "name", "a sprite"));
    try {
        const int page = JsonAs<int>(Member(json, "page", "the sprite"));
        if (page < 0 || page >= static_cast<int>(pages.size())) {
            throw DataError(fmt::format("there is no page {}", page));
        }
        // The sprite shares ownership of its page, so one handed out by `Find` keeps the picture
        // alive without the atlas.
        sprite.page = pages[static_cast<std::size_t>(page)];
        sprite.rect = ReadRect(Member(json, "rect", "the sprite"));
        if (const auto border = json.find("border"); border != json.end()) {
            ReadJson(*border, sprite.border);
        }
        if (const auto pivot = json.find("pivot"); pivot != json.end()) {
            ReadJson(*pivot, sprite.pivot);
        }
        CheckFits(sprite);
    } catch (const DataError& error) {
        throw DataError(fmt::format("sprite \"{}\": {}", sprite.name, error.what()));
    }
    return sprite;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Read(const ContentSource& source,
                                               const std::string& path) {
    const std::string file = path + ".atlas.json";
    const std::optional<std::string> text = source.Read(file);
    // Only an absent description gives null; a missing page throws.
    if (!text) return nullptr;
    const Json json = ParseJsonFile(*text, file);
    // What is wrong inside the description is told with its file's name.
    const auto named = [&file](auto&& read) {
        try {
            return read();
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}: {}", file, error.what()));
        }
    };

    const std::vector<std::string> pageNames = named([&json] {
        if (!json.is_object()) throw DataError("an atlas is an object");
        std::vector<std::string> names;
        for (const Json* name : JsonElements(Member(json, "pages", "the atlas"))) {
            names.push_back(JsonAs<std::string>(*name));
        }
        return names;
    });
    std::vector<std::shared_ptr<const Texture>> pages;
    for (const std::string& name : pageNames) {
        // Page names are relative to the atlas's folder and carry no extension, as `Texture::Read`
        // adds it.
        const std::string page = FolderOf(path) + name;
        std::shared_ptr<const Texture> texture = Texture::Read(source, page);
        if (!texture) throw DataError(fmt::format("{}: its page {}.png is missing", file, page));
        pages.push_back(std::move(texture));
    }
    std::vector<Sprite> sprites = named([&json, &pages] {
        std::vector<Sprite> read;
        for (const Json* sprite : JsonElements(Member(json, "sprites", "the atlas"))) {
            read.push_back(ReadSprite(*sprite, pages));
        }
        return read;
    });
    return std::make_shared<SpriteAtlas>(std::move(pages), std::move(sprites));
}

void SpriteAtlas::PrepareUpload() const {
    for (const std::shared_ptr<const Texture>& page : m_pages) page->PrepareUpload();
}

SpriteAtlas::SpriteAtlas(std::vector<std::shared_ptr<const Texture>> pages,
                         std::vector<Sprite> sprites)
    : m_pages(std::move(pages)) {
    for (Sprite& sprite : sprites) {
        Expect(sprite.page != nullptr, "a sprite lies on a page");
        const Vec2 page{sprite.page->Size()};
        const PixelRect& rect = sprite.rect;
        // Bitmap rows run down from the top, so the bottom edge has the larger v: x 16, y 0, 32 by
        // 16 on a page of 64 by 64 gives (0.25, 0.25, 0.75, 0).
        sprite.uv = {
            static_cast<float>(rect.x) / page.x, static_cast<float>(rect.y + rect.height) / page.y,
            static_cast<float>(rect.x + rect.width) / page.x, static_cast<float>(rect.y) / page.y};
        // Copied out first, since the sprite itself is moved in the same call that takes the key.
        std::string name = sprite.name;
        // Of two sprites with one name, the first is kept.
        m_sprites.try_emplace(std::move(name), std::make_shared<const Sprite>(std::move(sprite)));
    }
}

std::shared_ptr<const Sprite> SpriteAtlas::Find(std::string_view name) const {
    const auto found = m_sprites.find(name);
    return found == m_sprites.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<const Sprite>> SpriteAtlas::Sprites() const {
    std::vector<std::shared_ptr<const Sprite>> sprites;
    sprites.reserve(m_sprites.size());
    for (const auto& [name, sprite] : m_sprites) sprites.push_back(sprite);
    return sprites;
}

std::size_t SpriteAtlas::ByteSize() const {
    std::size_t bytes = 0;
    for (const auto& page : m_pages) bytes += page->ByteSize();
    // A name counts twice, as the map's key and inside the sprite.
    for (const auto& [name, sprite] : m_sprites) {
        bytes += sizeof(Sprite) + name.size() + sprite->name.size();
    }
    return bytes;
}

}  // namespace plume
