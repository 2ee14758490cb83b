// Draws stacked forms through the renderer: a full-screen form, a popup over it on the UI camera,
// a toast strip as an overlay, and then a form that hides what lies under it. With
// `PLUME_PICTURES` set, the pictures are kept there as "forms.png" and "forms_covered.png".

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

/// A form with one coloured rectangle, `inset` from the screen's edges as `[l, b, r, t]`.
std::string ColourForm(const std::string& colour, const std::string& inset,
                       const std::string& settings = "") {
    return fmt::format(R"({{
        "layer": 5,
        "components": {{ "Canvas": {{}}, "CanvasScaler": {{}},
                         "OrvelGraphicRaycaster": {{ "raycastMode": "Vantor" }},
                         "CUIForm": {{ {} }} }},
        "children": [{{ "name": "Fill", "anchor": "stretch", "inset": {},
                        "components": {{ "Image": {{ "color": "{}" }} }} }}]
    }})",
                       settings, inset, colour);
}

std::uint32_t ScreenPixel(const Image& image, int x, int y) {
    return image.At(x, image.size.y - 1 - y) >> 8;
}

void Keep(const Image& image, const char* name) {
    if (const char* folder = std::getenv("PLUME_PICTURES")) {
        WritePng(std::filesystem::path(folder) / name, image);
    }
}

TEST(FormPicture, CameraFormsStackUnderOverlaysAndACoverHidesWhatIsBelow) {
    UiWorld world;
    try {
        Renderer::Instance().Attach(OpenOffscreenContext());
    } catch (const std::exception& error) {
        GTEST_SKIP() << error.what();
    }
    UiWorld::Template("UIForm/Sky", ColourForm("#7EC8F0", "[0, 0, 0, 0]"));
    UiWorld::Template("UIForm/Popup", ColourForm("#FFF4DC", "[125, 417, 125, 417]"));
    UiWorld::Template("UIForm/Toast",
                      ColourForm("#303030", "[0, 100, 0, 1134]", R"("m_isModal": false)"));
    UiWorld::Template("UIForm/Cover",
                      ColourForm("#FF8800", "[0, 0, 0, 0]", R"("m_hideUnderForms": true)"));
    CUIManager& forms = UiWorld::Forms();
    forms.OpenForm("UIForm/Sky", false, true, false);
    forms.OpenForm("UIForm/Popup", false, true, false);
    forms.OpenForm("UIForm/Toast", true, false, false);
    world.Frames(2);
    const Image stacked = Renderer::Instance().DrawScreen();
    Keep(stacked, "forms.png");
    EXPECT_EQ(ScreenPixel(stacked, 20, 20), 0x7EC8F0U);
    EXPECT_EQ(ScreenPixel(stacked, 375, 667), 0xFFF4DCU) << "the popup over the sky";
    EXPECT_EQ(ScreenPixel(stacked, 375, 150), 0x303030U) << "the toast over both";
    EXPECT_EQ(ScreenPixel(stacked, 375, 300), 0x7EC8F0U);

    forms.OpenForm("UIForm/Cover", false, true, false);
    world.Frames(2);
    const Image covered = Renderer::Instance().DrawScreen();
    Keep(covered, "forms_covered.png");
    EXPECT_EQ(ScreenPixel(covered, 375, 667), 0xFF8800U);
    EXPECT_EQ(ScreenPixel(covered, 375, 150), 0x303030U) << "an overlay stays above the cover";
}

}  // namespace
}  // namespace plume
