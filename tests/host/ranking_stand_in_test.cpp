#include "host/ranking_stand_in.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/des.h"
#include "engine/engine.h"
#include "engine/net/http_client.h"
#include "host/desktop_host.h"
#include "host/ranking_table.h"

namespace plume {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

/// The device record as the game's client writes it, before encryption.
Json DeviceRecord(const std::string& mobileId, const std::string& country) {
    return Json{{"userId", 0},
                {"userToken", ""},
                {"macMd5", "0A:1B:2C"},
                {"packageName", "plume"},
                {"appVersion", 43},
                {"appRawVersion", 43},
                {"appVersionName", "1.0.43"},
                {"mobileId", mobileId},
                {"mediaSource", ""},
                {"adCampaign", ""},
                {"adGroup", ""},
                {"adSet", ""},
                {"os", 0},
                {"osVersion", "Linux"},
                {"phoneModel", "desktop"},
                {"screenInch", 0.0},
                {"screenWH", ""},
                {"dpi", 0},
                {"isUpgradeUser", false},
                {"country", country},
                {"lang", "de"},
                {"installDays", 0},
                {"netType", "wifi"}};
}

/// The query parameter of the device record: DES, standard Base64, then "-" and "_".
std::string Token(const Json& record, const std::string& key) {
    const std::string base64 = EncodeBase64(Des::EncryptEcb(AsBytes(record.dump(2)), AsBytes(key)));
    return ReplaceAll(ReplaceAll(base64, "+", "-"), "/", "_");
}

struct Row {
    std::string userName;
    std::string score;
    std::string country;
    std::string mobileId;
    friend bool operator==(const Row&, const Row&) = default;
    friend void PrintTo(const Row& row, std::ostream* out) {
        *out << row.userName << "/" << row.score << "/" << row.country << "/" << row.mobileId;
    }
};

/// The game's side of the protocol, over the engine's own HTTP client.
class Ranking : public ::testing::Test {
protected:
    Ranking() {
        Settings settings = Settings::Defaults(FindDataFolder());
        host = std::make_unique<DesktopHost>(settings, folder.Path());
        url = settings.Text("ranking.url");
        authority = settings.Text("ranking.caFile");
        key = settings.Text("ranking.key");
    }

    HttpReply Post(const std::string& path, const std::string& query, const Json& body,
                   bool trusted = true) {
        HttpRequest request{.method = HttpMethod::Post,
                            .url = url + path + query,
                            .headers = {{"Content-Type", "application/json"}},
                            .body = body.is_discarded() ? "not json" : body.dump(2),
                            .timeout = 20'000ms};
        if (trusted) request.authorityFile = authority;
        std::optional<HttpReply> reply;
        client.Send(std::move(request), {kNoOwner, [&](const HttpReply& r) { reply = r; }});
        EXPECT_TRUE(client.AwaitReplies(10s));
        client.BeginFrame();
        EXPECT_TRUE(reply.has_value());
        return reply.value_or(HttpReply{});
    }

    HttpReply Send(const std::string& mobileId, const std::string& name, int score) {
        return Post("/game/ranklist/send", "?mobile=" + Token(DeviceRecord(mobileId, "DE"), key),
                    {{"userName", name}, {"score", score}, {"rankName", "coin_rank"}});
    }

    /// The rows of a successful reply to "send".
    std::vector<Row> Rows(const HttpReply& reply) {
        EXPECT_TRUE(reply.Succeeded()) << reply.reason;
        const Json envelope = Json::parse(reply.body);
        EXPECT_EQ(envelope.at("code"), 20000);
        const std::optional<Bytes> cipher = DecodeBase64(envelope.at("content").get<std::string>());
        EXPECT_TRUE(cipher) << reply.body;
        if (!cipher) return {};
        const std::optional<Bytes> plain = Des::DecryptEcb(*cipher, AsBytes(key));
        EXPECT_TRUE(plain) << "the list decrypts under the key";
        if (!plain) return {};
        const Json list = Json::parse(AsText(*plain));
        std::vector<Row> rows;
        for (const Json& row : list.at("rankList")) {
            rows.push_back(
                {row.at("userName"), row.at("score"), row.at("country"), row.at("mobileId")});
        }
        return rows;
    }

    TemporaryFolder folder;
    std::unique_ptr<DesktopHost> host;
    HttpClient client;
    std::string url;
    std::filesystem::path authority;
    std::string key;
};

TEST_F(Ranking, TheHostServesItOnTheLoopbackWhenNoServiceIsSet) {
    EXPECT_THAT(url, StartsWith("https://127.0.0.1:"));
    EXPECT_EQ(url.back() == '/', false);
    EXPECT_TRUE(std::filesystem::exists(authority));
    EXPECT_EQ(authority.parent_path(), folder.Path());
    EXPECT_EQ(key.size(), 8U);
    ASSERT_NE(host->Ranking(), nullptr);

    Settings real = Settings::Defaults(FindDataFolder());
    real.Override("ranking.url=https://ranking.example.com");
    real.Override("ranking.key=Plume#01");
    const DesktopHost beside(real, folder.Path());
    EXPECT_EQ(beside.Ranking(), nullptr);
    EXPECT_EQ(real.Text("ranking.url"), "https://ranking.example.com");
    EXPECT_EQ(real.Text("ranking.caFile"), "");
}

TEST_F(Ranking, ReportsScoresAndRenamesOverTlsAndKeepsTheRows) {
    EXPECT_EQ(Rows(Send("device-a", "alice", 30)),
              (std::vector<Row>{{"alice", "30", "de", "device-a"}}));
    EXPECT_EQ(
        Rows(Send("device-b", "bob", 50)),
        (std::vector<Row>{{"bob", "50", "de", "device-b"}, {"alice", "30", "de", "device-a"}}));

    const HttpReply renamed =
        Post("/game/ranklist/updateName", "?mobile=" + Token(DeviceRecord("device-a", "de"), key),
             {{"userName", "Älice"}});
    ASSERT_TRUE(renamed.Succeeded()) << renamed.reason;
    EXPECT_EQ(Json::parse(renamed.body).at("code"), 20000);

    // A new start of the game serves the same rows.
    host.reset();
    Settings settings = Settings::Defaults(FindDataFolder());
    settings.Override("ranking.key=" + key);
    host = std::make_unique<DesktopHost>(settings, folder.Path());
    url = settings.Text("ranking.url");
    authority = settings.Text("ranking.caFile");
    EXPECT_EQ(Rows(Send("device-c", "carol", 0)),
              (std::vector<Row>{{"bob", "50", "de", "device-b"},
                                {"Älice", "30", "de", "device-a"},
                                {"carol", "0", "de", "device-c"}}));
}

TEST_F(Ranking, AnswersAMalformedRequestWithAFailureCode) {
    const std::string good = "?mobile=" + Token(DeviceRecord("device-a", "de"), key);
    Json noId = DeviceRecord("", "de");
    Json missing = DeviceRecord("device-a", "de");
    missing.erase("netType");
    Json wrongType = DeviceRecord("device-a", "de");
    wrongType["appVersion"] = "43";
    const Json report{{"userName", "alice"}, {"score", 3}, {"rankName", "coin_rank"}};
    struct Case {
        const char* what;
        std::string query;
        Json body;
        int code;
    };
    const std::vector<Case> cases = {
        {"no device record", "", report, 40001},
        {"not Base64", "?mobile=%%%", report, 40001},
        {"another key", "?mobile=" + Token(DeviceRecord("device-a", "de"), "OtherKey"), report,
         40001},
        {"no device id", "?mobile=" + Token(noId, key), report, 40001},
        {"a member missing", "?mobile=" + Token(missing, key), report, 40001},
        {"a member of another type", "?mobile=" + Token(wrongType, key), report, 40001},
        {"a body that is no JSON", good, Json(Json::value_t::discarded), 40002},
        {"no score", good, {{"userName", "alice"}, {"rankName", "coin_rank"}}, 40002},
        {"a score as text", good, {{"userName", "a"}, {"score", "3"}, {"rankName", "c"}}, 40002},
        {"a score beyond 32 bits",
         good,
         {{"userName", "a"}, {"score", 4'000'000'000LL}, {"rankName", "c"}},
         40002},
        {"a score that wraps into range",
         good,
         {{"userName", "a"}, {"score", 18'446'744'073'709'551'615ULL}, {"rankName", "c"}},
         40002},
        {"no board", good, {{"userName", "alice"}, {"score", 3}, {"rankName", ""}}, 40002},
    };
    for (const Case& entry : cases) {
        const HttpReply reply = Post("/game/ranklist/send", entry.query, entry.body);
        EXPECT_EQ(reply.failure, HttpFailure::Status) << entry.what;
        EXPECT_EQ(reply.status, 400) << entry.what;
        if (reply.body.empty()) continue;
        EXPECT_EQ(Json::parse(reply.body).at("code"), entry.code) << entry.what;
    }
    const HttpReply rename = Post("/game/ranklist/updateName", good, {{"name", "x"}});
    EXPECT_EQ(rename.status, 400);
    EXPECT_EQ(Post("/game/ranklist/remove", good, report).status, 404);

    // Nothing refused was stored.
    EXPECT_EQ(Rows(Send("device-z", "zoe", 1)).size(), 1U);
}

TEST_F(Ranking, IsTrustedByTheClientThatIsGivenItsAuthorityAlone) {
    const HttpReply reply =
        Post("/game/ranklist/send", "?mobile=" + Token(DeviceRecord("device-a", "de"), key),
             {{"userName", "a"}, {"score", 1}, {"rankName", "c"}}, false);
    EXPECT_EQ(reply.failure, HttpFailure::Insecure) << reply.reason;
}

TEST_F(Ranking, ASecondCopyOfTheGameLeavesTheFirstOnesServiceAlone) {
    const std::optional<std::string> certificate = ReadWholeFile(authority);
    Settings settings = Settings::Defaults(FindDataFolder());
    const DesktopHost second(settings, folder.Path());
    EXPECT_EQ(second.Ranking(), nullptr);
    EXPECT_EQ(ReadWholeFile(authority), certificate);
    EXPECT_EQ(Rows(Send("device-a", "alice", 1)).size(), 1U);
}

TEST(RankingTable, AnswersTheBestRowsAndRanksEqualScoresByWhoReachedThemFirst) {
    TemporaryFolder folder;
    RankingTable table(folder.Path() / "ranking.db");
    for (int i = 0; i < 205; ++i) {
        table.Report("coin_rank", {"de", i % 50, "player" + std::to_string(i), std::to_string(i)},
                     1000 + i);
    }
    table.Report("other_rank", {"de", 999, "elsewhere", "x"}, 0);
    // Reporting the same score again keeps the moment at which it was first reached.
    table.Report("coin_rank", {"de", 49, "player49", "49"}, 99'999);

    const std::vector<RankingRow> best = table.Best("coin_rank", RankingStandIn::kListLength);
    ASSERT_EQ(best.size(), RankingStandIn::kListLength);
    EXPECT_EQ(best[0].mobileId, "49");
    EXPECT_EQ(best[1].mobileId, "99");
    EXPECT_EQ(best[4].mobileId, "48");
    EXPECT_TRUE(std::is_sorted(best.begin(), best.end(),
                               [](const auto& a, const auto& b) { return a.score > b.score; }));
    EXPECT_EQ(table.Best("other_rank", 10).size(), 1U);
}

}  // namespace
}  // namespace plume
