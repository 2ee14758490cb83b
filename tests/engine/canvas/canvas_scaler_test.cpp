#include <gtest/gtest.h>

#include "engine/canvas/event_system.h"
#include "engine/canvas/screen_rect.h"
#include "engine/canvas/sprite_image.h"
#include "engine/render/camera.h"
#include "canvas_world.h"

namespace plume {
namespace {

struct ScreenCase {
    IVec2 screen;
    float match;
    /// What the screen is in canvas units, and what the corner button covers on the screen.
    Vec2 canvasSize;
    Rect pauseOnScreen;
};

class CanvasScalerTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScalerTest, FormsKeepTheirPlacesOnEveryScreen) {
    const ScreenCase& screen = GetParam();
    CanvasWorld world(screen.screen);
    const Ref<Node> root = CanvasWorld::MakeCanvas("Form");
    root->GetComponent<CanvasScaler>()->matchWidthOrHeight = screen.match;
    // A button in the upper right corner and a bar stretched along the bottom, 40 units in.
    const Ref<Node> pause = CanvasWorld::Box("Pause", root, {1, 1}, {-70, -70}, {96, 96});
    const Ref<Node> bar = Node::Create("Bar", root);
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5F, 0});
    bar->SetOffsets({40, 40}, {-40, 140});
    // Right in the frame in which it was made, before any frame has run.
    root->GetComponent<Canvas>()->Refresh();

    EXPECT_NEAR(root->LocalRect().size.x, screen.canvasSize.x, 0.01F);
    EXPECT_NEAR(root->LocalRect().size.y, screen.canvasSize.y, 0.01F);
    const Rect onScreen = ScreenRect::Bounds(*pause);
    EXPECT_NEAR(onScreen.min.x, screen.pauseOnScreen.min.x, 0.01F);
    EXPECT_NEAR(onScreen.min.y, screen.pauseOnScreen.min.y, 0.01F);
    EXPECT_NEAR(onScreen.size.x, screen.pauseOnScreen.size.x, 0.01F);
    EXPECT_NEAR(onScreen.size.y, screen.pauseOnScreen.size.y, 0.01F);
    // The bar spans the screen less its margins, at any scale.
    const float scale = static_cast<float>(screen.screen.x) / screen.canvasSize.x;
    const Rect barOnScreen = ScreenRect::Bounds(*bar);
    EXPECT_NEAR(barOnScreen.min.x, 40 * scale, 0.01F);
    EXPECT_NEAR(barOnScreen.Max().x, static_cast<float>(screen.screen.x) - 40 * scale, 0.01F);
    EXPECT_NEAR(barOnScreen.min.y, 40 * scale, 0.01F);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    testing::Values(
        // By width: the phone itself, and smaller, longer and squarer screens.
        ScreenCase{{750, 1334}, 0, {750, 1334}, {{750 - 118, 1334 - 118}, {96, 96}}},
        ScreenCase{
            {720, 1280}, 0, {750, 1333.3333F}, {{720 - 113.28F, 1280 - 113.28F}, {92.16F, 92.16F}}},
        ScreenCase{{1080, 2400},
                   0,
                   {750, 1666.6666F},
                   {{1080 - 169.92F, 2400 - 169.92F}, {138.24F, 138.24F}}},
        ScreenCase{{1536, 2048},
                   0,
                   {750, 1000},
                   {{1536 - 241.664F, 2048 - 241.664F}, {196.608F, 196.608F}}},
        // By height on the tablet: the canvas gets wider instead.
        ScreenCase{{1536, 2048},
                   1,
                   {1000.5F, 1334},
                   {{1536 - 181.14843F, 2048 - 181.14843F}, {147.375F, 147.375F}}}));

TEST(CanvasScaler, ExpandAndShrinkKeepTheReferenceInsideOrAround) {
    CanvasScaler scaler;
    scaler.screenMatch = ScreenMatch::Expand;
    EXPECT_FLOAT_EQ(scaler.ScaleFor({1080, 2400}), 1.44F);
    scaler.screenMatch = ScreenMatch::Shrink;
    EXPECT_NEAR(scaler.ScaleFor({1080, 2400}), 2400.0F / 1334, 1e-5F);
    // Halfway between width and height, on a logarithmic scale.
    scaler.screenMatch = ScreenMatch::MatchWidthOrHeight;
    scaler.matchWidthOrHeight = 0.5F;
    EXPECT_NEAR(scaler.ScaleFor({1500, 1334}), std::sqrt(2.0F), 1e-5F);
    scaler.scaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 3;
    EXPECT_EQ(scaler.ScaleFor({1080, 2400}), 3);
}

}  // namespace
}  // namespace plume

namespace plume {
namespace {

TEST(CanvasCameraMode, AFormSeenByTheUiCameraLiesWhereAnOverlayWould) {
    CanvasWorld world({1080, 2400});
    // As the form manager sets it up: a root far from the origin, an orthographic camera in it,
    // and the form's canvas 500 in front of the camera.
    const Ref<Node> root = Node::Create("UIRoot");
    root->SetLocalPosition({1000, 1000, 1000});
    const Ref<Node> eye = Node::Create("UICamera", root);
    const Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->projection = Projection::Orthographic;
    camera->orthographicSize = 5;
    const Ref<Node> form = CanvasWorld::MakeCanvas("Form");
    form->SetParent(root);
    Canvas& canvas = *form->GetComponent<Canvas>();
    canvas.SetMode(RenderMode::ScreenCamera);
    canvas.SetCamera(camera);
    canvas.SetPlaneDistance(500);
    const Ref<Node> pause = CanvasWorld::Box("Pause", form, {1, 1}, {-70, -70}, {96, 96});
    pause->AddComponent<SpriteImage>();
    canvas.Refresh();

    const Rect onScreen = ScreenRect::Bounds(*pause);
    EXPECT_NEAR(onScreen.min.x, 1080 - 118 * 1.44F, 0.05F);
    EXPECT_NEAR(onScreen.min.y, 2400 - 118 * 1.44F, 0.05F);
    EXPECT_NEAR(onScreen.size.x, 96 * 1.44F, 0.05F);
    EXPECT_NEAR(form->Position().z, 1500, 1e-3F);
    EXPECT_EQ(EventSystem::Instance().RaycastTop(onScreen.Center()).node, pause);
    // Flattened in depth, as a popup's spring may leave it, it is still hit.
    pause->SetLocalScale({1, 1, 0});
    EXPECT_EQ(EventSystem::Instance().RaycastTop(onScreen.Center()).node, pause);
}

}  // namespace
}  // namespace plume
