/*
 * Writes a small atlas of two PNG pages and a JSON description into a temporary folder, then reads
 * it back through a folder source. The fixture's constructor lays down a valid atlas, and a test
 * may overwrite the description before reading. A missing atlas gives null, while a damaged one
 * throws an error that names the file and the culprit.
 */
#include "engine/render/sprite_atlas.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/content/content_source.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace plume {
namespace {

// The second coin repeats a name on purpose, with another page and size, so the test can tell
// which of the two was kept.
constexpr std::string_view kDescription = R"({
    "pages": ["Kit_0", "Kit_1"],
    "sprites": [
        { "name": "panel", "page": 0, "rect": [8, 16, 32, 48], "border": [10, 12, 10, 14],
          "pivot": [0.5, 0] },
        { "name": "coin", "page": 1, "rect": [0, 0, 16, 16] },
        { "name": "coin", "page": 0, "rect": [0, 0, 4, 4] }
    ]
})";

class SpriteAtlasTest : public ::testing::Test {
protected:
    SpriteAtlasTest() {
        WritePage("Atlas/Kit_0", {64, 128});
        WritePage("Atlas/Kit_1", {16, 16});
        Describe(kDescription);
    }

    void WritePage(const std::string& name, IVec2 size) {
        // Four bytes per pixel, all of one value; only the page's size matters to these tests.
        Image page{size,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y) * 4, 200)};
        WritePng(folder.Path() / (name + ".png"), page);
    }

    void Describe(std::string_view text) {
        // Replaces any earlier description. Read makes a new source on each call, so the next read
        // sees the new text.
        WriteWholeFile(folder.Path() / "Atlas/Kit.atlas.json", text);
    }

    std::shared_ptr<SpriteAtlas> Read(const std::string& path = "Atlas/Kit") {
        return SpriteAtlas::Read(FolderSource(folder.Path()), path);
    }

    // Returns the message of a DataError, or a fixed text when reading succeeds, so a case that
    // wrongly passes fails the searches with a readable message. Other exceptions are not caught
    // here.
    std::string ReadError() {
        try {
            Read();
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }

    TemporaryFolder folder;
};

TEST_F(SpriteAtlasTest, ReadsPagesAndSprites) {
    // Paths ignore letter case; sprite names do not.
    const std::shared_ptr<SpriteAtlas> atlas = Read("atlas/kit");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->PageCount(), 2);

    const std::shared_ptr<const Sprite> panel = atlas->Find("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->page->Size(), IVec2(64, 128));
    // The rect is x, y, width and height, so its far edges are 8 + 32 = 40 and 16 + 48 = 64, the
    // numbers in the uv below.
    EXPECT_EQ(panel->rect, (PixelRect{8, 16, 32, 48}));
    EXPECT_EQ(panel->NativeSize(), Vec2(32, 48));
    EXPECT_EQ(panel->border, Vec4(10, 12, 10, 14));
    EXPECT_TRUE(panel->IsSliced());
    EXPECT_EQ(panel->pivot, Vec2(0.5F, 0));
    // Left, bottom, right, top; the bottom lies lower in the bitmap, so its v is larger.
    EXPECT_EQ(panel->uv, Vec4(8.0F / 64, 64.0F / 128, 40.0F / 64, 16.0F / 128));

    // The first of two sprites with one name is kept; defaults fill what is not given.
    const std::shared_ptr<const Sprite> coin = atlas->Find("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->page->Size(), IVec2(16, 16));
    EXPECT_FALSE(coin->IsSliced());
    EXPECT_EQ(coin->pivot, Vec2(0.5F));

    EXPECT_EQ(atlas->Find("Coin"), nullptr);
    EXPECT_EQ(atlas->Find("missing"), nullptr);
    ASSERT_EQ(atlas->Sprites().size(), 2U);
    // The list does not follow the description, where the panel comes first.
    EXPECT_EQ(atlas->Sprites()[0]->name, "coin");
    // Both pages count in full: 8192 + 256 pixels of four bytes, at least 33792.
    EXPECT_GE(atlas->ByteSize(), (64U * 128 + 16 * 16) * 4);
}

TEST_F(SpriteAtlasTest, AMissingAtlasIsNull) {
    EXPECT_EQ(Read("Atlas/Other"), nullptr);
}

TEST_F(SpriteAtlasTest, DamageIsReportedWithTheFileAndTheSprite) {
    struct Case {
        std::string_view description;
        std::string_view named;
    };
    // In order: 60 + 8 passes the page's width of 64; page 1 where only page 0 exists; borders of
    // 5 + 5 in a width of 8; no rect; a page without its PNG; no pages; not an object; JSON cut
    // short. The second field is what the message must mention besides the file.
    const Case cases[] = {
        {R"({ "pages": ["Kit_0"], "sprites": [{ "name": "a", "page": 0, "rect": [60, 0, 8, 8] }] })",
         "sprite \"a\""},
        {R"({ "pages": ["Kit_0"], "sprites": [{ "name": "b", "page": 1, "rect": [0, 0, 8, 8] }] })",
         "sprite \"b\""},
        {R"({ "pages": ["Kit_0"], "sprites": [{ "name": "c", "page": 0, "rect": [0, 0, 8, 8],
              "border": [5, 0, 5, 0] }] })",
         "sprite \"c\""},
        {R"({ "pages": ["Kit_0"], "sprites": [{ "name": "d", "page": 0 }] })", "sprite \"d\""},
        {R"({ "pages": ["Kit_9"], "sprites": [] })", "Kit_9.png"},
        {R"({ "sprites": [] })", "\"pages\""},
        {R"([1, 2])", "an atlas is an object"},
        {R"({ "pages": [)", "Kit.atlas.json"},
    };
    for (const Case& test : cases) {
        Describe(test.description);
        const std::string error = ReadError();
        EXPECT_NE(error.find("Kit.atlas.json"), std::string::npos) << error;
        EXPECT_NE(error.find(test.named), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace plume
