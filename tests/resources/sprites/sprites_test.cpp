/*
 * Checks how sprites are found by name, from the baked atlas files up to the sheets that the UI
 * context keeps. Most tests use small atlases mounted in memory, while one asks for the game's own
 * icons. Lookups go through the resource manager, through a sheet component, or through the UI
 * context, which loads a sheet on first use and answers from it afterwards. A miss gives an empty
 * sprite and a log line, so the tests check the captured log along with the result.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/sprite_image.h"
#include "engine/render/image.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "framework/log_capture.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/ui_resources.h"
#include "resources/files_in_memory.h"
#include "resources/resource_components.h"
#include "resources/sprites/atlas_sheet.h"
#include "resources/sprites/sprite_lookup.h"
#include "resources/sprites/uv_detail.h"
#include "support/test_engine.h"

namespace plume {
namespace {

// A 64 by 32 page with four bytes a pixel, room for two 32 by 32 icons side by side.
std::string Page() {
    Image image{{64, 32}, std::vector<std::uint8_t>(64 * 32 * 4, 200)};
    return EncodePng(image);
}

class SpritesTest : public ::testing::Test {
protected:
    SpritesTest() {
        RegisterResourceComponents(ComponentRegistry::Instance());
        // Each atlas stands for one case: Main lists a sprite that its baked atlas lacks, Bare has
        // no atlas component, and LoadSprite has a baked atlas but no template.
        MountFiles({
            {"Atlas/touch_0.png", Page()},
            {"Atlas/touch.atlas.json", R"({ "pages": ["touch_0"], "sprites": [
                { "name": "icon_lock", "page": 0, "rect": [0, 0, 32, 32], "pivot": [0.5, 0.25] },
                { "name": "icon_hint", "page": 0, "rect": [32, 0, 32, 32] } ] })"},
            {"templates/UI/Atlas/Main.json",
             R"({ "components": { "AbAtlas": { "atlas": "Atlas/touch",
                                               "sprites": ["icon_hint", "icon_gone"] } } })"},
            {"templates/UI/Atlas/Bare.json", "{}"},
            {"UI/Atlas/LoadSprite_0.png", Page()},
            {"UI/Atlas/LoadSprite.atlas.json", R"({ "pages": ["LoadSprite_0"], "sprites": [
                { "name": "bg", "page": 0, "rect": [0, 0, 64, 32] } ] })"},
        });
        Node::Create("ABSystem")->AddComponent<AB::ABSystem>();
    }

    TestEngine engine;
    LogCapture log;
};

TEST_F(SpritesTest, ASpriteComesByNameFromItsAtlas) {
    const auto lock = ResManager::Instance().ResSprite("icon_lock", "Atlas/touch");
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->name, "icon_lock");
    EXPECT_FALSE(ResManager::Instance().ResSprite("x", "Atlas/touch"));
    // An atlas that does not exist is logged like a missing sprite, by the sprite's name and not
    // the atlas's.
    EXPECT_FALSE(ResManager::Instance().ResSprite("icon_lock", "Atlas/none"));
    EXPECT_EQ(log.Count("==图集中没有这个图片 = x"), 1);
    EXPECT_EQ(log.Count("==图集中没有这个图片 = icon_lock"), 1);

    const AB::UVDetail detail = AB::UVDetail::Create(*lock);
    EXPECT_EQ(detail.Name, "icon_lock");
    // Pivot and size are kept in thousandths: 0.5 gives 500, 0.25 gives 250 and a width of 32
    // gives 32000. The UVs stay fractions of the page, so the right edge is 32 / 64 = 0.5.
    EXPECT_EQ(detail.x, 500);
    EXPECT_EQ(detail.y, 250);
    EXPECT_EQ(detail.width, 32000);
    EXPECT_FLOAT_EQ(detail.uvBR.x, 0.5F);
    EXPECT_FLOAT_EQ(detail.uvTL.x, 0);
    // The bottom has the smaller v, so v grows upwards.
    EXPECT_LT(detail.uvBL.y, detail.uvTL.y);
}

// This test does without the fixture and its mounted files, so the names are looked up in the
// atlases the game itself uses.
TEST(GameSprites, EveryIconThatTheScreensSwitchIsInTheGamesAtlases) {
    TestEngine engine;
    LogCapture log;
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> icons{
        {"Atlas/touch", {"icon_lock", "icon_hint", "icon_return", "icon_freeze", "icon_random"}},
        {"Atlas/UI",
         {"sound_on", "sound_off", "music_on", "music_off", "vibration_on", "vibration_off"}},
        {"Atlas/UI2",
         {"lanbtn", "huise", "level_chest", "level_chest_open", "star_chest", "star_chest_open"}},
    };
    for (const auto& [atlas, names] : icons) {
        for (const std::string_view name : names) {
            EXPECT_TRUE(ResManager::Instance().ResSprite(name, atlas)) << atlas << " " << name;
        }
    }
    EXPECT_EQ(log.Count("图集中没有这个图片"), 0);
}

TEST_F(SpritesTest, ASheetResolvesADoubledNameToItsFirstSprite) {
    const Ref<AB::AbAtlas> sheet = Node::Create("Sheet")->AddComponent<AB::AbAtlas>();
    auto first = std::make_shared<Sprite>();
    first->name = "star";
    auto second = std::make_shared<Sprite>();
    second->name = "star";
    // The empty entry between the two stars is passed over and logged once, and the later star
    // does not replace the first.
    sheet->spriteSheet = {first, nullptr, second};
    EXPECT_EQ(sheet->GetSprite("star"), first);
    EXPECT_EQ(log.Count("图集里有sprite丢失，请更新：Sheet"), 1);
    EXPECT_FALSE((*sheet)["moon"]);
    EXPECT_EQ(log.Count("找不到图片:moon,图集:Sheet"), 1);
}

TEST_F(SpritesTest, TheUiContextLoadsAnAtlasSheetOnceAndKeepsIt) {
    AB::AbUISystem& ui = AB::ABSystem::ui();
    // Neither call loads the sheet: the second still finds it missing, and just one of the two
    // logs that.
    EXPECT_FALSE(ui.GetAtlasSprite("Main"));
    EXPECT_FALSE(ui.GetAtlasSprite("Main", "icon_hint"));
    EXPECT_EQ(log.Count("图集未加载:Main"), 1) << "that form never loads";

    // The part before the slash names the atlas, which is loaded if need be, and the part after it
    // names the sprite.
    const auto hint = ui.GetAtlasSprite("Main/icon_hint");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->name, "icon_hint");
    EXPECT_EQ(log.Count("图集里有sprite丢失，请更新："), 1) << "the sheet names one it lacks";
    EXPECT_FALSE(ui.GetAtlasSprite("Main/icon_lock")) << "the sheet lists only its own";
    // Now that the sheet is kept, the form with two arguments finds the very same sprite.
    EXPECT_EQ(ui.GetAtlasSprite("Main", "icon_hint"), hint);
    // The cache key holds the path in lower case, so UI/Atlas/Main is found as ui/atlas/main
    // behind its prefix.
    const auto task = ui.bundle.Cached("eAtlas_ui/atlas/main");
    ASSERT_TRUE(task);
    EXPECT_EQ(task->retainCount(), 2) << "held by its tag and by the context";

    const auto bg = ui.GetAtlasSprite("LoadSprite/bg");
    ASSERT_TRUE(bg) << "a baked sprite atlas serves as it is";
    EXPECT_EQ(bg->NativeSize(), Vec2(64, 32));
    EXPECT_FALSE(ui.GetAtlasSprite("LoadSprite", "gone"));
    EXPECT_EQ(log.Count("找不到图片:gone,图集:LoadSprite"), 1);

    const Ref<SpriteImage> image = Node::Create("Image")->AddComponent<SpriteImage>();
    ui.SetAtlasSprite(*image, "Main", "icon_hint");
    EXPECT_EQ(image->GetSprite(), hint);
    // With these flags the call also resizes the node, to the 32 by 32 of the sprite's rect.
    ui.m_atlasDict.at("Main").sheet->SetSprite(*image, "icon_hint", false, true);
    EXPECT_EQ(image->GetNode().LocalRect().size, Vec2(32, 32)) << "at the sprite's own size";

    // The Bare template exists but holds no atlas component, which counts as a failed load.
    EXPECT_FALSE(ui.GetAtlasSprite("Bare/icon_hint"));
    EXPECT_EQ(log.Count("加载图集失败:Bare"), 1);
}

}  // namespace
}  // namespace plume
