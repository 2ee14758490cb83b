// Levels played to their end by real taps, as a player plays them.

#include <string>

#include <gtest/gtest.h>

#include "played_game.h"

namespace plume {
namespace {

// Counts the row as well as the box, so items already taken still belong to the total.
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
    // Fifty kinds with three items each give the 150 items checked below; 400 is the clock in
    // seconds, the same limit as the 400'000 ms.
    const std::string levels = HostLevels(2, 50, "christmas", 400);
    PlayedGame game({"--pref", "gameLevel=2", "--set", levels.c_str()});
    game.StartLevel();
    ASSERT_EQ(CountItems(game.Ask("board")), 150);
    const nlohmann::json won = game.Ask("win");
    // Each item needs a tap of its own, so 150 is the least; extra taps are allowed here.
    EXPECT_GE(won["taps"], 150);
    EXPECT_LT(won["ms"], 400'000);
    game.Ask("wait 500");
    EXPECT_EQ(game.Ask("pref gameLevel")["value"], 3);
    fmt::print("fifty kinds: {} taps in {} ms of play\n", won["taps"].get<int>(),
               won["ms"].get<int>());
}

// Takes one item of each of seven kinds. No kind comes twice, so no three can match and clear, and
// the seventh item fills the row.
TEST(LevelStory, SevenKindsInTheRowWithoutATripleLoseTheLevel) {
    const std::string levels = HostLevels(2, 12, "default", 300);
    PlayedGame game({"--pref", "gameLevel=2", "--set", levels.c_str()});
    game.StartLevel();
    std::vector<int> taken;
    for (int slot = 0; slot < 7; ++slot) {
        // The board is asked for again in each round, since taking an item changes what lies in
        // the box and may change what is reachable.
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
    // A round that finds no new kind within reach adds nothing, so the list would end shorter than
    // seven and the test stops here.
    ASSERT_EQ(taken.size(), 7U) << "seven kinds lie within reach";
    game.Ask("wait 500");
    EXPECT_EQ(game.LossShown(), "row");
    const nlohmann::json lost = game.Try("win");
    EXPECT_EQ(lost["ok"], false);
    // The refusal must also name its cause: "row" here, "time" when the clock has run out.
    EXPECT_NE(lost["error"].get<std::string>().find("row"), std::string::npos) << lost.dump();
    // The banner gives way to the continue screen of a full row.
    EXPECT_EQ(game.Ask("until UIForm/Canvas_OutOfBox 3000")["ok"], true);
}

TEST(LevelStory, AClockThatRunsOutLosesTheLevel) {
    // A level of many kinds and little time, in which nothing is tapped.
    const std::string levels = HostLevels(2, 20, "default", 8);
    PlayedGame game({"--pref", "gameLevel=2", "--set", levels.c_str()});
    game.StartLevel();
    EXPECT_EQ(game.LossShown(), "");
    // Shorter than the clock's eight seconds, so the test counts on the rest having passed while
    // the level started.
    game.Ask("wait 6500");
    EXPECT_EQ(game.LossShown(), "time");
    const nlohmann::json lost = game.Try("win");
    EXPECT_EQ(lost["ok"], false);
    EXPECT_NE(lost["error"].get<std::string>().find("time"), std::string::npos) << lost.dump();
    EXPECT_EQ(game.Ask("until UIForm/Canvas_TimeUp 3000")["ok"], true);
}

}  // namespace
}  // namespace plume
