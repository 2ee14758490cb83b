// Each booster does its job when its button is pressed in a level, and costs one of its stock.

#include <map>

#include <gtest/gtest.h>

#include "played_game.h"

namespace plume {
namespace {

/// A level past every unlock, with five of each booster.
struct BoosterLevel {
    BoosterLevel()
        : levels(HostLevels(20, 10, "default", 300)),
          game({"--pref", "gameLevel=20",    "--set",  levels.c_str(),
                "--pref", "TipsNumber=5",    "--pref", "RevokeNumber=5",
                "--pref", "FreezeNumber=5",  "--pref", "OutOfOrderNumber=5",
                "--pref", "TipsBtnLock=1",   "--pref", "RetractBtnLock=1",
                "--pref", "FreezeBtnLock=1", "--pref", "OutOfOrderBtnLock=1"}) {
        game.StartLevel();
    }
    int Stock(std::string_view key) { return game.Ask(fmt::format("pref {}", key))["value"]; }
    /// Items on the board and in the row.
    int Items() {
        const nlohmann::json board = game.Ask("board");
        return static_cast<int>(board["items"].size() + board["row"].size());
    }
    /// A reachable kind; the first one.
    int AnyKind() {
        const nlohmann::json board = game.Ask("board");
        for (const nlohmann::json& item : board["items"]) {
            if (item["reachable"] == true) return item["kind"];
        }
        ADD_FAILURE() << "nothing within reach";
        return 0;
    }
    std::string levels;
    PlayedGame game;
};

TEST(BoosterStory, TheHintFinishesTheKindInTheRow) {
    BoosterLevel level;
    const int kind = level.AnyKind();
    level.game.Ask(fmt::format("pick {}", kind));
    level.game.Ask("wait 500");
    ASSERT_EQ(level.Items(), 30);
    level.game.PressBooster("Hint");
    level.game.Ask("wait 2000");
    EXPECT_EQ(level.Items(), 27) << "the kind's other two flew in and the triple went";
    EXPECT_TRUE(level.game.Ask("board")["row"].empty());
    EXPECT_EQ(level.Stock("TipsNumber"), 4);
}

TEST(BoosterStory, TheUndoPutsTheLastItemBackIntoTheBox) {
    BoosterLevel level;
    level.game.Ask(fmt::format("pick {}", level.AnyKind()));
    level.game.Ask("wait 500");
    ASSERT_EQ(level.game.Ask("board")["row"].size(), 1U);
    level.game.PressBooster("Return");
    level.game.Ask("wait 1500");
    const nlohmann::json board = level.game.Ask("board");
    EXPECT_TRUE(board["row"].empty());
    EXPECT_EQ(board["items"].size(), 30U) << "the item is free in the box again";
    EXPECT_EQ(level.Stock("RevokeNumber"), 4);
}

TEST(BoosterStory, TheFreezeStopsTheClockForHalfAMinute) {
    BoosterLevel level;
    const auto clock = [&] {
        return level.game.Ask("node UIForm/Canvas_Touch Bg/TopBg/TimeBg/TimeText")["text"];
    };
    level.game.PressBooster("Freeze");
    level.game.Ask("wait 1500");
    const nlohmann::json frozen = clock();
    level.game.Ask("wait 20000");
    EXPECT_EQ(clock(), frozen) << "the clock stood still";
    level.game.Ask("wait 12000");
    EXPECT_NE(clock(), frozen) << "and runs again after 30 s";
    EXPECT_EQ(level.Stock("FreezeNumber"), 4);
}

TEST(BoosterStory, TheShuffleThrowsTheFreeItemsAround) {
    BoosterLevel level;
    const auto places = [&] {
        std::map<int, std::vector<std::pair<double, double>>> at;
        const nlohmann::json board = level.game.Ask("board");
        for (const nlohmann::json& item : board["items"]) {
            at[item["kind"]].emplace_back(item["x"], item["y"]);
        }
        for (auto& [kind, points] : at) std::sort(points.begin(), points.end());
        return at;
    };
    const auto before = places();
    level.game.PressBooster("Random");
    level.game.Ask("wait 3000");
    const auto after = places();
    int moved = 0;
    for (const auto& [kind, points] : before) moved += after.at(kind) != points ? 1 : 0;
    EXPECT_GE(moved, 8) << "most kinds lie elsewhere";
    EXPECT_EQ(level.Items(), 30) << "and none is lost";
    EXPECT_EQ(level.Stock("OutOfOrderNumber"), 4);
}

}  // namespace
}  // namespace plume
