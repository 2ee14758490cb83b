/*
 * Covers the two layers that hold drawn glyphs: a page that hands out rectangles and remembers
 * which pixels changed, and an atlas that looks glyphs up and spreads them over such pages. The
 * page test places rectangles before it writes into them. The atlas test ends by overfilling the
 * pages, since a full atlas drops its glyphs and counts a new generation.
 */
#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/text/font_library.h"

namespace plume {
namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one from x 0
// of width 30 and one starting at x 30 are apart.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(AtlasPage, PacksApartAndReportsWhatChanged) {
    AtlasPage page;
    // A new page counts as changed all over. Taking the region resets it, so the next call finds
    // nothing.
    EXPECT_EQ(page.TakeChangedRegion(), (PixelRect{0, 0, AtlasPage::kSize, AtlasPage::kSize}));
    EXPECT_FALSE(page.TakeChangedRegion());

    std::vector<PixelRect> places;
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{
             {30, 40}, {10, 38}, {50, 12}, {AtlasPage::kSize - 2, 20}, {7, 7}}) {
        const std::optional<PixelRect> place = page.Allocate(width, height);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->width, width);
        EXPECT_GE(place->x, 0);
        EXPECT_LE(place->x + place->width, AtlasPage::kSize);
        EXPECT_LE(place->y + place->height, AtlasPage::kSize);
        for (const PixelRect& other : places) EXPECT_FALSE(Overlap(*place, other));
        places.push_back(*place);
    }
    EXPECT_FALSE(page.Allocate(AtlasPage::kSize, 4)) << "no room is left for the gap";

    const std::vector<std::uint8_t> ink(30 * 40, 200);
    page.Write(places[0], ink);
    page.Write(places[4], std::vector<std::uint8_t>(49, 100));
    // Two writes are reported as one rectangle around both, including untouched pixels between
    // them.
    EXPECT_EQ(page.TakeChangedRegion(), places[0].United(places[4]));
    EXPECT_EQ(page.Pixels()[places[0].y * AtlasPage::kSize + places[0].x], 200);
    EXPECT_FALSE(page.TakeChangedRegion());
}

TEST(GlyphAtlas, KeepsGlyphsAndStartsAfreshWhenFull) {
    FontLibrary fonts;
    const Font* font = fonts.Find("Quicksand");
    ASSERT_TRUE(font);
    GlyphAtlas atlas;
    const GlyphLook look{40, 0, false, false};
    const std::uint32_t glyph = font->GlyphFor(U'A');
    const std::optional<AtlasGlyph> first = atlas.Find(*font, glyph, look);
    ASSERT_TRUE(first);
    EXPECT_EQ(atlas.PageCount(), 1U);
    EXPECT_EQ(atlas.Find(*font, glyph, look)->rect, first->rect);
    // The outline is a glyph of its own, larger by its width on each side.
    const std::optional<AtlasGlyph> ring = atlas.Find(*font, glyph, {40, 3, false, false});
    ASSERT_TRUE(ring);
    EXPECT_NEAR(ring->rect.width, first->rect.width + 6, 1);
    EXPECT_EQ(ring->left, first->left - 3);
    EXPECT_FALSE(atlas.Find(*font, font->GlyphFor(U' '), look)) << "a space has no ink";

    // Large glyphs fill the pages until the atlas drops them all.
    const std::uint32_t generation = atlas.Generation();
    // Glyph and size together are new at every step: g 299 asks for glyph 300 at size 300, g 300
    // for glyph 1 at size 301. The limit of 2000 ends the loop if the generation never changes.
    for (std::uint32_t g = 1; atlas.Generation() == generation && g < 2000; ++g) {
        atlas.Find(*font, g % 300 + 1, {300 + static_cast<float>(g / 300), 0, false, false});
        EXPECT_LE(atlas.PageCount(), GlyphAtlas::kMaxPages);
    }
    EXPECT_EQ(atlas.Generation(), generation + 1);
    EXPECT_EQ(atlas.PageCount(), 1U);
}

}  // namespace
}  // namespace plume
