// The game's start, as a player's phone sees it: what the loading state asks of the host and in
// which order, when the analytics start, the name a new player gets, and what the first ranking
// reply leaves in the player's data.

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "resources/files_in_memory.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/player/player_data.h"
#include "app/loading_state.h"
#include "playtest/playtest.h"
#include "support/loopback.h"

namespace plume {
namespace {

using nlohmann::json;

/// A game started by the scripted player, one frame at a time.
class StartUp {
public:
    explicit StartUp(std::vector<const char*> arguments)
        : m_playtest(ParsePlaytestOptions(arguments)) {}

    json Ask(std::string_view command) { return json::parse(m_playtest.Run(command)); }
    void Frame() { ASSERT_EQ(Ask("wait 17")["ok"], true); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    /// The host's calls since the last time, by method.
    std::vector<std::string> Calls() {
        const json answer = Ask("host");
        std::vector<std::string> methods;
        for (const json& call : answer["calls"]) methods.push_back(call["method"]);
        return methods;
    }
    std::vector<std::string> Lines() { return Ask("log")["lines"]; }

private:
    Playtest m_playtest;
};

std::ptrdiff_t IndexOf(const std::vector<std::string>& list, std::string_view item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : found - list.begin();
}

bool Has(const std::vector<std::string>& list, std::string_view item) {
    return IndexOf(list, item) >= 0;
}

TEST(StartUp, AsksTheHostInOrderAndStartsTheAnalyticsOneSecondIn) {
    StartUp game({});
    game.Frame();
    const std::vector<std::string> first = game.Calls();
    // The device profile first, ending with the build's kind; then the advertisement removal,
    // the services' check of a release build, the level table, and the loading screen's report.
    const std::vector<std::string> order{"mobileId",          "isDebug",     "isRemoveAdsUser",
                                         "checkDependencies", "levelConfig", "statEvent"};
    std::ptrdiff_t last = -1;
    for (const std::string& method : order) {
        const std::ptrdiff_t at = IndexOf(first, method);
        EXPECT_GT(at, last) << method << " in " << json(first).dump();
        last = at;
    }
    EXPECT_FALSE(Has(first, "start"));
    EXPECT_FALSE(Has(first, "setCollectionEnabled")) << "the check answers a moment later";

    std::vector<std::string> later;
    int framesToStart = 0;
    while (!Has(later, "start") && framesToStart < 200) {
        game.Frame();
        ++framesToStart;
        for (std::string& method : game.Calls()) later.push_back(std::move(method));
    }
    // 1000 ms on timers that take 16 whole milliseconds of each frame, the entering frame among
    // them: the 63rd frame of the game.
    EXPECT_EQ(framesToStart, 62);
    EXPECT_TRUE(Has(later, "setCollectionEnabled")) << "the services were found in half a second";
    EXPECT_LT(IndexOf(later, "setCollectionEnabled"), IndexOf(later, "start"));

    game.Frames(120);
    EXPECT_FALSE(Has(game.Calls(), "start")) << "the analytics start once";
}

TEST(StartUp, LeavesTheAnalyticsCollectionOffWhenTheServicesAreMissing) {
    StartUp game({});
    ASSERT_EQ(game.Ask("answer network fail")["ok"], true);
    game.Frames(70);
    const std::vector<std::string> calls = game.Calls();
    EXPECT_TRUE(Has(calls, "checkDependencies"));
    EXPECT_FALSE(Has(calls, "setCollectionEnabled"));
    EXPECT_TRUE(Has(calls, "start"));
    EXPECT_TRUE(Has(game.Lines(), "The crash and analytics services cannot run: unavailable"));
}

TEST(StartUp, ADebugBuildOpensItsCanvasBeforeTheLoadingScreenAndChecksNothing) {
    StartUp game({"--set", "host.debug=true"});
    // A debug canvas of this test's own, before the first frame enters the loading state.
    MountFiles({{"templates/Canvas_Debug.json", R"({
        "layer": 5,
        "components": { "Canvas": {}, "CanvasScaler": {},
                        "CUIForm": { "m_isModal": false, "m_disableInput": true } }
    })"}});
    game.Frame();
    EXPECT_TRUE(Has(game.Lines(), "开始====")) << "the game's log writes in a debug build";
    const CUIForm* debugCanvas = CUIManager::Instance()->GetForm(UIFormName::Canvas_Debug);
    const CUIForm* loading = CUIManager::Instance()->GetForm(UIFormName::Canvas_Loading);
    ASSERT_NE(debugCanvas, nullptr);
    ASSERT_NE(loading, nullptr);
    EXPECT_LT(debugCanvas->GetSequence(), loading->GetSequence());
    game.Frames(70);
    EXPECT_FALSE(Has(game.Calls(), "checkDependencies"));
}

TEST(StartUp, GivesANewPlayerADefaultNameAndKeepsAStoredOne) {
    const std::regex defaultName("user[0-9]{8}");
    struct Case {
        std::vector<const char*> arguments;
        bool named;
    };
    for (const auto& [arguments, named] : {Case{{}, true}, Case{{"--text-pref", "NickName="}, true},
                                           Case{{"--text-pref", "NickName=Ada"}, false}}) {
        StartUp game(arguments);
        game.Frame();
        const json name = game.Ask("pref NickName")["value"];
        const json defaultOne = game.Ask("pref DefuatNickName")["value"];
        if (named) {
            EXPECT_TRUE(std::regex_match(name.get<std::string>(), defaultName)) << name;
            EXPECT_EQ(defaultOne, name);
        } else {
            EXPECT_EQ(name, "Ada");
            EXPECT_TRUE(defaultOne.is_null());
        }
        game.Ask("quit");
    }
}

TEST(StartUp, DrawsEveryDigitOfADefaultName) {
    StartUp game({});
    game.Frame();
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        Prefs::SetString(KeyName::NickName, "");
        CLoadingState().SpwanDfautName();
        names.push_back(Prefs::GetString(KeyName::NickName));
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << json(names).dump();
}

TEST(StartUp, KeepsTheFirstRankingListThatTheServiceSends) {
    StartUp game({"--text-pref", "NickName=Ada", "--pref", "StarNumber=310"});
    game.Frames(5);
    const std::optional<RankDTO>& list = PlayerDataManger::Instance().rankDTO;
    ASSERT_TRUE(list);
    const auto ada = std::find_if(list->rankList.begin(), list->rankList.end(),
                                  [](const RankCofigDTO& row) { return row.userName == "Ada"; });
    ASSERT_NE(ada, list->rankList.end());
    EXPECT_EQ(ada->score, "310");
}

TEST(StartUp, KeepsNoRankingListFromAFailedOrUnreadableReply) {
    const TemporaryFolder folder;
    const test::PrivateAuthority authority(folder.Path());
    constexpr std::string_view kFailed = "--loading--GetRankingDataCallback---->返回错误";
    constexpr std::string_view kRead = "--loading--GetRankingDataCallback---->解析成功";
    struct Case {
        const char* reply;
        /// What the game's log says of it; none for a reply that is dropped without a word.
        std::string_view line;
    };
    const Case cases[] = {
        {nullptr, kFailed},
        {R"({"code": 50000, "content": ""})", {}},
        {"<html>busy</html>", {}},
        // A success whose content is not a list.
        {R"({"code": 20000, "content": "bm90IGEgbGlzdA=="})", kRead},
    };
    for (const Case& reply : cases) {
        SCOPED_TRACE(reply.reply ? reply.reply : "no service");
        test::LoopbackServer server(authority);
        server.Routes().Post("/game/ranklist/send",
                             [&](const httplib::Request&, httplib::Response& response) {
                                 response.set_content(reply.reply, "application/json");
                             });
        const std::string url =
            reply.reply ? server.Url("") : fmt::format("https://127.0.0.1:{}", test::ClosedPort());
        const std::string urlSetting = "ranking.url=" + url;
        const std::string authoritySetting =
            "ranking.caFile=" + authority.CertificateFile().string();
        // The player's data outlives each game of this test.
        PlayerDataManger::Instance().rankDTO.reset();
        StartUp game({"--set", "host.debug=true", "--set", urlSetting.c_str(), "--set",
                      authoritySetting.c_str(), "--set", "ranking.key=k3y0fp1u"});
        game.Frames(10);
        EXPECT_FALSE(PlayerDataManger::Instance().rankDTO);
        const std::vector<std::string> lines = game.Lines();
        for (const std::string_view line : {kFailed, kRead}) {
            EXPECT_EQ(Has(lines, line), reply.line == line) << line;
        }
        game.Ask("quit");
    }
}

}  // namespace
}  // namespace plume
