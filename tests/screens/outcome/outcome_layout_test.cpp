// Every popup of a level's end, whole on the screens of the phones and tablets that it must suit.

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/canvas/graphic.h"
#include "engine/scene/node.h"
#include "outcome_world.h"

namespace plume {
namespace {

using test::OutcomeWorld;

// The test opens these one after another in the same world. A popup missing from this list is not
// checked.
constexpr std::string_view kForms[] = {UIFormName::Canvas_TimeUp,     UIFormName::Canvas_OutOfBox,
                                       UIFormName::Canvas_GameReward, UIFormName::Canvas_Success,
                                       UIFormName::Canvas_Puse,       UIFormName::Canvas_Fail,
                                       UIFormName::Canvas_FailToStay};

bool Inside(const Rect& inner, const Rect& outer) {
    // Allows one unit of rounding on each side: on a screen 720 wide, a right edge at 720.6 passes
    // and one at 721.5 fails.
    constexpr float kSlack = 1;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.Max().x <= outer.Max().x + kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

/// The active nodes under the node that draw something, with their paths.
void Drawn(const Node& node, const std::string& path,
           std::vector<std::pair<std::string, Ref<Node>>>& out) {
    // Goes depth first, so a parent is listed before its children. The node passed in is not
    // listed itself, which is why the test checks the panel separately.
    for (const Ref<Node>& child : node.Children()) {
        // Skips the whole subtree, since nothing below an inactive node shows.
        if (!child->IsActive()) continue;
        const std::string at = path + "/" + child->Name();
        // A child without a Graphic is left out, but its own children are still searched.
        if (child->GetComponent<Graphic>()) out.emplace_back(at, child);
        Drawn(*child, at, out);
    }
}

class OutcomeLayout : public testing::TestWithParam<IVec2> {};

TEST_P(OutcomeLayout, EveryPopupShowsWholeOnTheScreen) {
    const IVec2 size = GetParam();
    OutcomeWorld world(size);
    const Rect screen{{0, 0}, Vec2(size)};
    for (const std::string_view path : kForms) {
        CUIForm* form = OutcomeWorld::Forms().OpenForm(path, false, true, false);
        ASSERT_NE(form, nullptr) << path;
        // Gives the opening animation time to finish, so that the rectangles are measured at rest
        // and not while the panel is still springing to its size.
        world.Run(1);
        const Ref<Node> panel = form->GetNode().Require("Bg");
        const Rect whole = OutcomeWorld::Forms().GetRect(*panel);
        EXPECT_TRUE(Inside(whole, screen)) << path << " leaves the screen";
        std::vector<std::pair<std::string, Ref<Node>>> drawn;
        Drawn(*panel, "Bg", drawn);
        for (const auto& [name, node] : drawn) {
            // The rays and the glow may spread beyond the panel; everything else stays on it.
            if (name.find("Rays") != std::string::npos || name.find("Glow") != std::string::npos)
                continue;
            const Rect piece = OutcomeWorld::Forms().GetRect(*node);
            EXPECT_TRUE(Inside(piece, screen)) << path << " " << name;
        }
        // Closes each popup before the next opens, so that one never stands over another while it
        // is measured.
        OutcomeWorld::Forms().CloseForm(path);
        world.Frame();
    }
}

// The shapes are 9:16, a tall 9:20 and a broad 3:4, so a panel must fit both a narrow screen and a
// wide one.
INSTANTIATE_TEST_SUITE_P(Screens, OutcomeLayout,
                         testing::Values(IVec2(720, 1280), IVec2(1080, 2400), IVec2(1536, 2048)),
                         [](const testing::TestParamInfo<IVec2>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace plume
