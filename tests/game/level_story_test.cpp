// Levels played to their end by real taps, as a player plays them.

#include <string>

#include <gtest/gtest.h>

#include "played_game.h"

namespace plume {
namespace {

/// A level table from the host in which level 2 holds `kinds` kinds of the theme.
std::string HostLevels(int kinds, std::string_view theme, int seconds) {
    return fmt::format(
        "host.levelConfig={{\"defaultMinProps\":6,\"defaultMaxProps\":6,\"defaultMinTime\":300,"
        "\"defaultMaxTime\":300,\"Items\":[{{\"level\":2,\"minProps\":{0},\"maxProds\":{0},"
        "\"minTime\":{2},\"maxTime\":{2},\"model\":\"{1}\"}}]}}",
        kinds, theme, seconds);
}

int CountItems(const nlohmann::json& board) {
    return static_cast<int>(board["items"].size() + board["row"].size());
}

TEST(LevelStory, TheTutorialIsWonByNineTapsAndLeadsToTheSecondLevel) {
    PlayedGame game({"--pref", "gameLevel=1"});
    game.StartLevel();
    ASSERT_EQ(CountItems(game.Ask("board")), 9);
    const nlohmann::json won = game.Ask("win");
    EXPECT_EQ(won["taps"], 9);
    game.Ask("wait 500");
    EXPECT_EQ(game.Ask("pref gameLevel")["value"], 2);
    EXPECT_EQ(game.Ask("pref hadGuide")["value"], 1) << "the first tap ends the tutorial's hand";
}

TEST(LevelStory, AFiftyKindLevelIsWonWellWithinItsTime) {
    const std::string levels = HostLevels(50, "christmas", 400);
    PlayedGame game({"--pref", "gameLevel=2", "--set", levels.c_str()});
    game.StartLevel();
    ASSERT_EQ(CountItems(game.Ask("board")), 150);
    const nlohmann::json won = game.Ask("win");
    EXPECT_GE(won["taps"], 150);
    EXPECT_LT(won["ms"], 400'000);
    game.Ask("wait 500");
    EXPECT_EQ(game.Ask("pref gameLevel")["value"], 3);
    fmt::print("fifty kinds: {} taps in {} ms of play\n", won["taps"].get<int>(),
               won["ms"].get<int>());
}

TEST(LevelStory, SevenKindsInTheRowWithoutATripleLoseTheLevel) {
    const std::string levels = HostLevels(12, "default", 300);
    PlayedGame game({"--pref", "gameLevel=2", "--set", levels.c_str()});
    game.StartLevel();
    std::vector<int> taken;
    for (int slot = 0; slot < 7; ++slot) {
        const nlohmann::json board = game.Ask("board");
        for (const nlohmann::json& item : board["items"]) {
            const int kind = item["kind"];
            if (!item["reachable"] || std::find(taken.begin(), taken.end(), kind) != taken.end()) {
                continue;
            }
            EXPECT_EQ(game.Ask(fmt::format("pick {}", kind))["sent"], true);
            taken.push_back(kind);
            break;
        }
        game.Ask("wait 300");
    }
    ASSERT_EQ(taken.size(), 7U) << "seven kinds lie within reach";
    game.Ask("wait 500");
    EXPECT_EQ(game.lossTitles(), std::vector<int>{0}) << "the banner shows the full row";
    const nlohmann::json lost = game.Try("win");
    EXPECT_EQ(lost["ok"], false);
    EXPECT_NE(lost["error"].get<std::string>().find("row"), std::string::npos) << lost.dump();
}

}  // namespace
}  // namespace plume
