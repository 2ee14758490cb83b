// A new player's first levels, from the first start, by real taps: the tutorial, the boosters
// that unlock on the way, and the first star chest and level chest opened on the main menu.

#include <gtest/gtest.h>

#include "played_game.h"

namespace plume {
namespace {

constexpr std::string_view kReward = "UIForm/Canvas_GameReward";
constexpr std::string_view kSuccess = "UIForm/Canvas_Success";
constexpr std::string_view kUnlock = "UIForm/Canvas_UnlockItem";
constexpr std::string_view kChest = "UIForm/Canvas_MainBoxOpenAuto";

/// Wins the open level, claims its stars and presses the success screen's button: "PlayBtn"
/// for the next level, "HomeBtn" for the main menu.
void WinAndGoOn(PlayedGame& game, std::string_view button) {
    game.Ask("win");
    game.Ask(fmt::format("until {} 5000", kReward));
    game.Ask("wait 1000");
    game.Ask(fmt::format("tap {} Bg/Claim", kReward));
    game.Ask(fmt::format("until {} 5000", kSuccess));
    game.Ask("wait 500");
    game.Ask(fmt::format("tap {} Bg/{}", kSuccess, button));
    game.Ask("wait 3500");
}

/// The unlock popup that the next level opens with shows the booster's text; its OK lands
/// three of that booster.
void AcceptUnlock(PlayedGame& game, std::string_view text, std::string_view stock) {
    ASSERT_TRUE(game.IsOpen(kUnlock));
    EXPECT_EQ(game.Ask(fmt::format("node {} Bg/Content", kUnlock))["text"], text);
    EXPECT_EQ(game.Ask(fmt::format("pref {}", stock))["value"], nullptr) << "none before the OK";
    game.Ask(fmt::format("tap {} Bg/OkBtn", kUnlock));
    game.Ask("wait 3000");
    EXPECT_FALSE(game.IsOpen(kUnlock));
    EXPECT_EQ(game.Ask(fmt::format("pref {}", stock))["value"], 3);
}

/// The progress text under one of the menu's chests: "LevleRewardBg" or "StarRewardBg".
std::string TagText(PlayedGame& game, std::string_view chest) {
    return game.Ask(fmt::format("node {} Bg/Home/{}/TagText", PlayedGame::kMenu, chest))["text"];
}

/// Waits for the menu's chest to open, checks which one it is by its sprite, opens it by a tap,
/// claims it by its OK, and answers the coins the player then has.
int ClaimChest(PlayedGame& game, std::string_view sprite) {
    game.Ask(fmt::format("until {} 8000", kChest));
    EXPECT_EQ(game.Ask(fmt::format("node {} Bg/box", kChest))["sprite"], sprite);
    game.Ask("wait 1000");
    game.Ask(fmt::format("tap {} Bg/Btn", kChest));
    game.Ask("wait 2500");
    game.Ask(fmt::format("tap {} AnimRoot/OkBtn", kChest));
    game.Ask("wait 4000");
    const nlohmann::json coins = game.Ask("pref GoldNumber")["value"];
    return coins.is_null() ? 0 : coins.get<int>();
}

TEST(NewPlayerStory, TheFirstLevelsUnlockTwoBoostersAndTheFirstChestsAreClaimed) {
    PlayedGame game;
    game.StartLevel();
    EXPECT_EQ(game.Ask("pref gameLevel")["value"], 1) << "a first start";
    WinAndGoOn(game, "PlayBtn");
    EXPECT_EQ(game.Ask("pref hadGuide")["value"], 1);
    EXPECT_FALSE(game.IsOpen(kUnlock)) << "level 2 unlocks nothing";
    WinAndGoOn(game, "PlayBtn");
    AcceptUnlock(game, "Hint finds three matching items for you!", "TipsNumber");
    EXPECT_EQ(game.Ask("pref TipsBtnLock")["value"], 1);
    WinAndGoOn(game, "PlayBtn");
    EXPECT_FALSE(game.IsOpen(kUnlock));
    WinAndGoOn(game, "PlayBtn");
    AcceptUnlock(game, "Undo puts the last item back in the box!", "RevokeNumber");
    EXPECT_EQ(game.Ask("pref RetractBtnLock")["value"], 1);

    // Level 5 won, the menu opens the chest of the stars gathered so far, and then the chest of
    // five levels; each opens to a tap and is claimed by its OK.
    WinAndGoOn(game, "HomeBtn");
    EXPECT_EQ(game.Ask("pref gameLevel")["value"], 6);
    const int starCoins = ClaimChest(game, "star_chest");
    EXPECT_GT(starCoins, 0) << "a chest always holds coins";
    EXPECT_EQ(TagText(game, "StarRewardBg"), "0/35") << "the next star chest's target";
    EXPECT_EQ(TagText(game, "LevleRewardBg"), "5/5");
    const int levelCoins = ClaimChest(game, "level_chest") - starCoins;
    EXPECT_GT(levelCoins, 0);
    EXPECT_EQ(TagText(game, "LevleRewardBg"), "5/10") << "the next level chest's target";
    EXPECT_FALSE(game.IsOpen(kChest));
    EXPECT_EQ(game.Ask(fmt::format("node {} Tab/Top/GoldeBg/Text", PlayedGame::kMenu))["text"],
              std::to_string(starCoins + levelCoins));
    const int hints = game.Ask("pref TipsNumber")["value"];
    const int undos = game.Ask("pref RevokeNumber")["value"];
    EXPECT_GT(hints + undos, 6) << "the unlocks' boosters and the chests' on top";
    EXPECT_GT(game.Ask("pref StarNumber")["value"].get<int>(), 0) << "every win paid its stars";
}

}  // namespace
}  // namespace plume
