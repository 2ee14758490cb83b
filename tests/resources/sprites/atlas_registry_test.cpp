/*
 * Checks the registry that finds atlases by key or by texture page, with templates and one small
 * PNG atlas in memory. The tests enter template names in the registry's name map, since a key has
 * no atlas until it is named there. Lookups by key answer at once, while setting a sprite or
 * loading an atlas takes frames, so those tests run the engine before they look at the result.
 * Both ways share one store, in which the first atlas found for a key stays.
 */
#include "resources/sprites/atlas_registry.h"

#include <gtest/gtest.h>

#include "engine/canvas/sprite_image.h"
#include "engine/render/image.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "resources/assets/asset_system.h"
#include "resources/files_in_memory.h"
#include "resources/resource_components.h"
#include "support/test_engine.h"

namespace plume {
namespace {

class AtlasRegistryTest : public ::testing::Test {
protected:
    AtlasRegistryTest() {
        RegisterResourceComponents(ComponentRegistry::Instance());
        const Image page{{8, 8}, std::vector<std::uint8_t>(8 * 8 * 4, 90)};
        // Main carries an AbAtlas with no settings, and Shop one that names the baked atlas below,
        // whose single sprite covers the whole 8 by 8 page.
        MountFiles({{"templates/Atlases/Main.json", R"({ "components": { "AbAtlas": {} } })"},
                    {"templates/Atlases/Shop.json",
                     R"({ "components": { "AbAtlas": { "atlas": "Atlases/shop" } } })"},
                    {"Atlases/shop_0.png", EncodePng(page)},
                    {"Atlases/shop.atlas.json", R"({ "pages": ["shop_0"], "sprites": [
                        { "name": "coin", "page": 0, "rect": [0, 0, 8, 8] } ] })"}});
        Node::Create("ABSystem")->AddComponent<AB::ABSystem>();
        AbAtlasMgr::CreateInstance();
    }
    ~AtlasRegistryTest() override { AbAtlasMgr::DestroyInstance(); }

    static AbAtlasMgr& Registry() { return *AbAtlasMgr::Instance(); }

    TestEngine engine;
};

TEST_F(AtlasRegistryTest, AnAtlasComesByItsKeyOnceItHasANameAndStays) {
    EXPECT_FALSE(Registry().Get(enAtlas::Main)) << "a key without a name gives nothing";
    Registry().m_atlasNameMap[enAtlas::Main] = "Atlases/Main";
    const Ref<AB::AbAtlas> main = Registry().Get(enAtlas::Main);
    ASSERT_TRUE(main);
    // The new name would lead to Shop, but a key that has its atlas is not looked up by name
    // again.
    Registry().m_atlasNameMap[enAtlas::Main] = "Atlases/Shop";
    EXPECT_EQ(Registry().Get(enAtlas::Main), main) << "the first one found stays";
}

TEST_F(AtlasRegistryTest, AnImageGetsItsSpriteWhenTheAtlasHasLoaded) {
    const Ref<SpriteImage> image = Node::Create("Coin")->AddComponent<SpriteImage>();
    Registry().SetSprite(image, enAtlas::Shop, "coin");
    engine.Frames(3);
    EXPECT_FALSE(image->GetSprite()) << "a key without a name does nothing";

    Registry().m_atlasNameMap[enAtlas::Shop] = "Atlases/Shop";
    Registry().SetSprite(image, enAtlas::Shop, "coin");
    // The image is still bare right after the call, as the atlas loads over the next frames.
    EXPECT_FALSE(image->GetSprite());
    engine.Frames(3);
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->name, "coin");
}

TEST_F(AtlasRegistryTest, ALoadOverFramesKeepsTheFirstAtlasOfAKey) {
    Ref<AB::AbAtlas> heard;
    Registry().LoadAtlas(enAtlas::Shop, "Atlases/Shop",
                         {kNoOwner, [&](Ref<AB::AbAtlas> atlas) { heard = atlas; }});
    EXPECT_FALSE(heard);
    engine.Frames(3);
    ASSERT_TRUE(heard);
    EXPECT_EQ(Registry().Get(enAtlas::Shop), heard);

    // The second load under the same key names another atlas and passes no callback; the key still
    // gives Shop's.
    Registry().LoadAtlas(enAtlas::Shop, "Atlases/Main", nullptr);
    engine.Frames(3);
    EXPECT_EQ(Registry().Get(enAtlas::Shop), heard);

    // The page is only a key here, so a null pointer does and no texture has to be made.
    const Texture* page = nullptr;
    Registry().Add(page, heard);
    EXPECT_EQ(Registry().Get(page), heard);
    Registry().Remove(page);
    EXPECT_FALSE(Registry().Get(page));
}

}  // namespace
}  // namespace plume
