// The ranking tab over the desktop host's own service, spoken to over TLS on the loopback: the
// list and the player's own row, and a rename through the pencil button and the name editor
// that the service takes and the list then shows, on this start and the next.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "played_game.h"

namespace plume {
namespace {

constexpr std::string_view kEditor = "UIForm/Canvas_RankEditor";
constexpr std::string_view kPage = "Bg/Rank/Bg";
constexpr std::string_view kFirstRow = "Bg/Rank/Bg/ScrollView/Viewport/Content/#0";

/// A text shown under the menu.
std::string Shown(PlayedGame& game, std::string_view child) {
    const nlohmann::json node = game.Ask(fmt::format("node {} {}", PlayedGame::kMenu, child));
    EXPECT_EQ(node["active"], true) << child;
    return node.value("text", std::string());
}

/// The menu on its ranking tab, once the list has come.
void OpenRanking(PlayedGame& game) {
    game.Ask(fmt::format("until {}", PlayedGame::kMenu));
    game.Ask("wait 1500");
    game.Ask(fmt::format("tap {} Tab/Bottom/Rank", PlayedGame::kMenu));
    game.Ask("wait 1500");
    EXPECT_EQ(game.Ask(fmt::format("node {} {}/Error", PlayedGame::kMenu, kPage))["active"], false)
        << "the service answered";
}

TEST(RankingStory, TheListShowsThePlayerAndARenameIsTakenByTheService) {
    const TemporaryFolder folder;
    const std::string path = folder.Path().string();
    {
        PlayedGame game({"--data-dir", path.c_str(), "--text-pref", "NickName=Ada", "--pref",
                         "StarNumber=310"});
        OpenRanking(game);
        EXPECT_EQ(Shown(game, fmt::format("{}/NameText", kFirstRow)), "Ada");
        EXPECT_EQ(Shown(game, fmt::format("{}/TopNumShow/TopScoreText", kFirstRow)), "310");
        EXPECT_EQ(Shown(game, fmt::format("{}/SelfItem/MyNameText", kPage)), "Ada");
        EXPECT_EQ(Shown(game, fmt::format("{}/SelfItem/MyRankText", kPage)), "1");
        EXPECT_EQ(Shown(game, fmt::format("{}/SelfItem/MyScoreText", kPage)), "310");

        game.Ask(fmt::format("tap {} {}/SelfItem/EditBtn", PlayedGame::kMenu, kPage));
        game.Ask(fmt::format("until {} 2000", kEditor));
        game.Ask("wait 500");
        game.Ask(fmt::format("tap {} Bg/InputField", kEditor));
        game.Ask("type Grace");
        game.Ask(fmt::format("tap {} Bg/SaveBtn", kEditor));
        game.Ask("wait 3000");
        EXPECT_FALSE(game.IsOpen(kEditor)) << "closed once the service took the name";
        EXPECT_EQ(game.Ask("pref NickName")["value"], "Grace");
        EXPECT_EQ(Shown(game, fmt::format("{}/SelfItem/MyNameText", kPage)), "Grace");
        EXPECT_EQ(Shown(game, fmt::format("{}/NameText", kFirstRow)), "Grace")
            << "the list came again from the service";
        game.Ask("quit");
    }
    // The service keeps the row under the new name for the next start.
    PlayedGame game({"--data-dir", path.c_str()});
    OpenRanking(game);
    EXPECT_EQ(Shown(game, fmt::format("{}/NameText", kFirstRow)), "Grace");
    EXPECT_EQ(Shown(game, fmt::format("{}/TopNumShow/TopScoreText", kFirstRow)), "310");
}

}  // namespace
}  // namespace plume
