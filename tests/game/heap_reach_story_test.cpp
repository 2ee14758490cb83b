// On every screen shape the game must hold together on, a deep heap settles where the player sees
// it, in the tray between the row and the top bar, and every item of it can be reached in turn.

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "played_game.h"

namespace plume {
namespace {

/// About half an item's height on the screen, as a share of the screen's height.
constexpr float kHalfItemOfHeight = 0.02F;

class HeapReachStory : public testing::TestWithParam<IVec2> {};

TEST_P(HeapReachStory, EveryItemRestsInSightAndIsReachedInTurn) {
    const IVec2 screen = GetParam();
    const std::string size = fmt::format("{}x{}", screen.x, screen.y);
    const std::string levels = HostLevels(2, 36, "default", 600);
    PlayedGame game({"--screen", size.c_str(), "--pref", "gameLevel=2", "--set", levels.c_str()});
    game.StartLevel();
    // An item leaning on the far wall on top of others may reach a little under the top bar;
    // its lower half must still show.
    const float partShown = kHalfItemOfHeight * static_cast<float>(screen.y);
    const auto [lowest, farEdge] = game.TrayEdges();
    const float highest = farEdge + partShown;
    const nlohmann::json board = game.Ask("board");
    ASSERT_EQ(board["items"].size(), 108U);
    int reachable = 0;
    for (const nlohmann::json& item : board["items"]) {
        const float x = item["x"];
        const float y = item["y"];
        EXPECT_TRUE(x > 0 && x < static_cast<float>(screen.x) && y > lowest && y < highest)
            << "kind " << item["kind"] << " rests at " << x << ", " << y << " outside the tray's "
            << lowest << " to " << highest;
        reachable += item["reachable"].get<bool>() ? 1 : 0;
    }
    EXPECT_GE(reachable, 15) << "the top of the heap lies open";
    const nlohmann::json won = game.Ask("win");
    EXPECT_EQ(won["taps"], 108) << "a tap that sent nothing, at " << size;
}

INSTANTIATE_TEST_SUITE_P(Screens, HeapReachStory,
                         testing::Values(IVec2(720, 1280), IVec2(750, 1334), IVec2(1080, 2400),
                                         IVec2(1536, 2048)),
                         [](const testing::TestParamInfo<IVec2>& info) {
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace plume
