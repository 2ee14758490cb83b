// A new day by the wall clock: the day's advertisement coins, continues by advertisement and
// free shuffle come back once midnight has passed, with the game left open across it, and the
// player who returns on the new day is greeted by the special offer, once.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "played_game.h"

namespace plume {
namespace {

constexpr std::string_view kOffer = "UIForm/Canvas_SpeChristsOffer";
constexpr std::string_view kItemBuy = "UIForm/Canvas_ItemBuy";
constexpr std::string_view kTimeUp = "UIForm/Canvas_TimeUp";

/// Two minutes before midnight UTC, at the end of 1 June 2026, the 152nd day of its year.
constexpr std::int64_t kLateEvening = 1'780'358'280'000;
constexpr int kDay = 152;
constexpr std::int64_t kMillisecondsPerHour = 3'600'000;

/// A game over `folder` whose clocks start at `nowMs`, with `extra` arguments.
std::vector<std::string> Arguments(const TemporaryFolder& folder, std::int64_t nowMs,
                                   std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments{"--data-dir", folder.Path().string(), "--now",
                                       std::to_string(nowMs)};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

std::vector<const char*> Pointers(const std::vector<std::string>& arguments) {
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    return pointers;
}

/// Opens the menu's shop page, taps its free advertisement item and lets its coins land;
/// answers the advertisements left today that the item showed before the tap.
std::string WatchForCoins(PlayedGame& game) {
    game.Ask(fmt::format("tap {} Tab/Bottom/Shop", PlayedGame::kMenu));
    game.Ask("wait 800");
    const std::string item = "Bg/Shop/Content/Viewport/Content/ItemFree";
    const nlohmann::json left =
        game.Ask(fmt::format("node {} {}/BuyBtn/num/Text", PlayedGame::kMenu, item));
    game.Ask(fmt::format("tap {} {}", PlayedGame::kMenu, item));
    game.Ask("wait 4000");
    game.Ask(fmt::format("tap {} Tab/Bottom/Home", PlayedGame::kMenu));
    game.Ask("wait 800");
    return left.value("text", std::string());
}

TEST(NewDayStory, TheDailyLimitsComeBackAfterMidnightAndTheReturningPlayerIsGreetedOnce) {
    // The game counts days by the local clock; this story's midnight is that of UTC.
    setenv("TZ", "UTC", 1);
    tzset();
    const TemporaryFolder folder;
    const std::string day = std::to_string(kDay);
    const std::string levels = HostLevels(3, 10, "default", 20);
    {
        // Late in a day on which every daily allowance is spent.
        const std::vector<std::string> arguments =
            Arguments(folder, kLateEvening, {"--pref", "gameLevel=3",
                                             "--set",  levels,
                                             "--pref", "TipsBtnLock=1",
                                             "--pref", "RetractBtnLock=1",
                                             "--pref", "FreezeBtnLock=1",
                                             "--pref", "OutOfOrderBtnLock=1",
                                             "--pref", "user_login_day=" + day,
                                             "--pref", "shopAdLastDay=" + day,
                                             "--pref", "Shop_Watch_All_Number=10",
                                             "--pref", "ContinueDailyFreeDay=" + day,
                                             "--pref", "continue_daily_free_num=0",
                                             "--pref", "last_free_random_day=" + day});
        PlayedGame game(Pointers(arguments));
        game.Ask(fmt::format("until {}", PlayedGame::kMenu));
        game.Ask("wait 1500");
        EXPECT_FALSE(game.IsOpen(kOffer)) << "seen today already";
        EXPECT_EQ(WatchForCoins(game), "0");
        EXPECT_EQ(game.Pref("GoldNumber"), 0) << "the day's advertisements are spent";

        game.Ask("clock 180");
        EXPECT_EQ(WatchForCoins(game), "10") << "shown again as the page comes";
        EXPECT_EQ(game.Pref("GoldNumber"), 10) << "a new day's advertisement";
        EXPECT_EQ(game.Pref("Shop_Watch_All_Number"), 1);

        game.StartLevel();
        EXPECT_EQ(game.Pref("is_random_free"), 1) << "the day's free shuffle";
        game.PressBooster("Random");
        game.Ask("wait 3000");
        EXPECT_FALSE(game.IsOpen(kItemBuy)) << "the shuffle was free";
        EXPECT_EQ(game.Pref("is_random_free"), 0);
        EXPECT_EQ(game.Pref("OutOfOrderNumber"), 0);

        game.Ask(fmt::format("until {} 40000", kTimeUp));
        game.Ask("wait 1000");
        EXPECT_EQ(game.Ask(fmt::format("node {} Bg/AddTimeAB", kTimeUp))["active"], true)
            << "the day's continues by advertisement";
        game.Ask(fmt::format("tap {} Bg/AddTimeAB", kTimeUp));
        game.Ask("wait 3000");
        EXPECT_FALSE(game.IsOpen(kTimeUp)) << "the level goes on";
        EXPECT_TRUE(game.IsOpen(PlayedGame::kLevel));
        EXPECT_EQ(game.Pref("continue_daily_free_num"), 2);
        game.Ask("quit");
    }
    for (const bool greeted : {true, false}) {
        SCOPED_TRACE(greeted ? "first start of the new day" : "second start");
        const std::vector<std::string> arguments =
            Arguments(folder, kLateEvening + 8 * kMillisecondsPerHour);
        PlayedGame game(Pointers(arguments));
        game.Ask(fmt::format("until {}", PlayedGame::kMenu));
        game.Ask("wait 1500");
        EXPECT_EQ(game.IsOpen(kOffer), greeted);
        if (greeted) {
            game.Ask(fmt::format("tap {} Bg/Close", kOffer));
            game.Ask("wait 800");
            EXPECT_FALSE(game.IsOpen(kOffer));
        }
        EXPECT_EQ(game.Pref("IS_OLD_USER"), 1);
        EXPECT_EQ(game.Pref("GoldNumber"), 10);
        game.Ask("quit");
    }
}

}  // namespace
}  // namespace plume
