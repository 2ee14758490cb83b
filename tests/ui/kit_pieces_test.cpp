// A popup put together from the kit's pieces, as every screen is, drawn through the renderer.
// With `PLUME_PICTURES` set, it is kept there as "kit_popup.png" for a person to look at.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/canvas/screen_rect.h"
#include "engine/canvas/sprite_image.h"
#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "ui/forms/ui_form.h"
#include "ui_world.h"

namespace plume {
namespace {

// "use" takes a piece from the kit and "with" fills in its values. The test finds nodes by path,
// so names here are part of its contract. Two nodes are called "Coins", a counter at the top and a
// button inside the panel, and only the path tells them apart. "Panel/Ribbon/Title" and the
// "Label" under a button do not appear here; they come from the pieces.
constexpr const char* kPopup = R"({
  "layer": 5,
  "components": {
    "Canvas": {}, "CanvasScaler": { "scaleMode": "ScaleWithScreenSize" },
    "OrvelGraphicRaycaster": { "raycastMode": "Vantor" }, "CUIForm": {}
  },
  "children": [
    { "name": "Backdrop", "anchor": "stretch", "inset": [0, 0, 0, 0],
      "components": { "Image": { "sprite": "Atlas/home/backdrop", "preserveAspect": false } } },
    { "name": "Coins", "use": "Kit/Counter", "anchor": "top-left", "at": [160, -70],
      "with": { "value": "1,250" } },
    { "name": "Lives", "use": "Kit/Counter", "anchor": "top-right", "at": [-160, -70],
      "with": { "icon": "Atlas/UI/icon_heart", "value": "5" } },
    { "name": "Dimmer", "use": "Kit/Dimmer" },
    { "name": "Panel", "use": "Kit/Panel", "with": { "title": "Out of Moves" },
      "children": [
        { "name": "Content", "children": [
          { "name": "Ask", "use": "Kit/Label", "anchor": "stretch-top", "at": [0, -60],
            "size": [0, 120],
            "with": { "text": "Keep going?", "size": 52, "color": "#6B3E1E", "outline": 0 } },
          { "name": "Progress", "use": "Kit/Bar", "anchor": "top", "at": [0, -190],
            "with": { "fill": 0.7 } },
          { "name": "Coins", "use": "Kit/Button", "anchor": "top", "at": [0, -320],
            "size": [420, 116], "with": { "color": "gold", "text": "Continue 100" } },
          { "name": "Watch", "use": "Kit/Button", "anchor": "top", "at": [0, -450],
            "size": [420, 116], "with": { "color": "blue", "text": "Watch a video" } },
          { "name": "Go", "use": "Kit/Button", "anchor": "bottom", "at": [-110, 40],
            "size": [200, 100], "with": { "color": "green", "text": "Retry", "textSize": 40 } },
          { "name": "Close", "use": "Kit/Button", "anchor": "bottom", "at": [110, 40],
            "size": [200, 100], "with": { "color": "red", "text": "Give up", "textSize": 40 } }
        ] }
      ] }
  ]
})";

// Screen points count up from the bottom while image rows count down from the top, so y is
// flipped: in an image 1334 high, y = 0 reads row 1333. Fractions are cut off. The point must lie
// inside the picture.
std::uint32_t PixelAt(const Image& image, Vec2 screen) {
    return image.At(static_cast<int>(screen.x), image.size.y - 1 - static_cast<int>(screen.y));
}

TEST(KitPieces, MakeAPopupWhoseButtonsShowTheirColours) {
    UiWorld world;
    // Opening the context throws on a machine that cannot draw. The test is then skipped with the
    // reason instead of failing.
    try {
        Renderer::Instance().Attach(OpenOffscreenContext());
    } catch (const std::exception& error) {
        GTEST_SKIP() << error.what();
    }
    UiWorld::Template("UIForm/Canvas_KitPopup", kPopup);
    CUIForm* form = UiWorld::Forms().OpenForm("UIForm/Canvas_KitPopup", false, false, false);
    ASSERT_NE(form, nullptr);
    world.Frames(3);
    const Image image = Renderer::Instance().DrawScreen();
    // Written ahead of the checks on texts and colours, so the picture is there to look at even
    // when one of those fails.
    if (const char* folder = std::getenv("PLUME_PICTURES")) {
        WritePng(std::filesystem::path(folder) / "kit_popup.png", image);
    }

    const Node& root = form->GetNode();
    const Ref<Node> title = root.Find("Panel/Ribbon/Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetComponent<Label>()->Text(), "Out of Moves");
    EXPECT_EQ(root.Find("Panel/Content/Coins/Label")->GetComponent<Label>()->Text(),
              "Continue 100");
    // The 0.7 given to the bar as "fill" has to arrive at the image inside the piece.
    EXPECT_FLOAT_EQ(
        root.Find("Panel/Content/Progress/Fill")->GetComponent<SpriteImage>()->FillAmount(), 0.7F);

    // Each button shows its own colour at its centre's left, where no letters are.
    const auto hueAt = [&](const char* path) {
        // The node is dereferenced unchecked, so each path passed in must exist. The sample lies
        // 24 pixels in from the left edge at half height: for bounds of 420 by 116 that is (24,
        // 58) from the lower left corner.
        const Rect rect = ScreenRect::Bounds(*root.Find(path));
        return PixelAt(image, rect.min + Vec2(24, rect.size.y * 0.5F));
    };
    // A pixel holds red in its top byte, then green, then blue, with the lowest byte unused here.
    // For 0xF5A623FF the three functions give 245, 166 and 35.
    const auto red = [](std::uint32_t c) { return static_cast<int>(c >> 24); };
    const auto green = [](std::uint32_t c) { return static_cast<int>(c >> 16 & 0xFF); };
    const auto blue = [](std::uint32_t c) { return static_cast<int>(c >> 8 & 0xFF); };
    const std::uint32_t gold = hueAt("Panel/Content/Coins");
    const std::uint32_t watch = hueAt("Panel/Content/Watch");
    const std::uint32_t go = hueAt("Panel/Content/Go");
    const std::uint32_t stop = hueAt("Panel/Content/Close");
    // Channels are compared with a margin instead of exact values, so shading on a button does not
    // matter as long as its main colour clearly leads.
    EXPECT_GT(red(gold), blue(gold) + 60);
    EXPECT_GT(blue(watch), red(watch) + 60);
    EXPECT_GT(green(go), red(go) + 40);
    EXPECT_GT(red(stop), green(stop) + 60);
}

}  // namespace
}  // namespace plume
