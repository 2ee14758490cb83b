/*
 * Looks shaders up by name and checks that materials made from them change the drawn picture. The
 * drawing tests build a canvas world, run its frame and then draw the screen offscreen, in that
 * order, comparing treated pixels with untreated ones from the same scene. Grey and blur are set
 * on single graphics, while the wave is an effect on a camera and works on all that the camera
 * drew. If PLUME_PICTURES names a folder, the pictures are also written there.
 */
#include "engine/render/shader.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/canvas/canvas_world.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/sprite_image.h"
#include "engine/content/resources.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"

namespace plume {
namespace {

std::uint32_t ScreenPixel(const Image& image, Vec2 at) {
    // The image counts rows from the top and the callers from the bottom: in a picture 1334 high,
    // y of 5 is row 1328. Fractions are cut off, not rounded.
    return image.At(static_cast<int>(at.x), image.size.y - 1 - static_cast<int>(at.y));
}

void Keep(const Image& picture, const std::string& name) {
    if (const char* folder = std::getenv("PLUME_PICTURES")) {
        WritePng(std::filesystem::path(folder) / (name + ".png"), picture);
    }
}

/// Black and white squares of one pixel each.
std::shared_ptr<Texture> Checkers(int side) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Squares alternate by the parity of x + y: (0, 0) is black, (1, 0) and (0, 1) are
            // white.
            const std::uint8_t value = (x + y) % 2 ? 255 : 0;
            pixels.insert(pixels.end(), {value, value, value, 255});
        }
    }
    return std::make_shared<Texture>(IVec2{side}, PixelFormat::Rgba8, std::move(pixels));
}

TEST(Shaders, AreFoundByTheNamesThatContentUses) {
    struct Case {
        std::string_view name;
        ShaderKind kind;
    };
    // Different names may lead to one kind, as the two grey ones do, yet each shader keeps the
    // name it was asked for.
    for (const Case& c : {Case{"UI/Default_Grey", ShaderKind::UiGrey},
                          Case{"Unlit/UIGrayScale", ShaderKind::UiGrey},
                          Case{"Custom/UISimpleBlurEffect", ShaderKind::UiBlur},
                          Case{"Framework/Kord/Obj3D2UI", ShaderKind::Ui},
                          Case{"Game/UI/Effect/Wave", ShaderKind::Wave}}) {
        const std::shared_ptr<const Shader> shader = Shader::Find(c.name);
        ASSERT_TRUE(shader) << c.name;
        EXPECT_EQ(shader->Kind(), c.kind) << c.name;
        EXPECT_EQ(shader->Name(), c.name);
        EXPECT_EQ(Shader::Find(c.name), shader) << "one shader a name";
    }
    // Names are matched with their letter case, and an unknown shader yields no material instead
    // of an error.
    EXPECT_FALSE(Shader::Find("ui/default_grey"));
    EXPECT_FALSE(Material::WithShader("Nothing/There"));

    const std::shared_ptr<Material> wave = Material::WithShader("Game/UI/Effect/Wave");
    wave->SetFloat("_curWaveDis", 1);
    // Setting a value again replaces the earlier one, and a value that was never set reads as
    // zero.
    wave->SetFloat("_curWaveDis", 1.5F);
    wave->SetVector("_startPos", {0.5F, 0.5F, 0, 0});
    EXPECT_EQ(wave->GetFloat("_curWaveDis"), 1.5F);
    EXPECT_EQ(wave->GetVector("_startPos"), Vec4(0.5F, 0.5F, 0, 0));
    EXPECT_EQ(wave->GetFloat("_waveWidth"), 0);
}

TEST(Shaders, GreyAndBlurMaterialsChangeHowGraphicsDraw) {
    CanvasWorld world;
    Renderer renderer;
    renderer.Attach(OpenOffscreenContext());
    const Ref<Node> form = CanvasWorld::MakeCanvas("Form");
    CanvasWorld::Box("Back", form, {0.5F, 0.5F}, {0, 0}, {750, 1334})
        ->AddComponent<SpriteImage>()
        ->SetColor(Color::FromHex(0xFFF1D6));
    const std::shared_ptr<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("Atlas/UI");
    std::vector<Ref<SpriteImage>> buttons;
    std::vector<Ref<RawImage>> boards;
    // Three columns, 230 pixels apart: the first stays plain for comparison, the second becomes
    // grey and the third blurred.
    for (int i = 0; i < 3; ++i) {
        const Ref<Node> button =
            CanvasWorld::Box("Button", form, {0.5F, 0.5F}, {-230 + 230.0F * i, 200}, {200, 90});
        buttons.push_back(button->AddComponent<SpriteImage>());
        buttons.back()->SetSprite(atlas->Find("button_green"));
        const Ref<Node> board =
            CanvasWorld::Box("Board", form, {0.5F, 0.5F}, {-230 + 230.0F * i, -100}, {192, 192});
        boards.push_back(board->AddComponent<RawImage>());
        boards.back()->SetTexture(Checkers(16));
    }
    for (const std::string_view name : {"UI/Default_Grey", "Custom/UISimpleBlurEffect"}) {
        const std::size_t i = name == "UI/Default_Grey" ? 1 : 2;
        buttons[i]->SetMaterial(Material::WithShader(name));
        boards[i]->SetMaterial(Material::WithShader(name));
    }
    world.Frame();
    const Image picture = renderer.DrawScreen();
    Keep(picture, "grey_and_blur");

    const Vec2 middle = Vec2(Screen::Size()) * 0.5F;
    const std::uint32_t grey = ScreenPixel(picture, middle + Vec2(0, 200));
    // A grey pixel has equal red, green and blue, whatever its brightness.
    EXPECT_EQ(grey >> 24, grey >> 16 & 0xFF);
    EXPECT_EQ(grey >> 24, grey >> 8 & 0xFF);
    const std::uint32_t green = ScreenPixel(picture, middle + Vec2(-230, 200));
    EXPECT_GT(green >> 16 & 0xFF, (green >> 24) + 40) << "plain is still green";

    // The middle of a square of the board, 12 pixels each: plain it is black or white, blurred
    // in between.
    const Vec2 square = middle + Vec2(0, -100) + Vec2(6, 6);
    const std::uint32_t sharp = ScreenPixel(picture, square + Vec2(-230, 0)) >> 24;
    EXPECT_TRUE(sharp < 30 || sharp > 225) << sharp;
    const std::uint32_t soft = ScreenPixel(picture, square + Vec2(230, 0)) >> 24;
    EXPECT_GT(soft, 40u);
    EXPECT_LT(soft, 215u);
    // Taking the material away must also undo its effect.
    buttons[2]->SetMaterial(nullptr);
    EXPECT_EQ(buttons[2]->GetEffect(), Effect2D::Normal);
}

TEST(Shaders, AWaveRipplesWhatTheCameraDrew) {
    CanvasWorld world;
    Renderer renderer;
    renderer.Attach(OpenOffscreenContext());
    const Ref<Camera> camera = Node::Create("UICamera")->AddComponent<Camera>();
    camera->projection = Projection::Orthographic;
    const Ref<Node> form = CanvasWorld::MakeCanvas("Form");
    // The canvas has to be drawn by this camera, or the camera's post effect would have no stripes
    // to bend.
    form->GetComponent<Canvas>()->SetMode(RenderMode::ScreenCamera);
    form->GetComponent<Canvas>()->SetCamera(camera);
    for (int i = 0; i < 16; ++i) {
        // Stripes 25 pixels wide every 50, centred from -350 onwards. Their many vertical edges
        // make even a small shift of the picture visible.
        CanvasWorld::Box("Stripe", form, {0.5F, 0.5F}, {-375 + 25.0F + 50.0F * i, 0}, {25, 1334})
            ->AddComponent<SpriteImage>()
            ->SetColor(i % 2 ? Color::FromHex(0x2A6FD8) : Color::FromHex(0xFFD23A));
    }
    world.Frame();
    // Drawn before the effect is set; both later pictures are measured against it.
    const Image still = renderer.DrawScreen();

    const std::shared_ptr<Material> wave = Material::WithShader("Game/UI/Effect/Wave");
    wave->SetFloat("_distanceFactor", 60);
    wave->SetFloat("_timeFactor", -30);
    wave->SetFloat("_totalFactor", 1);
    wave->SetFloat("_waveWidth", 0.3F);
    wave->SetFloat("_curWaveDis", 0.35F);
    wave->SetVector("_startPos", {0.5F, 0.5F, 0, 0});
    camera->postEffect = wave;
    world.Frame();
    const Image rippled = renderer.DrawScreen();
    Keep(rippled, "wave");
    EXPECT_NE(still, rippled);
    // Far beyond the wave's front the picture is as it was.
    EXPECT_EQ(ScreenPixel(rippled, {5, 5}), ScreenPixel(still, {5, 5}));
    EXPECT_EQ(ScreenPixel(rippled, {745, 1329}), ScreenPixel(still, {745, 1329}));

    // The camera shares this material, so the new value takes hold at the next draw without
    // setting the effect again.
    wave->SetFloat("_totalFactor", 0);
    world.Frame();
    EXPECT_EQ(renderer.DrawScreen(), still) << "a wave of no strength copies the picture as it is";
}

}  // namespace
}  // namespace plume
