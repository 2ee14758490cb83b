/*
 * Fills draw lists by hand, has the renderer draw the screen into an image and compares single
 * pixels. The lists are not passed to the renderer: it draws those that exist when the picture is
 * made, and a list keeps its contents from one picture to the next. The fixture attaches an
 * offscreen context before each test, while the last test goes without one to see what still
 * works.
 */
#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/test_engine.h"

namespace plume {
namespace {

// Colours are packed as red, green, blue, alpha from the highest byte down, so 0xFF0000FF is
// opaque red.
Vertex2D At(float x, float y, std::uint32_t color, Vec2 uv = {0, 0}) {
    return {{x, y}, uv, color};
}

// The second half of a rect is its size: {{150, 150}, {300, 300}} ends at 450. The lower corners
// get v = 1 and the upper ones v = 0, because bitmap rows run from the top down; swapped, textures
// would stand on their heads.
void AddRect(CanvasDrawList& list, Rect rect, std::uint32_t color) {
    const Vec2 a = rect.min;
    const Vec2 b = rect.Max();
    list.AddQuad(At(a.x, a.y, color, {0, 1}), At(a.x, b.y, color, {0, 0}),
                 At(b.x, b.y, color, {1, 0}), At(b.x, a.y, color, {1, 1}));
}

/// A pixel of a picture, from the lower left as the screen counts.
std::uint32_t ScreenPixel(const Image& image, int x, int y) {
    // Row 0 of an image is its top: in a picture 1334 high, y = 5 reads row 1328.
    return image.At(x, image.size.y - 1 - y);
}

class Draw2D : public testing::Test {
protected:
    // Needed before a picture can be drawn: without a context DrawScreen throws.
    void SetUp() override { renderer.Attach(OpenOffscreenContext()); }

    Renderer renderer;
};

TEST_F(Draw2D, ListsDrawInSortingOrderWithClipsAndTextures) {
    CanvasDrawList top;
    // The list made and filled first has the higher order, so the result cannot come from the
    // order of creation.
    top.SetSortingOrder(20);
    AddRect(top, {{100, 100}, {200, 200}}, 0x0000FFFF);

    CanvasDrawList bottom;
    bottom.SetSortingOrder(10);
    AddRect(bottom, {{0, 0}, {750, 1334}}, 0xFFFFFFFF);
    AddRect(bottom, {{150, 150}, {300, 300}}, 0xFF0000FF);
    // Holds for the quads added from here until it is changed. The green quad spans 350 to 550,
    // but only 400 to 450 of it may show.
    bottom.SetClip(Rect{{400, 400}, {50, 50}});
    AddRect(bottom, {{350, 350}, {200, 200}}, 0x00FF00FF);
    bottom.SetClip(std::nullopt);

    auto picture = std::make_shared<Texture>(
        IVec2{2, 1}, PixelFormat::Rgba8, std::vector<std::uint8_t>{255, 255, 0, 255, 0, 0, 0, 0});
    // Without smoothing each of the two texels fills 50 pixels of the square with its plain
    // colour; blended, neither sample would be exact.
    picture->SetSmooth(false);
    bottom.SetTexture(picture);
    AddRect(bottom, {{500, 800}, {100, 100}}, 0xFFFFFFFF);

    const Image image = renderer.DrawScreen();
    ASSERT_EQ(image.size, (IVec2{750, 1334}));
    EXPECT_EQ(ScreenPixel(image, 5, 5), 0xFFFFFFFFu);
    // The later list covers the red square where they overlap.
    EXPECT_EQ(ScreenPixel(image, 200, 200), 0x0000FFFFu);
    EXPECT_EQ(ScreenPixel(image, 420, 200), 0xFF0000FFu);
    // Green only inside its clip.
    EXPECT_EQ(ScreenPixel(image, 420, 420), 0x00FF00FFu);
    // Inside the green quad but outside its clip, so the white below remains.
    EXPECT_EQ(ScreenPixel(image, 500, 500), 0xFFFFFFFFu);
    // The texture's left pixel is yellow, its right one transparent over white.
    EXPECT_EQ(ScreenPixel(image, 520, 850), 0xFFFF00FFu);
    EXPECT_EQ(ScreenPixel(image, 580, 850), 0xFFFFFFFFu);
}

TEST_F(Draw2D, PartialTextureUpdatesReachTheScreen) {
    CanvasDrawList list;
    auto atlas = std::make_shared<Texture>(IVec2{4, 4}, PixelFormat::Alpha8);
    atlas->SetSmooth(false);
    list.SetTexture(atlas);
    AddRect(list, {{0, 0}, {400, 400}}, 0xFF0000FF);

    // An Alpha8 texture made without pixels covers nothing, so the black of the empty screen
    // shows. This draw also puts the texture to use before it is changed.
    EXPECT_EQ(ScreenPixel(renderer.DrawScreen(), 50, 350), 0x000000FFu);
    // The upper left texel of the bitmap is the upper left of the quad.
    const std::uint8_t full = 255;
    // Four texels over 400 pixels give 100 each: the changed one covers x 0 to 100 and y 300 to
    // 400, and (150, 350) falls in its untouched neighbour.
    atlas->Update({0, 0, 1, 1}, std::span(&full, 1));
    const Image image = renderer.DrawScreen();
    EXPECT_EQ(ScreenPixel(image, 50, 350), 0xFF0000FFu);
    EXPECT_EQ(ScreenPixel(image, 150, 350), 0x000000FFu);
}

TEST_F(Draw2D, APictureMadeReadyElsewhereDrawsAsItWouldHaveAndGivesWayToAChange) {
    const std::vector<std::uint8_t> pixels{255, 0, 0, 128, 40, 200, 90, 77};
    const auto picture = [&] {
        auto texture = std::make_shared<Texture>(IVec2{2, 1}, PixelFormat::Rgba8, pixels);
        texture->SetSmooth(false);
        return texture;
    };
    const auto plain = picture();
    const auto ready = picture();
    ready->PrepareUpload();
    const auto changed = picture();
    // Prepared before the change, so what was made ready is out of date by the time of drawing and
    // must not win over the blue.
    changed->PrepareUpload();
    const std::uint8_t blue[] = {0, 0, 255, 255};
    changed->Update({0, 0, 1, 1}, blue);

    CanvasDrawList list;
    AddRect(list, {{0, 0}, {750, 1334}}, 0xFFFFFFFF);
    const std::shared_ptr<Texture> textures[] = {plain, ready, changed};
    for (int i = 0; i < 3; ++i) {
        list.SetTexture(textures[i]);
        // The squares start at x = 100, 300 and 500. In each, 20 pixels in is the left texel and
        // 80 pixels in the right one, hence the steps of 200 below.
        AddRect(list, {{100.0F + 200.0F * static_cast<float>(i), 100}, {100, 100}}, 0xFFFFFFFF);
    }
    const Image image = renderer.DrawScreen();
    for (const int x : {120, 180}) {
        EXPECT_EQ(ScreenPixel(image, x + 200, 150), ScreenPixel(image, x, 150)) << x;
    }
    EXPECT_TRUE(ready->TakePreparedUpload().empty()) << "the upload took it";
    EXPECT_EQ(ScreenPixel(image, 520, 150), 0x0000FFFFu);
    // The update touched the left texel only; the right one must still match the plain picture.
    EXPECT_EQ(ScreenPixel(image, 580, 150), ScreenPixel(image, 180, 150));
}

TEST_F(Draw2D, GreyEffectKeepsLightness) {
    CanvasDrawList list;
    list.SetEffect(Effect2D::Grey);
    AddRect(list, {{0, 0}, {100, 100}}, 0xFF0000FF);
    const std::uint32_t grey = ScreenPixel(renderer.DrawScreen(), 50, 50);
    const std::uint32_t red = grey >> 24;
    // A plain average of the three parts would give 255 / 3 = 85. The expected 76 shows that they
    // are weighted.
    EXPECT_NEAR(static_cast<int>(red), 76, 2);
    EXPECT_EQ(grey >> 16 & 0xFF, red);
    EXPECT_EQ(grey >> 8 & 0xFF, red);
}

TEST(Renderer, WithoutAContextTheFramesGoOnAndNoPictureIsMade) {
    TestEngine engine;
    Renderer& renderer = Renderer::Instance();
    // The camera and the list give the frames something to draw, so the zero below is due to the
    // lack of a context.
    Node::Create("Eye")->AddComponent<Camera>();
    CanvasDrawList list;
    AddRect(list, {{0, 0}, {10, 10}}, 0xFFFFFFFF);
    engine.Frames(3);
    EXPECT_FALSE(renderer.HasContext());
    EXPECT_EQ(renderer.LastFrame().frames, 0);
    EXPECT_EQ(renderer.SurfaceScale(), 1);
    EXPECT_THROW(renderer.DrawScreen(), DataError);
}

}  // namespace
}  // namespace plume
