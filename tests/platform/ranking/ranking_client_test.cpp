/*
 * Drives the ranking client against an HTTPS server on this machine and checks both directions of
 * the exchange. A request carries the encrypted device record in its query and plain JSON in its
 * body; the reply is a JSON envelope whose content is the encrypted list. The fixture owns the
 * engine, the certificate authority and the server, and its handlers and callbacks append to
 * vectors that the test body reads once frames have delivered the reply. Failures run through a
 * table of cases with one shared body. The client is one instance for the whole process, so a test
 * that sends calls GameInit with its own service first.
 */
#include "platform/ranking/ranking_client.h"

#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/des.h"
#include "engine/net/http_client.h"
#include "framework/core/game_flags.h"
#include "platform/device/device_profile.h"
#include "support/loopback.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Eight characters, because a DES key is eight bytes long.
constexpr std::string_view kKey = "pLuMe.42";
// The scores are strings here although a request sends its score as a number, so the tests compare
// them as text.
constexpr std::string_view kRankList =
    R"({"rankList":[{"country":"de","score":"310","userName":"Ada","mobileId":"m-1"},)"
    R"({"country":"us","score":"12","userName":"Bo","mobileId":"m-2"}]})";

// ECB takes no initialisation vector, so equal text and key give equal output; the check that one
// profile gives one token rests on that. The alphabet is a parameter because query and reply use
// different ones.
std::string Encrypt(std::string_view text, std::string_view key, Base64Alphabet alphabet) {
    return EncodeBase64(Des::EncryptEcb(AsBytes(text), AsBytes(key)), alphabet);
}

/// The list's ciphertext in the alphabet of the query, which the reply does not use.
std::string QueryAlphabetContent() {
    // List and key are the right ones, so the alphabet is all that sets this content apart from a
    // good reply.
    return Encrypt(kRankList, kKey, Base64Alphabet::UrlSafe);
}

// The content travels as a JSON string, so text that is not Base64 still leaves the envelope
// itself parseable.
std::string Envelope(int code, std::string_view content) {
    return nlohmann::json{{"code", code}, {"content", content}}.dump();
}

/// What the service learns from a request: the device record and the body.
struct Received {
    // Ordered, because plain nlohmann::json sorts members by name and the tests compare the order
    // in which they were sent.
    nlohmann::ordered_json mobile;
    nlohmann::ordered_json body;
};

/// The ranking service as it answers a well-formed request, over TLS on this machine.
class RankingServiceTest : public ::testing::Test {
public:
    // The flag is up only while Utile is constructed, so its constructor sees true and the test
    // body sees false. Members are built before this body runs, so the engine already exists here.
    RankingServiceTest() {
        GameFlags::VantorBuild = true;
        Utile::current = std::make_unique<Utile>();
        GameFlags::VantorBuild = false;
    }
    // A destructor body runs before the members go, so Utile is released while the engine is still
    // alive.
    ~RankingServiceTest() override { Utile::current.reset(); }

    // The timeout keeps its default; a case that needs another one changes the returned copy.
    // Without the authority file the client refuses the server's certificate, as one of the
    // failure cases shows.
    RankingService Service(std::string url) const {
        return {.url = std::move(url),
                .key = std::string(kKey),
                .authorityFile = authority.CertificateFile()};
    }

    /// Serves both requests, noting what came, and answers with the list.
    void ServeTheList() {
        // The server calls this on a thread of its own. The vectors carry no lock, so a test sends
        // one request at a time and reads them only after the reply has been delivered.
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // httplib has already undone percent escapes in the parameter, so this accepts a token
            // whether it was escaped or not. The form really sent is kept in rawQueries.
            const std::optional<Bytes> cipher =
                DecodeBase64(request.get_param_value("mobile"), Base64Alphabet::UrlSafe);
            const std::optional<Bytes> plain =
                cipher ? Des::DecryptEcb(*cipher, AsBytes(kKey)) : std::nullopt;
            // A token that does not decode or decrypt is answered with 400 and leaves no record,
            // so the size checks on received also show that the tokens were good.
            if (!plain) {
                response.status = 400;
                return;
            }
            received.push_back({nlohmann::ordered_json::parse(AsText(*plain)),
                                nlohmann::ordered_json::parse(request.body)});
            // The target is the path and query as they stood on the request line, before any
            // unescaping.
            rawQueries.push_back(request.target);
            response.set_content(
                Envelope(20000, Encrypt(kRankList, kKey, Base64Alphabet::Standard)),
                "application/json");
        };
        server.Routes().Post("/game/ranklist/send", answer);
        server.Routes().Post("/game/ranklist/updateName", answer);
    }

    // Both vectors grow together, so threads[i] is the thread on which replies[i] was delivered.
    // The handler captures the fixture and must not be called after it is gone.
    EventHandler Note() {
        return {kNoOwner, [this](const std::string& reply) {
                    replies.push_back(reply);
                    threads.push_back(std::this_thread::get_id());
                }};
    }

    /// Runs frames until the network is done, then one more to deliver.
    void AwaitReplies() {
        // A failed ASSERT leaves only this helper and not the test, which is why the callers check
        // the sizes of the vectors afterwards.
        ASSERT_TRUE(HttpClient::Instance().AwaitReplies(10s));
        engine.Frame();
    }

    TestEngine engine;
    // The order matters: the authority is made in the folder and the server from the authority.
    // Destruction runs the other way, so the server goes before both.
    TemporaryFolder folder;
    test::PrivateAuthority authority{folder.Path()};
    test::LoopbackServer server{authority};
    std::vector<Received> received;
    std::vector<std::string> rawQueries;
    std::vector<std::string> replies;
    std::vector<std::thread::id> threads;
};

TEST_F(RankingServiceTest, SendsBothRequestsOverTlsAndDecodesTheList) {
    ServeTheList();
    GameHttpNet& client = GameHttpNet::Instance();
    client.GameInit(Service(server.Url("")));

    client.GetRankingData("user12345678", 42, "coin_rank", Note());
    EXPECT_TRUE(replies.empty()) << "a reply comes at a later frame";
    AwaitReplies();
    // Sent only after the first reply has come, so that index 0 belongs to the list and index 1 to
    // the name change in every vector.
    client.UpdateName("Ada", Note());
    AwaitReplies();

    ASSERT_EQ(replies.size(), 2U);
    // The test's own thread runs the frames, so equality shows that delivery happens inside a
    // frame and not on a network thread.
    EXPECT_EQ(threads[0], std::this_thread::get_id());
    // The reply is still the raw envelope. Reading the list needs the key given to GameInit and so
    // goes through the instance, while ReadNameChanged looks at a reply without one.
    const std::optional<RankDTO> list = client.ReadRankList(replies[0]);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rankList.size(), 2U);
    EXPECT_EQ(list->rankList[0].userName, "Ada");
    EXPECT_EQ(list->rankList[0].score, "310");
    EXPECT_EQ(list->rankList[1].mobileId, "m-2");
    EXPECT_TRUE(GameHttpNet::ReadNameChanged(replies[1]));

    ASSERT_EQ(received.size(), 2U);
    const nlohmann::ordered_json& body = received[0].body;
    // Comparing the whole text checks the names, their order and that the score is a bare number,
    // not a string.
    EXPECT_EQ(body.dump(), R"({"userName":"user12345678","score":42,"rankName":"coin_rank"})");
    EXPECT_EQ(received[1].body.dump(), R"({"userName":"Ada"})");

    // The device record has its 23 members in order, filled from the profile.
    const nlohmann::ordered_json& mobile = received[0].mobile;
    std::vector<std::string> names;
    for (const auto& [name, value] : mobile.items()) names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "userId",        "userToken",      "macMd5",   "packageName",   "appVersion",
                  "appRawVersion", "appVersionName", "mobileId", "mediaSource",   "adCampaign",
                  "adGroup",       "adSet",          "os",       "osVersion",     "phoneModel",
                  "screenInch",    "screenWH",       "dpi",      "isUpgradeUser", "country",
                  "lang",          "installDays",    "netType"}));
    EXPECT_EQ(mobile["mobileId"], "12355");
    EXPECT_EQ(mobile["country"], "cn");
    // The parser yields a float only for a number written with a fraction or an exponent, so a
    // size sent as a plain integer would fail here.
    EXPECT_TRUE(mobile["screenInch"].is_number_float());
    EXPECT_EQ(mobile["screenWH"], "");
    EXPECT_EQ(mobile["packageName"], "com.plume.game");
}

TEST_F(RankingServiceTest, TheTokenGoesIntoTheQueryUnescapedWithItsPadding) {
    ServeTheList();
    GameHttpNet& client = GameHttpNet::Instance();
    client.GameInit(Service(server.Url("")));
    // A default Mobile must yield the very token that GetRankingData sends, because the last check
    // compares the two.
    const std::optional<std::string> token = client.JosonEDSStr(Mobile{});
    ASSERT_TRUE(token);
    EXPECT_EQ(client.JosonEDSStr(Mobile{}), token) << "the same profile gives the same token";
    // These two letters belong to the standard alphabet. A plus in a query is commonly read as a
    // space, whereas the minus and underscore of the URL-safe alphabet need no escaping.
    EXPECT_EQ(token->find_first_of("+/"), std::string::npos);

    client.GetRankingData("a", 1, "coin_rank", Note());
    AwaitReplies();
    ASSERT_EQ(rawQueries.size(), 1U);
    // If the client escaped the padding, the raw query would hold %3D in place of each equals sign
    // and differ from the token.
    EXPECT_EQ(rawQueries[0], "/game/ranklist/send?mobile=" + *token);
}

// The parameter is an index into BadCases(). The members are public because the table's lambdas,
// which stand outside the class, set up the server through them.
class RankingFailures : public RankingServiceTest, public ::testing::WithParamInterface<int> {
public:
    void Answer(std::string body, int status = 200) {
        // Body and status are captured by value, since the handler runs long after this call has
        // returned.
        server.Routes().Post("/game/ranklist/send",
                             [body, status](const httplib::Request&, httplib::Response& response) {
                                 response.status = status;
                                 response.set_content(body, "application/json");
                             });
    }

    test::SilentPort silent;
};

/// One way in which a request goes wrong, and what the caller learns.
struct BadCase {
    // Points at a literal, so it stays valid after the table it was read from is gone. It also
    // becomes the test's name.
    const char* name;
    /// Sets the server up and answers the service to use.
    std::function<RankingService(RankingFailures&)> arrange;
    /// Whether the transport itself reports the failure, as "error".
    bool transportFails;
};

std::vector<BadCase> BadCases() {
    using T = RankingFailures;
    // Makes the arrange step for cases that differ only in the body and status of the answer.
    const auto answering = [](std::string body, int status = 200) {
        return [body, status](T& test) {
            test.Answer(body, status);
            return test.Service(test.server.Url(""));
        };
    };
    // Rows marked true fail before a usable reply exists. Rows marked false are answered with
    // status 200, and it is ReadRankList that has to refuse what they carry.
    return {
        {"refused connection",
         [](T& test) {
             return test.Service("https://127.0.0.1:" + std::to_string(test::ClosedPort()));
         },
         true},
        {"untrusted certificate",
         [](T& test) {
             test.Answer(Envelope(20000, ""));
             RankingService service = test.Service(test.server.Url(""));
             // The server would answer normally; without the authority the client has no ground to
             // accept its certificate, so the connection itself fails.
             service.authorityFile.clear();
             return service;
         },
         true},
        {"server that never answers",
         [](T& test) {
             RankingService service =
                 test.Service("https://127.0.0.1:" + std::to_string(test.silent.Port()));
             // Far below the ten seconds for which the test waits, so the timeout ends the request
             // and not the test.
             service.timeout = 300ms;
             return service;
         },
         true},
        {"status 500", answering(Envelope(20000, "x"), 500), true},
        {"body that is not JSON", answering("<html>busy</html>"), false},
        {"code other than success", answering(Envelope(50001, "")), false},
        {"empty content", answering(Envelope(20000, "")), false},
        {"bad Base64", answering(Envelope(20000, "@@not base64@@")), false},
        {"content in the query's alphabet", answering(Envelope(20000, QueryAlphabetContent())),
         false},
        {"wrong key",
         answering(Envelope(20000, Encrypt(kRankList, "other.k!", Base64Alphabet::Standard))),
         false},
        {"content that is not a list",
         answering(Envelope(20000, Encrypt(R"({"rankList":7})", kKey, Base64Alphabet::Standard))),
         false},
        {"reply of hundreds of megabytes",
         [](T& test) {
             test.server.Routes().Post(
                 "/game/ranklist/send", [](const httplib::Request&, httplib::Response& response) {
                     // 300 chunks of 1 MiB make 314,572,800 bytes. The reply is chunked and
                     // announces no length, so the client can notice the size only while it reads.
                     constexpr std::size_t kChunk = 1 << 20;
                     constexpr std::size_t kChunks = 300;
                     response.set_chunked_content_provider(
                         "application/json",
                         [sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                             static const std::string chunk(kChunk, ' ');
                             // The count is compared before it grows: calls 1 to 300 see 0 to 299
                             // and write, and call 301 sees 300 and ends the body. A failed write,
                             // as when the client has hung up, ends it too.
                             if (sent++ == kChunks || !sink.write(chunk.data(), chunk.size())) {
                                 sink.done();
                             }
                             return true;
                         });
                 });
             return test.Service(test.server.Url(""));
         },
         true},
    };
}

TEST_P(RankingFailures, EndsAsOneFailedRequestOnTheMainThreadWithoutHoldingAFrame) {
    const BadCase bad = BadCases()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(bad.name);
    GameHttpNet& client = GameHttpNet::Instance();
    client.GameInit(bad.arrange(*this));

    client.GetRankingData("a", 1, "coin_rank", Note());
    const auto start = SteadyClock::now();
    // Frames run in real time here, each measured by itself. The 250 ms limit lies below the
    // silent server's 300 ms timeout, so a frame that sat out that timeout would be caught.
    while (replies.empty() && SteadyClock::now() - start < 10s) {
        const auto frameStart = SteadyClock::now();
        engine.Frame();
        EXPECT_LT(SteadyClock::now() - frameStart, 250ms) << "a frame waited for the network";
        std::this_thread::sleep_for(5ms);
    }
    // Gives a second callback the chance to show up before the replies are counted.
    engine.Frames(3);

    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(threads[0], std::this_thread::get_id());
    if (bad.transportFails) {
        EXPECT_EQ(replies[0], "error");
    }
    // The transport's "error" text goes through the same reader and gives no list either, so a
    // caller needs only this one check.
    EXPECT_FALSE(client.ReadRankList(replies[0]));
}

// The range leaves out its end, so the indices stop at the last row and a new row in the table is
// picked up by itself.
INSTANTIATE_TEST_SUITE_P(Table, RankingFailures,
                         ::testing::Range(0, static_cast<int>(BadCases().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name =
                                 BadCases()[static_cast<std::size_t>(info.param)].name;
                             // Test names may not contain spaces or punctuation: "status 500"
                             // becomes "status_500". The cast is needed because isalnum is
                             // undefined for negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// An empty array must stay distinct from a failure: the optional holds a list without entries,
// where a refused reply gives no value at all.
TEST_F(RankingServiceTest, AnEmptyListIsASuccess) {
    server.Routes().Post(
        "/game/ranklist/send", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(
                Envelope(20000, Encrypt(R"({"rankList":[]})", kKey, Base64Alphabet::Standard)),
                "application/json");
        });
    GameHttpNet& client = GameHttpNet::Instance();
    client.GameInit(Service(server.Url("")));
    client.GetRankingData("a", 1, "coin_rank", Note());
    AwaitReplies();
    ASSERT_EQ(replies.size(), 1U);
    const std::optional<RankDTO> list = client.ReadRankList(replies[0]);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->rankList.empty());
}

TEST(RankingQuit, QuittingWithARequestOutIsPromptAndCallsNobody) {
    test::SilentPort silent;
    // Held by pointer so that the test can end the engine in mid-request. The silent port is
    // declared earlier and therefore outlives it.
    auto running = std::make_unique<TestEngine>();
    GameHttpNet::Instance().GameInit(
        {.url = "https://127.0.0.1:" + std::to_string(silent.Port()), .key = std::string(kKey)});
    int calls = 0;
    GameHttpNet::Instance().GetRankingData("a", 1, "coin_rank",
                                           {kNoOwner, [&](const std::string&) { ++calls; }});
    running->Frames(2);
    // Without this check the quit could be quick merely because no request had gone out.
    ASSERT_EQ(HttpClient::Instance().InFlight(), 1U);
    const auto start = SteadyClock::now();
    running.reset();
    EXPECT_LT(SteadyClock::now() - start, 2s);
    EXPECT_EQ(calls, 0);
}

TEST(RankingSettings, NameTheServiceItsKeyAndItsAuthority) {
    Settings settings = Settings::Defaults(FindDataFolder());
    EXPECT_EQ(RankingService::FromSettings(settings).url, "");
    // The trailing slash must be dropped, because the paths that the client appends begin with
    // one.
    settings.Override("ranking.url=https://127.0.0.1:4431/");
    settings.Override("ranking.key=abcdefgh");
    settings.Override("ranking.caFile=/tmp/authority.pem");
    const RankingService service = RankingService::FromSettings(settings);
    EXPECT_EQ(service.url, "https://127.0.0.1:4431");
    EXPECT_EQ(service.key, "abcdefgh");
    EXPECT_EQ(service.authorityFile, "/tmp/authority.pem");
    EXPECT_EQ(service.timeout, RankingService::kRequestTimeout);
}

}  // namespace
}  // namespace plume
