// The render effects, and pictures of them drawn through the renderer: a 3D item shown inside a
// form, grey and blurred buttons, a line drawn in screen pixels, and the wave over it all. With
// `PLUME_PICTURES` set, the pictures are kept there for a person to look at.

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/canvas/raw_image.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "framework/utilities/tag_manager.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/asset_tag.h"
#include "resources/assets/resource_kind.h"
#include "resources/assets/ui_resources.h"
#include "ui/effects/global_form.h"
#include "ui/effects/line.h"
#include "ui/effects/obj_3d_to_ui.h"
#include "ui/effects/screen_line.h"
#include "ui/effects/wave_effect.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

// This is a layer index, compared with a node's Layer(); cameras and lights take a mask, so it
// goes through MaskOf for them.
const int k3DUILayer = TagManager::Layer::NameToLayer(Obj3D2UI::layer);

// The front is speed times time: 0.5 over 120 frames of 1/60 s gives 1.0. The tolerance of 0.02 is
// a little over two frames of travel (0.5 / 60 is about 0.008), so the material may trail the
// component by a frame without failing.
TEST(WaveEffect, FrontHasTravelledSpeedTimesSecondsAndReachesTheCamerasMaterial) {
    UiWorld world;
    const Ref<Node> node = Node::Create("Camera");
    const Ref<Camera> camera = node->AddComponent<Camera>();
    const Ref<WaveEffect> wave = node->AddComponent<WaveEffect>();
    ASSERT_TRUE(wave->material()) << "the wave shader is known by name";
    EXPECT_EQ(camera->postEffect, wave->material());
    wave->Play(0.5F);
    world.Frames(120);  // two seconds
    EXPECT_NEAR(wave->CurrentDistance(), 1.0F, 0.02F);
    const Material& material = *camera->postEffect;
    EXPECT_NEAR(material.GetFloat("_curWaveDis"), wave->CurrentDistance(), 0.02F);
    EXPECT_EQ(material.GetFloat("_distanceFactor"), 60);
    EXPECT_EQ(material.GetFloat("_timeFactor"), -30);
    EXPECT_EQ(material.GetFloat("_totalFactor"), 1);
    EXPECT_FLOAT_EQ(material.GetFloat("_waveWidth"), 0.3F);
    EXPECT_EQ(material.GetVector("_startPos"), Vec4(0.5F, 0.5F, 0, 0));

    // Disabling must take the material off the camera, or the camera would go on drawing with it.
    // The reference taken from postEffect above is not read after this point.
    wave->SetEnabled(false);
    EXPECT_FALSE(camera->postEffect);
}

/// A raw image with its view, and a small template object to show in it.
struct View {
    Ref<Node> node;
    Ref<Obj3D2UI> view;
};
// The raw image is added first, so it is already on the node when the view is added.
View MakeView(const char* name) {
    View made;
    made.node = Node::Create(name);
    made.node->AddComponent<RawImage>();
    made.view = made.node->AddComponent<Obj3D2UI>();
    return made;
}

TEST(Obj3D2UI, ViewsStandApartAndShowTheirObjectOnTheirOwnLayer) {
    UiWorld world;
    // The template is inactive while the shown object must be active, which tells the two apart.
    // The "Inner" child is there to show that the layer reaches below the top node.
    const Ref<Node> prefab = Node::Create("Ball");
    prefab->SetActive(false);
    Node::Create("Inner", prefab);

    // The sequence counter is static and earlier tests may have moved it, so positions are worked
    // out from its value here rather than from zero.
    const int before = Obj3D2UI::SequenceId();
    View first = MakeView("First");
    View second = MakeView("Second");
    first.view->SetData(prefab.Get(), 2, 50, {0, 0, 10}, eParticle);
    second.view->SetData(prefab.Get(), 3, 80, {0, 0, 10});
    // Each view gets the next slot, 1000 units along x. If `before` is 0, the first root stands at
    // (21000, 20000, 0) and the second at (22000, 20000, 0), far wider apart than the view sizes
    // of 2 and 3, so neither camera can see the other's object.
    const auto origin = [&](int views) {
        return Vec3(static_cast<float>(before + views) * 1000 + 20000, 20000, 0);
    };
    EXPECT_EQ(first.view->root()->Position(), origin(1));
    EXPECT_EQ(second.view->root()->Position(), origin(2));
    EXPECT_EQ(first.view->root()->Parent(), second.view->root()->Parent());
    EXPECT_EQ(first.view->root()->Parent()->Name(), "3DUIRoot");

    const Ref<Node> shown = first.view->renderObj();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->IsActiveSelf());
    // The offset passed to SetData counts from the view's own root: 10 along z, which lies within
    // the far clip of 50.
    EXPECT_EQ(shown->Position(), origin(1) + Vec3(0, 0, 10));
    EXPECT_EQ(shown->Require("Inner")->Layer(), k3DUILayer);
    EXPECT_EQ(first.view->root()->Name(), "Ball");
    const Camera& camera = *first.view->camera();
    EXPECT_EQ(camera.projection, Projection::Orthographic);
    EXPECT_EQ(camera.orthographicSize, 2);
    EXPECT_EQ(camera.farClip, 50);
    EXPECT_EQ(camera.cullingMask, MaskOf(k3DUILayer));
    EXPECT_EQ(camera.clearColor, Color(0, 0, 0, 0));
    EXPECT_EQ(camera.targetTexture->Size(), IVec2(512, 512));
    // The camera draws into the very texture that the raw image shows; two separate textures would
    // leave the form's picture empty.
    EXPECT_EQ(first.view->uiImage()->GetTexture(), camera.targetTexture);
    ASSERT_TRUE(first.view->uiImage()->GetMaterial()) << "particles show through their material";
    EXPECT_FALSE(second.view->uiImage()->GetMaterial());

    // No object empties the view; the texture and camera stay.
    first.view->SetData(nullptr, 2, 50, {0, 0, 10});
    // The old object goes with the frame, after which `shown`, a reference held since before,
    // tests false too. The root keeps its place, so emptying a view takes no new slot.
    world.Frame();
    EXPECT_FALSE(first.view->renderObj());
    EXPECT_FALSE(shown);
    EXPECT_EQ(first.view->root()->Position(), origin(1));

    // The root lives under "3DUIRoot" and not under the form's node, so its active state does not
    // follow by itself: the view has to pass it on, here at once and without a frame.
    first.node->SetActive(false);
    EXPECT_FALSE(first.view->root()->IsActiveSelf());
    first.node->SetActive(true);
    EXPECT_TRUE(first.view->root()->IsActiveSelf());
    // Taken before the node is destroyed, because the view that could hand it out goes with the
    // node. The root has another parent, so it disappears only if the view destroys it.
    const Ref<Node> root = first.view->root();
    first.node->Destroy();
    world.Frame();
    EXPECT_FALSE(root);
}

TEST(GlobalForm, SwitchesItsTouchEffectOffAtStartUntilAskedForIt) {
    UiWorld world;
    UiWorld::Template("Global", R"({ "components": { "GlobalForm": { "touchEffect": "Touch" } },
                                     "children": [{ "name": "Touch" }] })");
    // The global template is no form, so it is loaded and instantiated directly instead of through
    // the form manager. Instantiating it is also what gives GlobalForm::Instance() something to
    // return below.
    const Ref<Node> global =
        AB::ABSystem::ui()
            .bundle.LoadImme(AB::AbTag::Null, AB::enResType::ePrefab, "Global")
            ->Instantiate();
    const Ref<Node> touch = global->Require("Touch");
    EXPECT_FALSE(touch->IsActiveSelf());
    // A few frames show that nothing in the start of the form switches the effect back on.
    world.Frames(3);
    EXPECT_FALSE(touch->IsActiveSelf());
    GlobalForm::Instance()->EnableTouchEffect();
    EXPECT_TRUE(touch->IsActiveSelf());
    GlobalForm::Instance()->DisableTouchEffect();
    EXPECT_FALSE(touch->IsActiveSelf());
}

// `at` counts from the bottom left while image rows count from the top, so y is turned round: in a
// picture 1334 high, y = 330 reads row 1003. The shift drops the lowest byte and leaves red, green
// and blue at bits 16, 8 and 0, where the helpers below look. y must stay below the height, since
// y = height would give row -1.
std::uint32_t ScreenPixel(const Image& image, Vec2 at) {
    return image.At(static_cast<int>(at.x), image.size.y - 1 - static_cast<int>(at.y)) >> 8;
}
// The shift binds tighter than the mask, so the byte is moved down first: 0x336699 gives 0x33,
// which is 51.
int Red(std::uint32_t rgb) {
    return static_cast<int>(rgb >> 16 & 0xFF);
}
int Green(std::uint32_t rgb) {
    return static_cast<int>(rgb >> 8 & 0xFF);
}
int Blue(std::uint32_t rgb) {
    return static_cast<int>(rgb & 0xFF);
}

// The pixel positions in the tests repeat this layout, so the two must change together. Offsets
// count from the middle of a 750 wide screen (x = 375) and from the top or bottom edge: the item's
// centre is 470 + 20 = 490 below the top, and "Grey" lies at 375 + 180 = 555, 330 above the
// bottom.
constexpr const char* kEffectsForm = R"({
    "layer": 5,
    "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": {} },
    "children": [
      { "name": "Backdrop", "anchor": "stretch", "inset": [0, 0, 0, 0],
        "components": { "Image": { "sprite": "Atlas/home/backdrop" } } },
      { "name": "Panel", "anchor": "top", "at": [0, -470], "size": [620, 620],
        "components": { "Image": { "sprite": "Atlas/UI/panel", "type": "Sliced" } },
        "children": [
          { "name": "Item", "anchor": "center", "at": [0, -20], "size": [440, 440],
            "components": { "RawImage": {}, "Obj3D2UI": {} } } ] },
      { "name": "Plain", "anchor": "bottom", "at": [-180, 330], "size": [300, 130],
        "components": { "Image": { "sprite": "Atlas/UI/button_green", "type": "Sliced" } } },
      { "name": "Grey", "anchor": "bottom", "at": [180, 330], "size": [300, 130],
        "components": { "Image": { "sprite": "Atlas/UI/button_green", "type": "Sliced" } } },
      { "name": "Gold", "anchor": "bottom", "at": [-180, 160], "size": [300, 130],
        "components": { "Image": { "sprite": "Atlas/UI/button_gold", "type": "Sliced" } } },
      { "name": "Blur", "anchor": "bottom", "at": [180, 160], "size": [300, 130],
        "components": { "Image": { "sprite": "Atlas/UI/button_gold", "type": "Sliced" } } },
      { "name": "Lines", "anchor": "stretch", "inset": [0, 0, 0, 0],
        "components": { "Line": { "canvas": "..", "lineTrans": "." } } }
    ]
})";

// Sets up one form with all the effects and a renderer drawing offscreen; the tests then only take
// pictures. `form` is owned by the form manager in `world`, and stays null when SetUp stops early.
class RenderEffectsPicture : public testing::Test {
protected:
    void SetUp() override {
        try {
            // Where no offscreen context can be opened, the throw becomes a skip that carries its
            // reason, and the test body does not run, so `form` is never used while null.
            Renderer::Instance().Attach(OpenOffscreenContext());
        } catch (const std::exception& error) {
            GTEST_SKIP() << error.what();
        }
        UiWorld::Template("UIForm/Effects", kEffectsForm);
        form = UiWorld::Forms().OpenForm("UIForm/Effects", false, true, false);
        ASSERT_NE(form, nullptr);

        // The lights of the view, on its layer alone.
        const Ref<Node> sun = Node::Create("Sun");
        sun->SetLocalRotation(glm::quat(glm::radians(Vec3(40, -30, 0))));
        sun->AddComponent<Light>()->cullingMask = MaskOf(k3DUILayer);

        item = AB::ABSystem::ui()
                   .bundle
                   .LoadImme(AB::AbTag::Null, AB::enResType::ePrefab, "ItemPrefab/default/Item_1")
                   ->Instantiate();
        ASSERT_TRUE(item);
        // The item is only the source for the view and would otherwise stand in the scene itself;
        // the view's own object is active even when its source is not.
        item->SetActive(false);
        const Ref<Obj3D2UI> view = form->GetNode().Require<Obj3D2UI>("Panel/Item");
        view->SetData(item.Get(), 0.9F, 50, {0, 0, 20});
        // Turns the object the view shows, not the item, so it has to come after SetData, which
        // makes that object.
        view->renderObj()->SetLocalRotation(glm::quat(glm::radians(Vec3(-90, 25, 0))));

        form->GetNode().Require<Graphic>("Grey")->SetMaterial(
            Material::WithShader("UI/Default_Grey"));
        form->GetNode().Require<Graphic>("Blur")->SetMaterial(
            Material::WithShader("Custom/UISimpleBlurEffect"));
        world.Frames(2);
    }

    // The picture is always drawn and returned; the variable only decides whether a copy is
    // written as well, so results do not depend on it. Set but empty, it writes to the working
    // directory.
    Image Shot(const char* name) {
        Image image = Renderer::Instance().DrawScreen();
        if (const char* folder = std::getenv("PLUME_PICTURES"))
            WritePng(std::filesystem::path(folder) / name, image);
        return image;
    }

    UiWorld world;
    CUIForm* form = nullptr;
    Ref<Node> item;
};

TEST_F(RenderEffectsPicture, AnItemInsideAFormGreyAndBlurredButtonsAndALine) {
    const Image image = Shot("render-effects.png");
    // The item's view is not the panel's cream: the model was drawn into it.
    const Vec2 centre{375, 1334 - 490};
    // The sample is x = 85, 20 inside the panel's left edge at 375 - 310 = 65 and well left of the
    // item's edge at 375 - 220 = 155, so it shows the bare panel.
    const std::uint32_t panel = ScreenPixel(image, {375 - 290, 1334 - 470});
    EXPECT_NE(ScreenPixel(image, centre), panel);
    // The grey button has no colour; the green one beside it has.
    const std::uint32_t plain = ScreenPixel(image, {375 - 180, 330});
    const std::uint32_t grey = ScreenPixel(image, {375 + 180, 330});
    // Both buttons use the same green sprite, so only the material can explain the difference. The
    // margins of 30 and 12 leave room for shading and rounding.
    EXPECT_GT(Green(plain), Red(plain) + 30);
    EXPECT_NEAR(Red(grey), Green(grey), 12);
    EXPECT_NEAR(Green(grey), Blue(grey), 12);
    // The line runs up from the middle of the screen.
    const Ref<ScreenLine> line = form->GetNode().Require<Line>("Lines")->DrawnLine();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetNode().Name(), "LineTest");
    EXPECT_EQ(line->points.size(), 3U);
}

TEST_F(RenderEffectsPicture, TheWaveBendsWhatTheCameraDrew) {
    // Must be taken before the wave is added, since adding the component already puts its material
    // on the camera.
    const Image still = Shot("render-effects-still.png");
    const Ref<WaveEffect> wave = UiWorld::Forms().uiCamera()->GetNode().AddComponent<WaveEffect>();
    wave->Play(0.5F);
    // Half a second at speed 0.5 brings the front to about 0.25, so it is under way when the
    // second picture is drawn. Only a difference between the pictures is asked for, not an exact
    // image.
    world.Frame(std::chrono::milliseconds(500));
    world.Frame();
    const Image waved = Shot("render-effects-wave.png");
    EXPECT_NE(still.pixels, waved.pixels);
}

}  // namespace
}  // namespace plume
