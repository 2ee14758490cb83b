#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/math.h"

namespace plume {

class Texture;

/// A picture on a page of a sprite atlas, as images on a canvas draw it.
///
/// Rectangles are in the page's pixels; `uv` is the same rectangle as fractions of the page, in
/// the texture's own orientation ((0, 0) at the upper left of its bitmap). A sliced image stretches
/// only the middle of the sprite: `border` keeps that many pixels at each edge as they are.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> page;
    PixelRect rect;
    /// Left, bottom, right and top of `rect` in the page's uv.
    Vec4 uv{0};
    /// Pixels kept unstretched at the left, bottom, right and top edge; all 0 for a plain picture.
    Vec4 border{0};
    /// The point that stays put when the sprite is placed, as a fraction of its size from the
    /// lower left.
    Vec2 pivot{0.5F};

    /// The size in pixels at which it looks as it was drawn.
    Vec2 NativeSize() const { return {rect.width, rect.height}; }
    bool IsSliced() const { return border != Vec4(0); }
};

/// Sprites packed by the baker into pages: one atlas a folder of drawings. It reads the file
/// `path` + ".atlas.json", which names its pages (PNG files beside it) and lists each sprite with
/// its page, rectangle, border and pivot. Sprites are looked up by name, with letter case.
class SpriteAtlas final : public Resource {
public:
    static constexpr std::string_view kTypeName = "SpriteAtlas";
    static std::shared_ptr<SpriteAtlas> Read(const ContentSource& source, const std::string& path);

    SpriteAtlas(std::vector<std::shared_ptr<const Texture>> pages, std::vector<Sprite> sprites);

    /// Null if the atlas has no sprite of that name.
    std::shared_ptr<const Sprite> Find(std::string_view name) const;
    /// In the order of their names.
    std::vector<std::shared_ptr<const Sprite>> Sprites() const;
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    /// Makes each page ready for its first upload on the calling thread (`Texture::PrepareUpload`).
    void PrepareUpload() const;

    std::string_view TypeName() const override { return kTypeName; }
    std::size_t ByteSize() const override;

private:
    std::vector<std::shared_ptr<const Texture>> m_pages;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_sprites;
};

}  // namespace plume
