/*
 * Runs the ranking client against the service that the desktop host starts itself, with the real
 * engine, settings and HTTP between them. The client first submits a score and reads the list,
 * then changes the player's name, then submits again. Each step waits for its reply before the
 * next begins, because the later ones rely on what the service has stored.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/net/http_client.h"
#include "host/desktop_host.h"
#include "host/ranking_stand_in.h"
#include "platform/device/device_profile.h"
#include "platform/ranking/ranking_client.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

/// The whole road as the program takes it: the desktop host fills in the ranking's settings
/// before the engine starts, the device profile asks the host, and the client finds the service
/// through the running settings.
TEST(DesktopRanking, TheClientFindsAndSpeaksToTheHostsOwnService) {
    TemporaryFolder player;
    const std::filesystem::path data = FindDataFolder();
    Settings settings = Settings::Defaults(data);
    settings.Override("host.country=DE");
    DesktopHost host(settings, player.Path());
    ASSERT_NE(host.Ranking(), nullptr);

    SteppedClock clock;
    // The settings are moved into the engine here, so the host has to have written the service's
    // address into them already.
    Engine engine(EngineSetup{data, player.Path(), std::move(settings), 1}, clock);
    host.Attach();
    // Comes after Attach, since the profile asks the host for its values; the country "DE" set
    // above arrives in lower case.
    Utile::current = std::make_unique<Utile>();
    EXPECT_EQ(Utile::current->country, "de");

    GameHttpNet& client = GameHttpNet::Instance();
    client.GameInit();
    EXPECT_EQ(client.UrlHead(), host.Ranking()->Url());

    std::vector<std::string> replies;
    // Sends one request and turns frames until its handler has run, then returns the reply as if
    // the call had been direct.
    const auto exchange = [&](auto send) {
        replies.clear();
        send(EventHandler{kNoOwner, [&](const std::string& reply) { replies.push_back(reply); }});
        // At most 600 rounds of 20 ms, about twelve seconds, so a service that never answers fails
        // the test instead of hanging it.
        for (int frame = 0; frame < 600 && replies.empty(); ++frame) {
            HttpClient::Instance().AwaitReplies(20ms);
            clock.Advance();
            engine.RunFrame();
        }
        // Two replies to one request count as a failure too. The words returned are not JSON, so
        // the checks that follow fail on them.
        return replies.size() == 1 ? replies.front() : std::string("no reply");
    };

    const std::string listed = exchange([&](EventHandler handler) {
        client.GetRankingData("user12345678", 310, "coin_rank", std::move(handler));
    });
    const std::optional<RankDTO> list = client.ReadRankList(listed);
    ASSERT_TRUE(list) << listed;
    ASSERT_EQ(list->rankList.size(), 1U);
    EXPECT_EQ(list->rankList[0].userName, "user12345678");
    EXPECT_EQ(list->rankList[0].score, "310");
    EXPECT_EQ(list->rankList[0].mobileId, Utile::current->mobileId);

    const std::string renamed =
        exchange([&](EventHandler handler) { client.UpdateName("Ada", std::move(handler)); });
    EXPECT_TRUE(GameHttpNet::ReadNameChanged(renamed)) << renamed;

    const std::optional<RankDTO> after = client.ReadRankList(exchange([&](EventHandler handler) {
        client.GetRankingData("Ada", 320, "coin_rank", std::move(handler));
    }));
    ASSERT_TRUE(after);
    // Still one row after the rename and the higher score: the service updates the device's entry
    // rather than adding a second for the new name.
    ASSERT_EQ(after->rankList.size(), 1U);
    EXPECT_EQ(after->rankList[0].userName, "Ada");
    EXPECT_EQ(after->rankList[0].score, "320");
    // The profile is global, so it is released while the engine is still there.
    Utile::current.reset();
}

}  // namespace
}  // namespace plume
