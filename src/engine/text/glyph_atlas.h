#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace plume {

/// One texture's worth of glyph coverage, 8 bits a pixel. The renderer uploads what changed.
class AtlasPage {
public:
    /// Pixels along each side.
    static constexpr int kSize = 1024;

    AtlasPage();

    int Width() const { return kSize; }
    int Height() const { return kSize; }
    /// One byte a pixel, row after row from row 0, `Width()` bytes a row.
    std::span<const std::uint8_t> Pixels() const { return m_pixels; }

    /// The part that changed since the last call, if anything did. A new page reports itself
    /// whole. To upload it, pass `Width()` as the row length.
    std::optional<PixelRect> TakeChangedRegion();

    /// Copies a glyph's coverage in at the rectangle's corner.
    void Write(const PixelRect& place, std::span<const std::uint8_t> coverage);

    /// A free place for a rectangle of the size, with a gap around it; none if the page is full.
    std::optional<PixelRect> Allocate(int width, int height);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    std::vector<std::uint8_t> m_pixels;
    std::vector<Shelf> m_shelves;
    int m_usedHeight = 0;
    std::optional<PixelRect> m_changed;
};

/// Where a rendered glyph lies in the atlas.
struct AtlasGlyph {
    std::uint16_t page = 0;
    /// The glyph's pixels on its page.
    PixelRect rect;
    /// From the pen on the baseline to the bitmap's left and top edges, in pixels, y up.
    int left = 0;
    int top = 0;
};

/// Glyphs rendered on first use into pages of coverage, and kept by font, glyph, size and
/// outline. When the pages run out it starts afresh: all pages are dropped, the generation
/// counts up, and every layout that refers to the old pages must be made again. A renderer
/// keeps one single-channel texture a page and, once a frame:
///
///     if (atlas.Generation() != generation) { drop the textures; generation = ...; }
///     for (std::size_t i = 0; i < atlas.PageCount(); ++i) {
///         if (auto changed = atlas.Page(i).TakeChangedRegion()) { upload that region; }
///     }
class GlyphAtlas {
public:
    /// The pages that the atlas may hold before it starts afresh.
    static constexpr std::size_t kMaxPages = 8;

    GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    /// The glyph's place, rendering it if it is new; none for a glyph without ink. Sizes are
    /// kept to a quarter of a pixel.
    std::optional<AtlasGlyph> Find(const Font& font, std::uint32_t glyph, const GlyphLook& look);

    std::size_t PageCount() const { return m_pages.size(); }
    AtlasPage& Page(std::size_t index) { return *m_pages.at(index); }
    const AtlasPage& Page(std::size_t index) const { return *m_pages.at(index); }

    /// Counts up each time the pages are dropped. A renderer that sees it change makes its
    /// textures anew from the pages that there are now.
    std::uint32_t Generation() const { return m_generation; }
    /// Drops every page and glyph.
    void Clear();

private:
    struct Key {
        std::uint16_t font;
        std::uint16_t pixelSize;
        std::uint16_t outline;
        std::uint8_t flags;
        std::uint32_t glyph;

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::optional<AtlasGlyph> Place(const GlyphBitmap& bitmap);

    std::vector<std::unique_ptr<AtlasPage>> m_pages;
    std::unordered_map<Key, std::optional<AtlasGlyph>, KeyHash> m_glyphs;
    std::uint32_t m_generation = 0;
};

}  // namespace plume
