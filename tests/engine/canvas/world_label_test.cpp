#include "engine/canvas/world_label.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/canvas/world_bar.h"
#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "support/test_engine.h"

namespace plume {
namespace {

/// A pixel of a picture, from the lower left as the screen counts.
std::uint32_t ScreenPixel(const Image& image, Vec2 at) {
    return image.At(static_cast<int>(at.x), image.size.y - 1 - static_cast<int>(at.y));
}

class WorldText : public testing::Test {
protected:
    void SetUp() override {
        renderer.Attach(OpenOffscreenContext());
        camera = Node::Create("Camera")->AddComponent<Camera>();
        camera->GetNode().SetTag("MainCamera");
        camera->clearColor = Color::FromHex(0x1E5E6A);
        // Looking down at the slot row from above and in front, as the board's camera does.
        camera->GetNode().SetPosition({0, 6, -8});
        camera->GetNode().SetRotation(FromEuler({35, 0, 0}));
    }

    TestEngine engine;
    Renderer renderer;
    Ref<Camera> camera;
};

TEST_F(WorldText, TheComboLabelAndBarStandInTheScene) {
    const Ref<Node> combo = Node::Create("Combo");
    combo->SetPosition({0, 1, 0});
    const Ref<WorldBar> bar = Node::Create("Bar", combo)->AddComponent<WorldBar>();
    const std::shared_ptr<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("Atlas/UI");
    ASSERT_TRUE(atlas);
    bar->SetTrack(atlas->Find("bar_track"), kWhite);
    bar->SetFillLook(atlas->Find("bar_fill"), kWhite);
    bar->SetSize({4, 0.45F});
    bar->SetInset(0.06F);
    bar->SetFill(0.5F);
    bar->GetNode().SetRotation(FromEuler({35, 0, 0}));
    const Ref<WorldLabel> label = Node::Create("Label", combo)->AddComponent<WorldLabel>();
    label->GetNode().SetLocalPosition({0, 0.6F, 0});
    label->SetText("Combo x3");
    label->SetFontSize(0.7F);
    label->SetBold(true);
    label->SetOutline(Color::FromHex(0x5A2A00), 0.08F);
    label->SetPivot({0.5F, 0});
    label->SetSortingOrder(1);
    engine.Frame();

    const Image picture = renderer.DrawScreen();
    if (const char* folder = std::getenv("PLUME_PICTURES")) {
        WritePng(std::filesystem::path(folder) / "combo_label_and_bar.png", picture);
    }
    const std::uint32_t background = 0x1E5E6AFF;
    // The bar's filled half and its empty half differ; the label stands above them.
    const Vec2 filled = Vec2(camera->WorldToScreenPoint(combo->LocalToWorld({-1, 0, 0})));
    const Vec2 empty = Vec2(camera->WorldToScreenPoint(combo->LocalToWorld({1, 0, 0})));
    EXPECT_NE(ScreenPixel(picture, filled), background);
    EXPECT_NE(ScreenPixel(picture, empty), background);
    EXPECT_NE(ScreenPixel(picture, filled), ScreenPixel(picture, empty));
    int inked = 0;
    const Vec2 text = Vec2(camera->WorldToScreenPoint(combo->LocalToWorld({0, 0.95F, 0})));
    for (int dx = -150; dx <= 150; dx += 3) {
        inked += ScreenPixel(picture, text + Vec2(dx, 0)) != background;
    }
    EXPECT_GT(inked, 20) << "the label's letters cross the line through its middle";

    // At rest nothing is made again; a change of fill is.
    const std::uint32_t barRevision = bar->DrawList().Revision();
    const std::uint32_t labelRevision = label->DrawList().Revision();
    engine.Frames(3);
    EXPECT_EQ(bar->DrawList().Revision(), barRevision);
    EXPECT_EQ(label->DrawList().Revision(), labelRevision);
    bar->SetFill(0.1F);
    engine.Frame();
    EXPECT_NE(bar->DrawList().Revision(), barRevision);
    EXPECT_EQ(ScreenPixel(renderer.DrawScreen(), filled), ScreenPixel(picture, empty))
        << "with less fill the left part shows the track";
}

TEST_F(WorldText, ALabelFacingTheCameraKeepsItsSizeOnTheScreenAsItTurns) {
    const Ref<WorldLabel> label = Node::Create("Label")->AddComponent<WorldLabel>();
    label->SetText("x12");
    label->SetFontSize(1);
    engine.Frame();
    const auto width = [&] {
        float low = 1e9F;
        float high = -1e9F;
        for (const Vertex2D& vertex : label->DrawList().Vertices()) {
            low = std::min(low, vertex.position.x);
            high = std::max(high, vertex.position.x);
        }
        return high - low;
    };
    const float facing = width();
    EXPECT_GT(facing, 20);
    label->GetNode().SetRotation(FromEuler({0, 60, 0}));
    engine.Frame();
    EXPECT_NEAR(width(), facing, 1);
    label->SetFacing(Facing::Fixed);
    engine.Frame();
    EXPECT_LT(width(), facing * 0.6F) << "a fixed label turns away with its node";

    label->GetNode().SetPosition({0, 0, -20});
    engine.Frame();
    EXPECT_TRUE(label->DrawList().Vertices().empty()) << "behind the camera it is not drawn";
}

}  // namespace
}  // namespace plume
