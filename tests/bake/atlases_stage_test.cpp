/*
 * Runs the atlas stage on small drawings in temporary folders and reads the results back through
 * the game's own loader. The fixture draws the same starting set for each test, and the tests then
 * bake, change the drawings and bake again. They cover pixels and sprite data, the removal of
 * outdated output, and failures that have to name the bad file and leave earlier output in place.
 */
#include "bake/atlases/atlases_stage.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/content_source.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "bake/stage.h"

namespace plume::bake {
namespace {

namespace fs = std::filesystem;

/// A red box of 40 by 20 pixels with a blue left half, sliced 6 at the top and bottom, 8 at the
/// sides.
constexpr std::string_view kSlicedBox = R"(<svg xmlns="http://www.w3.org/2000/svg"
     xmlns:plume="urn:plume:sprite" width="40" height="20" plume:slice="6 8">
  <rect width="40" height="20" fill="#ff0000"/>
  <rect width="20" height="20" fill="#0000ff"/>
</svg>)";

// The half opacity is expected back as alpha 0x80 with green still at 0xFF. Pixel 1, 1 lies
// outside the circle, which the corner check relies on.
constexpr std::string_view kDot = R"(<svg xmlns="http://www.w3.org/2000/svg"
     xmlns:plume='urn:plume:sprite' width="10" height="12" plume:pivot="0.5 0">
  <circle cx="5" cy="6" r="4" fill="#00ff00" fill-opacity="0.5"/>
</svg>)";

// The framework makes a new fixture for each test, so no test sees another's drawings or output.
class AtlasesStageTest : public ::testing::Test {
protected:
    AtlasesStageTest() {
        Draw("Atlas/Kit/box.svg", kSlicedBox);
        Draw("Atlas/Kit/dot.svg", kDot);
        // The same drawing at twice the size, sliced otherwise.
        Draw("Atlas/Kit/big_dot.json",
             R"({ "drawing": "dot.svg", "scale": 2, "slice": [1, 2, 3, 4] })");
        // A second folder, and so a second atlas, which one test deletes while Kit has to survive.
        Draw("Atlas/Other/dot.svg", kDot);
        Draw("Atlas/notes.txt", "not a drawing");
    }

    void Draw(const std::string& name, std::string_view text) {
        // Names are relative to "ui", as the atlas paths are: "ui/Atlas/Kit/box.svg" ends up in
        // the atlas "Atlas/Kit".
        WriteWholeFile(assets.Path() / "ui" / name, text);
    }

    // Gives the message of a DataError, or "no error" for a bake that went through. Other
    // exceptions pass on and fail the test.
    std::string BakeError() {
        try {
            BakeAtlases({assets.Path(), data.Path()});
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }

    std::shared_ptr<SpriteAtlas> Read(const std::string& path) {
        return SpriteAtlas::Read(FolderSource(data.Path()), path);
    }

    TemporaryFolder assets;
    TemporaryFolder data;
};

/// The pixel at a column and row of a page, as 0xRRGGBBAA.
std::uint32_t PixelAt(const Texture& page, int x, int y) {
    const auto pixels = page.Pixels();
    // Rows follow one another with four bytes a pixel: on a page 10 wide, column 3 of row 2 starts
    // at byte 23 x 4 = 92. Nothing checks the bounds, so the caller has to stay on the page.
    const std::size_t at = static_cast<std::size_t>(y * page.Size().x + x) * 4;
    // Each byte is widened before it is shifted; as an int, a red of 128 or more would not fit
    // after a shift by 24.
    return std::uint32_t{pixels[at]} << 24 | std::uint32_t{pixels[at + 1]} << 16 |
           std::uint32_t{pixels[at + 2]} << 8 | pixels[at + 3];
}

TEST_F(AtlasesStageTest, TheGameReadsBackWhatTheStageWrote) {
    ASSERT_EQ(BakeError(), "no error");
    EXPECT_NE(FindStage("atlases"), nullptr);
    // "Atlas" itself holds only the text file and subfolders, so it must not become an atlas.
    EXPECT_FALSE(fs::exists(data.Path() / "Atlas.atlas.json"));
    ASSERT_NE(Read("Atlas/Other"), nullptr);
    const std::shared_ptr<SpriteAtlas> kit = Read("Atlas/Kit");
    ASSERT_NE(kit, nullptr);
    // Two drawings and the JSON variant, which counts as a sprite of its own.
    ASSERT_EQ(kit->Sprites().size(), 3U);

    const std::shared_ptr<const Sprite> box = kit->Find("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->NativeSize(), Vec2(40, 20));
    // Written top and sides in the drawing; kept as left, bottom, right, top.
    EXPECT_EQ(box->border, Vec4(8, 6, 8, 6));
    const Texture& page = *box->page;
    const PixelRect& rect = box->rect;
    // The first pixel is from the blue left half, the last from the red right half.
    EXPECT_EQ(PixelAt(page, rect.x, rect.y), 0x0000FFFFU);
    EXPECT_EQ(PixelAt(page, rect.x + rect.width - 1, rect.y + rect.height - 1), 0xFF0000FFU);
    // The edges are repeated outside the sprite, and its neighbours keep their distance.
    EXPECT_EQ(PixelAt(page, rect.x - 2, rect.y - 2), 0x0000FFFFU);
    EXPECT_EQ(PixelAt(page, rect.x + rect.width + 1, rect.y + 5), 0xFF0000FFU);
    // Two columns are repeated: the box ends at column 39, 40 and 41 are still red, and 42 is
    // transparent.
    EXPECT_EQ(PixelAt(page, rect.x + rect.width + 2, rect.y + 5) & 0xFF, 0U);

    const std::shared_ptr<const Sprite> dot = kit->Find("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->pivot, Vec2(0.5F, 0));
    EXPECT_FALSE(dot->IsSliced());
    // Straight alpha, as the game's textures hold it.
    EXPECT_EQ(PixelAt(*dot->page, dot->rect.x + 5, dot->rect.y + 6), 0x00FF0080U);
    // The corner is transparent, but coloured like its neighbours, so scaling darkens nothing.
    const std::uint32_t corner = PixelAt(*dot->page, dot->rect.x + 1, dot->rect.y + 1);
    EXPECT_EQ(corner & 0xFF, 0U);
    // Shifting by 16 brings green to the lowest byte; it stays full although the alpha is 0.
    EXPECT_EQ(corner >> 16 & 0xFF, 0xFFU);

    const std::shared_ptr<const Sprite> big = kit->Find("big_dot");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->NativeSize(), Vec2(20, 24));
    EXPECT_EQ(big->pivot, Vec2(0.5F, 0));
    // The slice is written top, right, bottom, left and grows with the scale: 1, 2, 3, 4 doubles
    // to 2, 4, 6, 8, kept as left 8, bottom 6, right 4, top 2.
    EXPECT_EQ(big->border, Vec4(8, 6, 4, 2));
}

TEST_F(AtlasesStageTest, WhatIsNoLongerDrawnIsRemoved) {
    ASSERT_EQ(BakeError(), "no error");
    ASSERT_TRUE(fs::exists(data.Path() / "Atlas/Other.atlas.json"));
    ASSERT_TRUE(fs::exists(data.Path() / "Atlas/Other_0.png"));
    fs::remove_all(assets.Path() / "ui/Atlas/Other");
    // The second bake writes to the same data folder, so it has to find and delete what the first
    // one left there for Other, both the description and the page.
    ASSERT_EQ(BakeError(), "no error");
    EXPECT_FALSE(fs::exists(data.Path() / "Atlas/Other.atlas.json"));
    EXPECT_FALSE(fs::exists(data.Path() / "Atlas/Other_0.png"));
    EXPECT_TRUE(fs::exists(data.Path() / "Atlas/Kit_0.png"));
}

TEST_F(AtlasesStageTest, ABadDrawingFailsTheBakeNamingItsFileAndKeepsTheLastGoodOne) {
    // A good bake comes first, so that there is output for the failing ones to keep.
    ASSERT_EQ(BakeError(), "no error");
    struct Case {
        std::string file;
        std::string_view text;
        std::string_view named;
    };
    // Each case breaks one thing. In "wide.json" the sides take 6 each, 12 in all, of a drawing
    // only 10 wide; "lost.json" has to name the drawing it misses as well as itself.
    const Case cases[] = {
        {"Atlas/Kit/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\"><rect",
         "broken.svg"},
        {"Atlas/Kit/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>)",
         "sizeless.svg"},
        {"Atlas/Kit/lost.json", R"({ "drawing": "nowhere.svg" })", "nowhere.svg"},
        {"Atlas/Kit/wide.json", R"({ "drawing": "dot.svg", "slice": [0, 6] })", "wide.json"},
        {"Atlas/Kit/odd.json", R"({ "drawing": "dot.svg", "colour": 3 })", "\"colour\""},
        {"Atlas/Kit/huge.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="3000" height="10"/>)", "too large"},
    };
    for (const Case& test : cases) {
        Draw(test.file, test.text);
        const std::string error = BakeError();
        EXPECT_NE(error.find(test.file), std::string::npos) << error;
        EXPECT_NE(error.find(test.named), std::string::npos) << error;
        // The page from the good bake is still there after the failed one.
        EXPECT_TRUE(fs::exists(data.Path() / "Atlas/Kit_0.png"));
        // Removed before the next case, so that each error comes from its own file.
        fs::remove(assets.Path() / "ui" / test.file);
    }
    // With the bad files gone the bake works again, so the failures left nothing behind that
    // blocks it.
    EXPECT_EQ(BakeError(), "no error");
}

}  // namespace
}  // namespace plume::bake
