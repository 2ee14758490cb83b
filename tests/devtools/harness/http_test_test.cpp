/*
 * Runs the HttpTest component against HTTP servers on the loopback address and compares what was
 * sent, what was kept and what was logged. The calls have a fixed order: the account login
 * supplies the game server's address and a token, the sign-in there supplies a link, and the later
 * requests carry that link. What a request brings back can be examined once Deliver has waited for
 * the replies and run a frame. StoryService plays both servers and keeps the queries it was sent.
 */
#include "devtools/harness/http_test.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/log.h"
#include "engine/crypto/md5.h"
#include "engine/net/http_client.h"
#include "engine/scene/node.h"
#include "devtools/log_capture.h"
#include "support/loopback.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

/// The port of a loopback server's address.
int PortOf(const test::LoopbackServer& server) {
    const std::string url = server.Url("");
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// The story service on this machine: an account server whose login names the game server, and
/// the game server, which answers each function with a reply of its own. Both record the queries
/// that they were sent.
class StoryService {
public:
    // The handlers capture this, so the object has to stay where it was built.
    explicit StoryService(std::string token = "secret-login-token") : m_token(std::move(token)) {
        m_account.Routes().Get(
            "/account", [this](const httplib::Request& request, httplib::Response& response) {
                Note("account", request);
                // Doubled braces are literal ones to fmt, and the two single pairs take the token
                // and the port. That port is the game server's, which is how a login leads the
                // client to this service's own game server. The user id is above 2147483647, so it
                // fits no signed 32-bit field.
                response.set_content(
                    fmt::format(R"({{"ErrorCode":0,"Error":"","Msg":{{"UserId":4200000000,)"
                                R"("Token":"{}","Due":1767225600,"IP":"127.0.0.1","Port":{},)"
                                R"("Snode":3}}}})",
                                m_token, PortOf(m_game)),
                    "application/json");
            });
        m_game.Routes().Get("/logic", [this](const httplib::Request& request,
                                             httplib::Response& response) {
            const std::string func = request.get_param_value("func");
            Note(func, request);
            const auto reply = m_replies.find(func);
            // A function with no reply set, such as PlayerPing, still succeeds with an error code
            // of 0 and no Msg.
            response.set_content(reply == m_replies.end() ? R"({"ErrorCode":0})" : reply->second,
                                 "application/json");
        });
    }

    std::string AccountUrl() const { return m_account.Url(""); }
    /// What the game server answers a function with.
    void Reply(const std::string& func, std::string body) { m_replies[func] = std::move(body); }

    /// The queries of each request received, in order, by function ("account" for the login).
    std::vector<std::map<std::string, std::string>> Received(const std::string& func) const {
        // Requests are noted on the server's threads while the test reads on its own, hence the
        // lock. The matches are copied out, so the caller can keep them without holding it.
        const std::lock_guard lock(m_mutex);
        std::vector<std::map<std::string, std::string>> found;
        for (const auto& [name, query] : m_received) {
            if (name == func) found.push_back(query);
        }
        return found;
    }
    int Count() const {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(m_received.size());
    }

private:
    void Note(const std::string& func, const httplib::Request& request) {
        // Built before the lock is taken, which keeps the locked part short. A parameter sent
        // twice ends up as one entry holding the later value.
        std::map<std::string, std::string> query;
        for (const auto& [key, value] : request.params) query[key] = value;
        const std::lock_guard lock(m_mutex);
        m_received.emplace_back(func, std::move(query));
    }

    std::string m_token;
    test::LoopbackServer m_account;
    test::LoopbackServer m_game;
    // The tests set replies while no request is in flight; the mutex guards m_received.
    std::map<std::string, std::string> m_replies;
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> m_received;
};

class HttpTestTest : public ::testing::Test {
protected:
    HttpTestTest() {
        // The members are built before this body runs, so the engine is already there for the
        // node.
        harness = Node::Create("Harness")->AddComponent<HttpTest>();
        harness->accountServer = service.AccountUrl();
        harness->testAccount = "ada";
        harness->channel = "desktop";
        // The link contains an ampersand and a func of its own on purpose. Sent without escaping,
        // it would arrive cut to the word link, with BuyDialog as a second func parameter.
        service.Reply("SigninPlayer",
                      R"({"ErrorCode":0,"Msg":{"Id":7,"Name":"Ada","Diamond":12,"Key":3,)"
                      R"("AddKeyTime":60,"Link":"link&func=BuyDialog"}})");
        service.Reply("GetBooks", R"({"ErrorCode":0,"Msg":{"Ids":[1,2,3]}})");
        service.Reply("GetChapters", R"({"ErrorCode":0,"Msg":{"Ids":[1,2],"ChapterId":2}})");
        service.Reply("GetDialogs", R"({"ErrorCode":0,"Msg":{"Dialogs":[5]}})");
        service.Reply("BuyChapter", R"({"ErrorCode":0,"Msg":{"Key":"2","AddKeyTime":30}})");
        service.Reply("BuyDialog", R"({"ErrorCode":0,"Msg":{"Diamond":9}})");
        service.Reply("AddKey", R"({"ErrorCode":0,"Msg":{"Key":4,"AddKeyTime":0}})");
    }

    /// Lets every request in flight finish and its handler run.
    void Deliver() {
        // The replies arrive first and the frame then runs their handlers, so without the frame
        // the harness's fields would still be unset. On a timeout the assertion leaves this
        // helper, not the test that called it.
        ASSERT_TRUE(HttpClient::Instance().AwaitReplies(10s));
        engine.Frame();
    }
    void LogIn() {
        // The channel is passed twice, the second time as the platform, so both parameters arrive
        // as desktop.
        harness->AccountLogin(harness->testAccount, harness->channel, harness->channel);
        Deliver();
    }

    StoryService service;
    /// A service of its own for a second login; made before the engine, so that the engine's
    /// connections close before it stops.
    StoryService other{"another-token"};
    TestEngine engine;
    test::LogCapture log;
    // Declared last, so the reference is released before the engine is destroyed.
    Ref<HttpTest> harness;
};

TEST_F(HttpTestTest, RunsThroughEveryRequestInOrderAndLogsNoToken) {
    LogIn();
    const auto logins = service.Received("account");
    ASSERT_EQ(logins.size(), 1U);
    EXPECT_EQ(logins[0].at("account"), "ada");
    EXPECT_EQ(logins[0].at("channel"), "desktop");
    EXPECT_EQ(logins[0].at("platform"), "desktop");
    // The token is the MD5 of account, channel and platform joined without separators: ada,
    // desktop and desktop.
    const std::string loginToken = Md5Hex("adadesktopdesktop");
    EXPECT_EQ(logins[0].at("token"), loginToken);
    EXPECT_EQ(harness->UserId, 4200000000);
    ASSERT_TRUE(harness->GameUrlHead);
    // The head is address and port alone, without a scheme.
    EXPECT_EQ(*harness->GameUrlHead, harness->GameIP + ":" + std::to_string(harness->GamePort));

    harness->SignIn(harness->channel);
    Deliver();
    const auto signIns = service.Received("SigninPlayer");
    ASSERT_EQ(signIns.size(), 1U);
    // The account sent here is the numeric user id from the login reply, not the name ada; due,
    // token and snode come from that reply as well.
    EXPECT_EQ(signIns[0].at("account"), "4200000000");
    EXPECT_EQ(signIns[0].at("due"), "1767225600");
    EXPECT_EQ(signIns[0].at("token"), "secret-login-token");
    EXPECT_EQ(signIns[0].at("snode"), "3");
    ASSERT_TRUE(harness->signInfo && harness->signInfo->Msg);
    EXPECT_EQ(harness->signInfo->Msg->Diamond, 12);

    // Seven requests go out before a single Deliver. They need the link from the sign-in but
    // nothing from one another, so the order in which their replies come back does not matter.
    harness->GetBook();
    harness->GetChapters(1);
    harness->GetDialog(1, 1);
    harness->BuyChapter(1, 1);
    harness->BuyDialog(1, 1, 1, 1);
    harness->AddKey();
    harness->DoPing();
    Deliver();
    for (const std::string func : {"GetBooks", "GetChapters", "GetDialogs", "BuyChapter",
                                   "BuyDialog", "AddKey", "PlayerPing"}) {
        const auto sent = service.Received(func);
        // Exactly one request per function also shows that nothing is repeated.
        ASSERT_EQ(sent.size(), 1U) << func;
        // A link with "&" in it stays one value and adds no parameter.
        EXPECT_EQ(sent[0].at("link"), "link&func=BuyDialog") << func;
    }
    EXPECT_EQ(service.Received("GetChapters")[0].at("bookcid"), "1");
    const auto buyDialog = service.Received("BuyDialog")[0];
    for (const char* key : {"bookcid", "chaptercid", "dialogcid", "index"})
        EXPECT_EQ(buyDialog.at(key), "1") << key;

    ASSERT_TRUE(harness->bookInfo && harness->bookInfo->Msg);
    EXPECT_EQ(harness->bookInfo->Msg->Ids->size(), 3U);
    EXPECT_EQ(harness->chapterInfo->Msg->ChapterId, 2);
    EXPECT_TRUE(harness->dialogInfo->Msg->Dialogs);
    // The chapter reply carries its key as text, while the AddKey reply carries a number, so the
    // two records hold different types.
    EXPECT_EQ(harness->buyChapterInfo->Msg->Key, "2");
    EXPECT_EQ(harness->buyDialogInfo->Msg->Diamond, 9);
    EXPECT_EQ(harness->addKeyInfo->Msg->Key, 4);
    EXPECT_TRUE(log.Has(Severity::Message, "bookIds:3"));
    EXPECT_TRUE(log.Has(Severity::Message, "diamond:9"));

    // The capture has been running since before the login, so this covers the token computed for
    // the login as well as the one the server returned.
    for (const LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("secret-login-token"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(loginToken), std::string::npos) << line.text;
    }
}

TEST_F(HttpTestTest, RequestsBeforeTheLoginOrTheSignInAreRefusedWithAnError) {
    harness->GetBook();
    harness->SignIn(harness->channel);
    Deliver();
    // The count includes the account server, so the refusal happens in the harness before anything
    // is sent.
    EXPECT_EQ(service.Count(), 0);
    EXPECT_TRUE(log.Has(Severity::Error, "GetBooks: no game server yet"));
    EXPECT_TRUE(log.Has(Severity::Error, "SigninPlayer: no game server yet"));

    LogIn();
    // Logged in but not signed in: the game server is known, so the refusal now names the missing
    // link.
    harness->AddKey();
    Deliver();
    EXPECT_TRUE(service.Received("AddKey").empty());
    EXPECT_TRUE(log.Has(Severity::Error, "AddKey: no link yet"));
}

TEST_F(HttpTestTest, AReplyThatIsNotJsonIsAnErrorAndKeepsNoRecord) {
    LogIn();
    // The sign-in has to come first, or both requests below would be refused before reaching the
    // replies under test.
    harness->SignIn(harness->channel);
    Deliver();
    service.Reply("GetBooks", "<html>busy</html>");
    // Well-formed JSON, but Msg is an array where an object is expected, so it passes the parser
    // and fails in the conversion to a record.
    service.Reply("AddKey", R"({"ErrorCode":0,"Msg":[1,2]})");
    harness->GetBook();
    harness->AddKey();
    Deliver();
    EXPECT_TRUE(log.Has(Severity::Error, "GetBooks: no reply, or a reply that is not JSON"));
    EXPECT_FALSE(harness->bookInfo);
    // JSON of the wrong shape is reported by the conversion.
    EXPECT_TRUE(log.Has(Severity::Error, "type=ResInfoReturn"));
    EXPECT_FALSE(harness->addKeyInfo);
}

TEST_F(HttpTestTest, ASecondLoginMovesLaterRequestsToItsGameServer) {
    LogIn();
    // The harness is kept and only its account server changes, so anything remembered from the
    // first login would send the sign-in to the old game server.
    harness->accountServer = other.AccountUrl();
    LogIn();
    EXPECT_NE(harness->GamePort, 0);
    harness->SignIn(harness->channel);
    Deliver();
    EXPECT_TRUE(service.Received("SigninPlayer").empty());
    ASSERT_EQ(other.Received("SigninPlayer").size(), 1U);
    // The token is replaced together with the address, which shows that the whole login was taken
    // over.
    EXPECT_EQ(other.Received("SigninPlayer")[0].at("token"), "another-token");
}

TEST(HttpTestToken, DependsOnlyOnTheJoinedText) {
    // Both calls join to abcp, so where one part ends and the next begins leaves no trace in the
    // token. Changing the platform to q changes the joined text, and with it the token.
    EXPECT_EQ(HttpTest::LoginToken("ab", "c", "p"), HttpTest::LoginToken("a", "bc", "p"));
    EXPECT_NE(HttpTest::LoginToken("ab", "c", "p"), HttpTest::LoginToken("ab", "c", "q"));
    EXPECT_EQ(HttpTest::LoginToken("", "", ""), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace plume
