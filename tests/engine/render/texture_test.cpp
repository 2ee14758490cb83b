/*
 * Checks that pixels survive the way through PNG and through partial updates, and that materials
 * are read strictly from their JSON files. Broken data raises DataError, while a wrong call by the
 * program, such as a region outside the texture, raises ContractError.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include "engine/content/content_source.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/render/image.h"
#include "engine/render/material.h"

namespace plume {
namespace {

TEST(Texture, ReadsWhatAPictureWrote) {
    // The pixels include zero and partial alpha, so equality also shows that colour is not
    // multiplied by alpha on the way.
    const Image picture{{2, 2}, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 9, 9, 9}};
    const std::shared_ptr<Texture> texture = Texture::FromPng(EncodePng(picture), "two.png");
    EXPECT_EQ(texture->Size(), (IVec2{2, 2}));
    EXPECT_EQ(texture->Format(), PixelFormat::Rgba8);
    EXPECT_TRUE(std::equal(picture.pixels.begin(), picture.pixels.end(), texture->Pixels().begin(),
                           texture->Pixels().end()));
    // The second pixel, 0, 255, 0, 128, packed with red on top and alpha at the bottom.
    EXPECT_EQ(picture.At(1, 0), 0x00FF0080u);

    EXPECT_THROW(Texture::FromPng("not a picture", "bad.png"), DataError);
    const std::string png = EncodePng(picture);
    EXPECT_THROW(Texture::FromPng(png.substr(0, png.size() / 2), "cut.png"), DataError);
}

TEST(Texture, UpdatesARegionAndRemembersWhatChanged) {
    Texture atlas({4, 3}, PixelFormat::Alpha8);
    // A new texture is changed as a whole, until the renderer takes it.
    EXPECT_EQ(atlas.TakeChangedRegion(), (PixelRect{0, 0, 4, 3}));
    // Taking the region also resets it, so a second call finds nothing.
    EXPECT_TRUE(atlas.TakeChangedRegion().Empty());

    const std::uint32_t revision = atlas.Revision();
    const std::uint8_t block[] = {1, 2, 3, 4};
    atlas.Update({1, 1, 2, 2}, block);
    atlas.Update({3, 0, 1, 1}, std::span(block, 1));
    EXPECT_NE(atlas.Revision(), revision);
    // The smallest rectangle around both updates: x from 1 to 4 and y from 0 to 3, including
    // pixels that neither of them touched.
    EXPECT_EQ(atlas.TakeChangedRegion(), (PixelRect{1, 0, 3, 3}));
    // Three rows of four: the single 1 sits at the end of the first, the block in the middle of
    // the other two.
    const std::vector<std::uint8_t> expected{0, 0, 0, 1, 0, 1, 2, 0, 0, 3, 4, 0};
    EXPECT_TRUE(
        std::equal(expected.begin(), expected.end(), atlas.Pixels().begin(), atlas.Pixels().end()));

    // First 3 + 2 exceeds the width of 4, then three bytes are offered for a region of four.
    EXPECT_THROW(atlas.Update({3, 2, 2, 1}, std::span(block, 2)), ContractError);
    EXPECT_THROW(atlas.Update({0, 0, 2, 2}, std::span(block, 3)), ContractError);
}

TEST(Material, ReadsItsFieldsAndRefusesOthers) {
    TemporaryFolder folder;
    WriteWholeFile(folder.Path() / "Material/Stroke.material",
                   R"({"shading": "Outline", "color": "#FFF36B", "outlineWidth": 7})");
    WriteWholeFile(folder.Path() / "Material/Typo.material", R"({"colour": "#FFFFFF"})");
    WriteWholeFile(folder.Path() / "Material/Unknown.material", R"({"shading": "Toon"})");
    const FolderSource source(folder.Path());

    const std::shared_ptr<Material> stroke = Material::Read(source, "Material/Stroke");
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->shading, Shading::Outline);
    EXPECT_EQ(stroke->color, Color::FromHex(0xFFF36B));
    EXPECT_EQ(stroke->outlineWidth, 7);
    // A file that is absent gives null; an unknown field or shading name in one that exists is an
    // error.
    EXPECT_FALSE(Material::Read(source, "Material/Missing"));
    EXPECT_THROW(Material::Read(source, "Material/Typo"), DataError);
    EXPECT_THROW(Material::Read(source, "Material/Unknown"), DataError);
}

}  // namespace
}  // namespace plume
