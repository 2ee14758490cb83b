// The two losses of a level and each way on from them, by real taps: an advertisement's extra
// time or row, the same for 100 coins, the shop when the coins fall short, and giving up, which
// costs a life and starts the level again.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "played_game.h"

namespace plume {
namespace {

constexpr std::string_view kTimeUp = "UIForm/Canvas_TimeUp";
constexpr std::string_view kOutOfBox = "UIForm/Canvas_OutOfBox";
constexpr std::string_view kShop = "UIForm/Canvas_Shop";

/// Two minutes and a little: the time that a continue adds, and the banner before its screen.
constexpr std::string_view kUntilTimeUp = "until UIForm/Canvas_TimeUp 130000";

struct LostLevel {
    /// Level 2 with the kinds and clock given, and 150 coins.
    LostLevel(int kinds, int seconds)
        : levels(HostLevels(2, kinds, "default", seconds)),
          game({"--pref", "gameLevel=2", "--pref", "GoldNumber=150", "--set", levels.c_str()}) {
        game.StartLevel();
    }
    int Pref(std::string_view key) {
        const nlohmann::json value = game.Ask(fmt::format("pref {}", key))["value"];
        return value.is_null() ? 0 : value.get<int>();
    }
    /// Taps reachable items of kinds not in the row until the row is full and its screen opens.
    void FillRow() {
        for (int tap = 0; tap < 7 && !game.IsOpen(kOutOfBox); ++tap) {
            const nlohmann::json board = game.Ask("board");
            const auto& row = board["row"];
            for (const nlohmann::json& item : board["items"]) {
                if (item["reachable"] != true ||
                    std::find(row.begin(), row.end(), item["kind"]) != row.end()) {
                    continue;
                }
                game.Ask(fmt::format("pick {}", item["kind"].get<int>()));
                break;
            }
            game.Ask("wait 300");
        }
        game.Ask(fmt::format("until {} 4000", kOutOfBox));
        game.Ask("wait 1000");
    }
    /// The shop opens over the screen instead of a continue; its close leads back.
    void ShopInsteadOf(std::string_view screen, std::string_view buy) {
        game.Ask(fmt::format("tap {} {}", screen, buy));
        game.Ask("wait 1500");
        EXPECT_TRUE(game.IsOpen(kShop));
        EXPECT_TRUE(game.IsOpen(screen));
        EXPECT_EQ(Pref("GoldNumber"), 50) << "nothing was taken";
        game.Ask(fmt::format("tap {} Bg/Top/Close", kShop));
        game.Ask("wait 1500");
        EXPECT_FALSE(game.IsOpen(kShop));
    }
    /// Gives up on the screen: its close, and the close of the stars' reminder if it shows.
    void GiveUp(std::string_view screen) {
        game.Ask(fmt::format("tap {} Bg/Close", screen));
        game.Ask("wait 1000");
        if (game.IsOpen(screen) &&
            game.Ask(fmt::format("node {} Bg/StayClose", screen))["active"] == true) {
            game.Ask(fmt::format("tap {} Bg/StayClose", screen));
        }
        game.Ask("wait 3000");
        EXPECT_FALSE(game.IsOpen(screen));
        EXPECT_TRUE(game.IsOpen(PlayedGame::kLevel)) << "the level starts again";
    }
    /// Whether the game asked the host for a rewarded advertisement since the host was last
    /// asked.
    bool AdShown() {
        const nlohmann::json calls = game.Ask("host")["calls"];
        for (const nlohmann::json& call : calls) {
            if (call["method"] == "showRewardAD") return true;
        }
        return false;
    }
    std::string Clock() {
        return game.Ask(
            fmt::format("node {} Bg/TopBg/TimeBg/TimeText", PlayedGame::kLevel))["text"];
    }
    std::string levels;
    PlayedGame game;
};

TEST(LossStory, TimeUpGoesOnByAdvertisementAndCoinsOrIsGivenUp) {
    LostLevel level(20, 8);
    level.game.Ask(kUntilTimeUp);
    level.game.Ask("wait 1000");
    EXPECT_EQ(level.Clock(), "00:00");

    // An advertisement closed before its end gives nothing; one watched to the end goes on.
    level.game.Ask("answer ads skip");
    level.game.Ask(fmt::format("tap {} Bg/AddTimeAB", kTimeUp));
    level.game.Ask("wait 2000");
    EXPECT_TRUE(level.game.IsOpen(kTimeUp));
    EXPECT_EQ(level.Clock(), "00:00");
    level.game.Ask("answer ads reward");
    level.game.Ask("host");
    level.game.Ask(fmt::format("tap {} Bg/AddTimeAB", kTimeUp));
    level.game.Ask("wait 2000");
    EXPECT_TRUE(level.AdShown());
    EXPECT_FALSE(level.game.IsOpen(kTimeUp));
    EXPECT_EQ(level.Clock(), "01:59") << "two minutes more, running";
    EXPECT_EQ(level.Pref("GoldNumber"), 150) << "the advertisement paid for it";

    level.game.Ask(kUntilTimeUp);
    level.game.Ask("wait 1000");
    level.game.Ask(fmt::format("tap {} Bg/AddTimeBuy", kTimeUp));
    level.game.Ask("wait 2000");
    EXPECT_FALSE(level.game.IsOpen(kTimeUp));
    EXPECT_EQ(level.Clock(), "01:59");
    EXPECT_EQ(level.Pref("GoldNumber"), 50);

    level.game.Ask(kUntilTimeUp);
    level.game.Ask("wait 1000");
    level.ShopInsteadOf(kTimeUp, "Bg/AddTimeBuy");
    EXPECT_EQ(level.Pref("Strength"), 5);
    level.GiveUp(kTimeUp);
    EXPECT_EQ(level.Pref("Strength"), 4);
    EXPECT_EQ(level.Pref("gameLevel"), 2);
    EXPECT_EQ(level.Pref("GoldNumber"), 50);
    // The level's own eight seconds, running again; the text is mm:ss, so it orders as time.
    EXPECT_GT(level.Clock(), "00:00");
    EXPECT_LE(level.Clock(), "00:08");
}

TEST(LossStory, AFullRowGoesOnByAdvertisementAndCoinsOrIsGivenUp) {
    LostLevel level(20, 300);
    level.FillRow();
    ASSERT_TRUE(level.game.IsOpen(kOutOfBox));

    level.game.Ask("host");
    level.game.Ask(fmt::format("tap {} Bg/ContinueAB", kOutOfBox));
    level.game.Ask("wait 2500");
    EXPECT_TRUE(level.AdShown());
    EXPECT_FALSE(level.game.IsOpen(kOutOfBox));
    const std::size_t afterAd = level.game.Ask("board")["row"].size();
    EXPECT_LT(afterAd, 7U) << "items went back into the box";
    EXPECT_EQ(level.Pref("GoldNumber"), 150);

    level.FillRow();
    ASSERT_TRUE(level.game.IsOpen(kOutOfBox));
    level.game.Ask(fmt::format("tap {} Bg/ContinueBuy", kOutOfBox));
    level.game.Ask("wait 2500");
    EXPECT_FALSE(level.game.IsOpen(kOutOfBox));
    EXPECT_EQ(level.game.Ask("board")["row"].size(), afterAd);
    EXPECT_EQ(level.Pref("GoldNumber"), 50);

    level.FillRow();
    ASSERT_TRUE(level.game.IsOpen(kOutOfBox));
    level.ShopInsteadOf(kOutOfBox, "Bg/ContinueBuy");
    level.GiveUp(kOutOfBox);
    EXPECT_EQ(level.Pref("Strength"), 4);
    EXPECT_EQ(level.Pref("gameLevel"), 2);
    level.game.Ask("wait 2500");
    const nlohmann::json board = level.game.Ask("board");
    EXPECT_TRUE(board["row"].empty()) << "a new start of the level";
    EXPECT_EQ(board["items"].size(), 60U);
}

}  // namespace
}  // namespace plume
