/*
 * Checks how panels and backdrops are fitted to the screen: NotchAdaptation pulls a panel's
 * anchors in from the notch, and SceneBGAdapter resizes a background image. The tests play the
 * host by registering a hasNotch answer with the JavaBridge, and turn the screen through a shared
 * orientation that the fixture sets to portrait before each test. Answer and orientation are in
 * place before FittedPanel makes the component; each later turn is followed by a frame in which
 * the component can react.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/canvas/sprite_image.h"
#include "engine/java/java_bridge.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/node.h"
#include "ui/effects/notch_adaptation.h"
#include "ui/effects/scene_bg_adapter.h"
#include "ui/effects/screen_orientation.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

class ScreenFittingTest : public testing::Test {
protected:
    ScreenFittingTest() { SetCurrentScreenOrientation(ScreenOrientation::Portrait); }

    void HostSays(bool notch) {
        JavaBridge::Instance().Register(std::string(NotchAdaptation::kHelperClass), "hasNotch",
                                        [notch] { return notch; });
    }
    /// A full-screen panel fitted by a component made now.
    Ref<Node> FittedPanel(bool portrait = true) {
        const Ref<Node> canvas = Node::Create("Canvas");
        canvas->SetSizeDelta({1080, 2340});
        const Ref<Node> panel = Node::Create("Panel", canvas);
        panel->SetAnchors(Vec2(0), Vec2(1));
        const Ref<Node> holder = Node::Create("Fitter", canvas);
        // Kept inactive while the fields are set, so that the component first runs with its panel
        // and orientation in place.
        holder->SetActive(false);
        const Ref<NotchAdaptation> fitter = holder->AddComponent<NotchAdaptation>();
        fitter->panelRectTransform = panel;
        fitter->isPortrait = portrait;
        holder->SetActive(true);
        return panel;
    }
    void Turn(ScreenOrientation orientation) {
        SetCurrentScreenOrientation(orientation);
        world.Frame();
    }

    UiWorld world{{1080, 2340}};
};

TEST_F(ScreenFittingTest, ANotchPullsTheEdgeOnItsSideInAndFollowsTheTurns) {
    HostSays(true);
    const Ref<Node> panel = FittedPanel();
    // The inset is 60 of the screen's 2340 height, so the top anchor drops to about 0.974.
    EXPECT_FLOAT_EQ(panel->AnchorMax().y, 1 - 60.F / 2340);
    EXPECT_EQ(panel->AnchorMin(), Vec2(0));

    // The notch is now at the lower edge, so the bottom anchor rises to about 0.026 and the top
    // one returns to 1.
    Turn(ScreenOrientation::PortraitUpsideDown);
    EXPECT_FLOAT_EQ(panel->AnchorMin().y, 60.F / 2340);
    EXPECT_EQ(panel->AnchorMax(), Vec2(1)) << "each fit starts from the authored anchors";

    Turn(ScreenOrientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(panel->AnchorMin().y, 60.F / 2340) << "a portrait fit leaves landscape alone";
}

TEST_F(ScreenFittingTest, LandscapeFitsMoveTheSideEdges) {
    HostSays(true);
    SetCurrentScreenOrientation(ScreenOrientation::LandscapeLeft);
    const Ref<Node> panel = FittedPanel(false);
    // Sideways the inset is a share of the width: 60 / 1080 is about 0.056, taken from the left
    // edge here and from the right one after the turn.
    EXPECT_FLOAT_EQ(panel->AnchorMin().x, 60.F / 1080);
    Turn(ScreenOrientation::LandscapeRight);
    EXPECT_FLOAT_EQ(panel->AnchorMax().x, 1 - 60.F / 1080);
    EXPECT_EQ(panel->AnchorMin(), Vec2(0));
}

TEST_F(ScreenFittingTest, NoNotchOrAHelperThatFailsNeverMovesTheAnchors) {
    const struct {
        const char* what;
        std::function<void()> host;
    } hosts[] = {
        {"no notch", [this] { HostSays(false); }},
        {"no helper", [] {}},
        {"a helper that throws",
         [] {
             // The exception has to count as no notch; if it escaped, it would fail the test.
             JavaBridge::Instance().Register(std::string(NotchAdaptation::kHelperClass), "hasNotch",
                                             []() -> bool { throw std::runtime_error("no JNI"); });
         }},
    };
    for (const auto& host : hosts) {
        host.host();
        SetCurrentScreenOrientation(ScreenOrientation::Portrait);
        const Ref<Node> panel = FittedPanel();
        // Turning over and back gives the component three chances to fit, and none may leave a
        // shift behind.
        Turn(ScreenOrientation::PortraitUpsideDown);
        Turn(ScreenOrientation::Portrait);
        EXPECT_EQ(panel->AnchorMin(), Vec2(0)) << host.what;
        EXPECT_EQ(panel->AnchorMax(), Vec2(1)) << host.what;
    }
}

TEST_F(ScreenFittingTest, ABackdropGrowsWithTheScreensHeightForItsWidth) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 750, 1334};
    const Ref<Node> node = Node::Create("Backdrop");
    // The anchors start apart, so the check below proves that they are brought together, which
    // makes SizeDelta the plain size of the node.
    node->SetAnchors(Vec2(0.5F), Vec2(1));
    const Ref<SpriteImage> image = node->AddComponent<SpriteImage>();
    image->SetSprite(sprite);
    // At the screen's shape of 2340 / 1080, a width of 750 needs a height of 1625. That is 1.218
    // times the sprite's 1334, and the same factor widens 750 to 913.6, so the picture keeps its
    // proportions.
    SceneBGAdapter::ChangeBGSize(*image);
    EXPECT_EQ(node->AnchorMax(), node->AnchorMin());
    EXPECT_NEAR(node->SizeDelta().x, 913.6F, 0.1F);
    EXPECT_NEAR(node->SizeDelta().y, 1625.0F, 0.1F);
}

}  // namespace
}  // namespace plume
