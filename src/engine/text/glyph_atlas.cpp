/*
 * Renders glyphs on first demand and packs their coverage into square pages for a renderer to
 * upload. Find turns font, glyph and look into a key and answers from the map if it can. Otherwise
 * the font renders the glyph, Place finds room on the newest page, and Write copies the pixels in
 * and widens that page's changed region. When the page limit is reached, Clear drops pages and map
 * together and raises the generation, so places handed out earlier no longer hold.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/log.h"

namespace plume {

namespace {

// Empty pixels between glyphs, so that filtering never reaches a neighbour.
constexpr int kGap = 2;
// A shelf takes a glyph up to this much shorter than itself before another shelf is opened.
constexpr float kShelfSlack = 1.25F;

// Larger glyphs would not fit a page, and rendering them only to find that out costs dearly.
constexpr float kLargestPixelSize = AtlasPage::kSize * 0.75F;

std::uint16_t Quarters(float pixels) {
    // Sizes become whole quarters: 12.3 gives 49, which Find renders as 12.25. The cap of 768
    // pixels gives 3072, well within 16 bits.
    return pixels > 0
               ? static_cast<std::uint16_t>(std::lround(std::min(pixels, kLargestPixelSize) * 4))
               : 0;
}

}  // namespace

AtlasPage::AtlasPage()
    : m_pixels(static_cast<std::size_t>(kSize) * kSize, 0),
      m_changed(PixelRect{0, 0, kSize, kSize}) {}

std::optional<PixelRect> AtlasPage::TakeChangedRegion() {
    return std::exchange(m_changed, std::nullopt);
}

void AtlasPage::Write(const PixelRect& place, std::span<const std::uint8_t> coverage) {
    for (int row = 0; row < place.height; ++row) {
        std::memcpy(&m_pixels[static_cast<std::size_t>(place.y + row) * kSize + place.x],
                    coverage.data() + static_cast<std::size_t>(row) * place.width,
                    static_cast<std::size_t>(place.width));
    }
    m_changed = m_changed ? m_changed->United(place) : place;
}

std::optional<PixelRect> AtlasPage::Allocate(int width, int height) {
    const int paddedWidth = width + kGap;
    const int paddedHeight = height + kGap;
    if (paddedWidth > kSize || paddedHeight > kSize) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
        // A padded height of 32 takes shelves from 32 to 40 high. The lowest that fits wins, which
        // wastes the least height.
        const bool fits = shelf.height >= paddedHeight && shelf.usedWidth + paddedWidth <= kSize &&
                          static_cast<float>(shelf.height) <= paddedHeight * kShelfSlack;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (!best) {
        if (m_usedHeight + paddedHeight > kSize) return std::nullopt;
        best = &m_shelves.emplace_back(Shelf{m_usedHeight, paddedHeight, 0});
        m_usedHeight += paddedHeight;
    }
    // Half the gap goes on each side, so a glyph also keeps a pixel's distance from the page's
    // edge.
    const PixelRect place{best->usedWidth + kGap / 2, best->y + kGap / 2, width, height};
    best->usedWidth += paddedWidth;
    return place;
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    std::uint64_t packed = static_cast<std::uint64_t>(key.font) << 48 ^
                           static_cast<std::uint64_t>(key.pixelSize) << 32 ^
                           static_cast<std::uint64_t>(key.outline) << 16 ^
                           static_cast<std::uint64_t>(key.flags) << 8;
    packed ^= static_cast<std::uint64_t>(key.glyph) * 0x9E3779B97F4A7C15ULL;
    return std::hash<std::uint64_t>{}(packed);
}

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

std::optional<AtlasGlyph> GlyphAtlas::Find(const Font& font, std::uint32_t glyph,
                                           const GlyphLook& look) {
    const Key key{font.Id(), Quarters(look.pixelSize), Quarters(look.outlinePixels),
                  static_cast<std::uint8_t>((look.bold ? 1 : 0) | (look.italic ? 2 : 0)), glyph};
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;

    if (look.pixelSize > kLargestPixelSize) {
        LogWarning("Text of {} pixels is too large for the text atlas", look.pixelSize);
    }
    // Rendered from the rounded sizes in the key, not the caller's own, so that the result does
    // not depend on which of several nearly equal sizes came first.
    GlyphLook kept = look;
    kept.pixelSize = static_cast<float>(key.pixelSize) / 4;
    kept.outlinePixels = static_cast<float>(key.outline) / 4;
    const GlyphBitmap bitmap = font.Render(glyph, kept);
    std::optional<AtlasGlyph> placed;
    if (bitmap.width + kGap > AtlasPage::kSize || bitmap.height + kGap > AtlasPage::kSize) {
        LogWarning("A glyph of {} by {} pixels is too large for the text atlas", bitmap.width,
                   bitmap.height);
    } else if (bitmap.width > 0) {
        placed = Place(bitmap);
    }
    // Stored only after Place, which may empty the map on its way. A glyph without a place is
    // stored too, so that it is not rendered again at each call.
    m_glyphs.emplace(key, placed);
    return placed;
}

std::optional<AtlasGlyph> GlyphAtlas::Place(const GlyphBitmap& bitmap) {
    std::optional<PixelRect> rect;
    if (!m_pages.empty()) rect = m_pages.back()->Allocate(bitmap.width, bitmap.height);
    if (!rect) {
        if (m_pages.size() == kMaxPages) Clear();
        m_pages.push_back(std::make_unique<AtlasPage>());
        // A fresh page has room for any bitmap that passed the size check in Find, so the
        // rectangle is set from here on.
        rect = m_pages.back()->Allocate(bitmap.width, bitmap.height);
    }
    m_pages.back()->Write(*rect, bitmap.coverage);
    return AtlasGlyph{static_cast<std::uint16_t>(m_pages.size() - 1), *rect, bitmap.left,
                      bitmap.top};
}

void GlyphAtlas::Clear() {
    m_pages.clear();
    m_glyphs.clear();
    ++m_generation;
}

}  // namespace plume
