// From the loading screen to the main menu and into a level, as a player goes: the menu opens by
// itself once the bar is full, shows the level to play, and its play button starts that level.

#include <gtest/gtest.h>

#include "played_game.h"

namespace plume {
namespace {

TEST(MenuStory, TheLoadingScreenLeadsToTheMenuWhosePlayButtonStartsTheLevel) {
    PlayedGame game({"--pref", "gameLevel=2"});
    game.Ask("until UIForm/Canvas_Loading");
    const nlohmann::json menu = game.Ask("until UIForm/Canvas_Main 7000");
    EXPECT_GE(menu["ms"].get<int>(), 4500) << "after the loading bar, not before";
    EXPECT_EQ(game.Ask("forms")["forms"], nlohmann::json::array({"UIForm/Canvas_Main"}));
    EXPECT_EQ(game.Ask("node UIForm/Canvas_Main Bg/Home/PlayBtn/LevelText")["text"], "Level 2");

    game.Ask("wait 500");
    game.Ask("tap UIForm/Canvas_Main Bg/Home/PlayBtn");
    game.Ask("until UIForm/Canvas_Touch 1000");
    game.Ask("wait 2500");
    EXPECT_FALSE(game.IsOpen("UIForm/Canvas_Main"));
    EXPECT_FALSE(game.Ask("board")["items"].empty()) << "the level's items lie in the box";
}

}  // namespace
}  // namespace plume
