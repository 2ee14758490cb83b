/*
 * Checks the sprite packer by the rules its layouts keep, not by fixed positions. One helper tests
 * page sizes, borders and the distance between each pair of sprites on a page; the tests feed it a
 * random mix, a set that overflows one page and a sprite that fills a page exactly.
 */
#include "bake/atlases/atlas_packer.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace plume::bake {
namespace {

// A power of two shares no bit with the number below it: 8 & 7 is 0, 6 & 5 is 4. Zero would pass
// that test, hence the first condition.
bool IsPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
}

/// Every sprite with its extrusion on its page, and at least the padding between neighbours.
void ExpectSeparated(const PackedAtlas& atlas, const std::vector<IVec2>& sizes,
                     const PackRules& rules) {
    // Guards the indexing below. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    ASSERT_EQ(atlas.placements.size(), sizes.size());
    for (const IVec2 page : atlas.pageSizes) {
        EXPECT_TRUE(IsPowerOfTwo(page.x) && IsPowerOfTwo(page.y)) << page.x << " by " << page.y;
        EXPECT_LE(std::max(page.x, page.y), rules.maxPageSize);
    }
    const int e = rules.extrusion;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Placement& a = atlas.placements[i];
        ASSERT_LT(a.page, static_cast<int>(atlas.pageSizes.size()));
        const IVec2 page = atlas.pageSizes[static_cast<std::size_t>(a.page)];
        EXPECT_EQ(IVec2(a.rect.width, a.rect.height), sizes[i]);
        EXPECT_TRUE(a.rect.x - e >= 0 && a.rect.y - e >= 0 &&
                    a.rect.x + a.rect.width + e <= page.x && a.rect.y + a.rect.height + e <= page.y)
            << "sprite " << i << " leaves its page";
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            const Placement& b = atlas.placements[j];
            if (b.page != a.page) continue;
            // Both sprites extend by the extrusion into the gap, and the padding lies between.
            // With extrusion 1 and padding 3 it is 5: a sprite ending at 101 allows the next from
            // 106.
            const int reach = 2 * e + rules.padding;
            // A gap on one side is enough; sprites may overlap in the other direction.
            const bool apart = a.rect.x + a.rect.width + reach <= b.rect.x ||
                               b.rect.x + b.rect.width + reach <= a.rect.x ||
                               a.rect.y + a.rect.height + reach <= b.rect.y ||
                               b.rect.y + b.rect.height + reach <= a.rect.y;
            EXPECT_TRUE(apart) << "sprites " << i << " and " << j << " are too close";
        }
    }
}

TEST(AtlasPackerTest, KeepsSpritesApartOnPagesAsSmallAsTheyCanBe) {
    // A fixed seed, so a failure repeats on the same standard library.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 120);
    std::vector<IVec2> sizes;
    for (int i = 0; i < 150; ++i) sizes.push_back({side(random), side(random)});
    sizes.push_back({500, 30});
    sizes.push_back({1, 1});

    const PackRules rules;
    const PackedAtlas atlas = PackSprites(sizes, rules);
    ExpectSeparated(atlas, sizes, rules);
    EXPECT_EQ(atlas.pageSizes.size(), 1U);
    long used = 0;
    // The 500 by 30 sprite, for example, counts as 506 x 36 = 18216.
    for (const IVec2 size : sizes) used += long{size.x + 6} * (size.y + 6);
    // Powers of two waste up to half a page; the packing itself little more.
    EXPECT_LT(long{atlas.pageSizes[0].x} * atlas.pageSizes[0].y, used * 5 / 2);

    // The same sizes, the same layout.
    const PackedAtlas again = PackSprites(sizes, rules);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(again.placements[i].rect, atlas.placements[i].rect);
    }
}

TEST(AtlasPackerTest, SpillsOntoMorePagesWhenOneIsFull) {
    PackRules rules;
    rules.maxPageSize = 256;
    rules.extrusion = 1;
    rules.padding = 3;
    // Three in a row would need 3 x 102 + 2 x 3 = 312, more than 256, so twelve take three pages
    // of four.
    const std::vector<IVec2> sizes(12, IVec2{100, 100});
    const PackedAtlas atlas = PackSprites(sizes, rules);
    ExpectSeparated(atlas, sizes, rules);
    // Four fit on a page of 256 by 256: 2 x (100 + 2 + 3) = 210.
    EXPECT_EQ(atlas.pageSizes.size(), 3U);
    // Extrusion counts on both sides, padding does not: 255 + 2 is over 256, 254 + 2 fits exactly.
    // A side of 0 is refused.
    EXPECT_FALSE(FitsOnPage({255, 10}, rules));
    EXPECT_TRUE(FitsOnPage({254, 254}, rules));
    EXPECT_FALSE(FitsOnPage({0, 10}, rules));

    // One that fills a page exactly.
    const std::vector<IVec2> whole{{254, 254}};
    // The helper accepts only position 1, 1 here, which leaves one pixel of extrusion on each
    // side.
    ExpectSeparated(PackSprites(whole, rules), whole, rules);
}

}  // namespace
}  // namespace plume::bake
