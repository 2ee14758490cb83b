/*
 * Checks the atlases in the game's data folder against a table of sprite names. The first test
 * reads the atlas of each row, looks up its names, measures how much of each picture is painted
 * and compares its slicing with the list the name came from. The second looks at a single pixel
 * near the pivot of the tutorial hand. Both read data that was baked beforehand, so a change to
 * the drawings shows here only after a new bake.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/content_source.h"
#include "engine/engine.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"

namespace plume {
namespace {

// A name belongs in one of the two lists. The test walks both, one after the other, and expects a
// sprite to be sliced exactly when its name is in the second.
struct KitAtlas {
    std::string_view path;
    /// The sprites that the game asks for by name.
    std::vector<std::string_view> sprites;
    /// Those of them that stretch.
    std::vector<std::string_view> sliced;
};

// An empty second list means that none of the named sprites may be sliced. A sprite that is in an
// atlas but not in this table goes unnoticed.
const KitAtlas kKit[] = {
    {"Atlas/touch",
     {"icon_lock", "icon_hint", "icon_return", "icon_freeze", "icon_random", "booster_button",
      "badge", "badge_add"},
     {}},
    {"Atlas/UI",
     {"sound_on", "sound_off", "music_on", "music_off", "vibration_on", "vibration_off",
      "icon_coin", "icon_star", "icon_heart", "icon_clock", "icon_gear", "icon_close", "logo",
      "tutorial_hand", "medal_gold", "medal_silver", "medal_bronze", "dimmer"},
     {"panel", "ribbon", "pill", "bar_track", "bar_fill", "button_green", "button_green_pressed",
      "button_blue", "button_blue_pressed", "button_gold", "button_gold_pressed", "button_red",
      "button_red_pressed", "card", "field", "tab_bar", "tab_marker"}},
    {"Atlas/UI2",
     {"level_chest", "level_chest_open", "star_chest", "star_chest_open"},
     {"lanbtn", "huise"}},
    {"Atlas/dialog",
     {"dialog_icon_hint", "dialog_icon_return", "dialog_icon_freeze", "dialog_icon_random"},
     {}},
    {"Atlas/shop",
     {"coin_pack_1", "coin_pack_2", "coin_pack_3", "coin_pack_4", "coin_pack_5", "coin_pack_6"},
     {}},
    {"Atlas/home", {"backdrop"}, {}},
};

/// The share of a sprite's pixels that are not transparent.
float Coverage(const Sprite& sprite) {
    const Texture& page = *sprite.page;
    const auto pixels = page.Pixels();
    int seen = 0;
    for (int y = sprite.rect.y; y < sprite.rect.y + sprite.rect.height; ++y) {
        for (int x = sprite.rect.x; x < sprite.rect.x + sprite.rect.width; ++x) {
            // A pixel takes four bytes with alpha last. On a page 100 wide, the pixel at x 2, y 1
            // has its alpha at (1 * 100 + 2) * 4 + 3 = 411. Even the faintest alpha counts as
            // seen.
            seen += pixels[static_cast<std::size_t>(y * page.Size().x + x) * 4 + 3] > 0;
        }
    }
    // The rect must have an area: an empty one gives 0 / 0, which is not a number and fails the
    // comparison in the test.
    return static_cast<float>(seen) / static_cast<float>(sprite.rect.width * sprite.rect.height);
}

TEST(KitAtlasesTest, TheGameFindsEverySpriteThatItAsksFor) {
    const FolderSource data(FindDataFolder());
    for (const KitAtlas& kit : kKit) {
        const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Read(data, std::string(kit.path));
        // Ends the whole test, so the atlases further down the table are not looked at after one
        // that cannot be read.
        ASSERT_NE(atlas, nullptr) << kit.path;
        for (const auto& names : {kit.sprites, kit.sliced}) {
            for (const std::string_view name : names) {
                const std::shared_ptr<const Sprite> sprite = atlas->Find(name);
                ASSERT_NE(sprite, nullptr) << kit.path << "/" << name;
                // A drawing that rendered as nothing, or next to nothing, has lost its shapes.
                EXPECT_GT(Coverage(*sprite), 0.05F) << kit.path << "/" << name;
                const bool sliced =
                    std::find(kit.sliced.begin(), kit.sliced.end(), name) != kit.sliced.end();
                EXPECT_EQ(sprite->IsSliced(), sliced) << kit.path << "/" << name;
            }
        }
    }
}

TEST(KitAtlasesTest, TheTutorialHandPointsWithItsFingertip) {
    const std::shared_ptr<SpriteAtlas> atlas =
        SpriteAtlas::Read(FolderSource(FindDataFolder()), "Atlas/UI");
    ASSERT_NE(atlas, nullptr);
    const std::shared_ptr<const Sprite> hand = atlas->Find("tutorial_hand");
    ASSERT_NE(hand, nullptr);
    // The pivot lies on the drawn fingertip, at the top of the picture: just below it is finger.
    constexpr int kIntoTheFinger = 3;
    const Vec2 pixel = hand->pivot * hand->NativeSize();
    const int x = hand->rect.x + static_cast<int>(pixel.x);
    // The pivot is measured upwards from the bottom of the sprite, but rows of the page count
    // downwards, hence the subtraction. With rect.y 10, height 100 and pixel.y 95 the tip is in
    // row 15, and the sample is taken in row 18.
    const int y = hand->rect.y + hand->rect.height - static_cast<int>(pixel.y) + kIntoTheFinger;
    const auto pixels = hand->page->Pixels();
    // Asks for more than half opacity, so a soft edge or a shadow does not pass for the finger.
    EXPECT_GT(pixels[static_cast<std::size_t>(y * hand->page->Size().x + x) * 4 + 3], 128);
    EXPECT_GT(hand->pivot.y, 0.9F);
}

}  // namespace
}  // namespace plume
