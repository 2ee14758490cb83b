/*
 * Checks the HTTP helper against a real server on the loopback address. A request returns at once,
 * and its handler later receives either the body or the text "error", so each test sends, calls
 * Deliver and then looks at the collected replies. Failures of different kinds, such as a missing
 * page, an unusable address or a body that is not JSON, all end in that same "error". The last two
 * tests cover what the log may show of an address.
 */
#include "platform/net/http_helper.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/net/http_client.h"
#include "framework/log_capture.h"
#include "support/loopback.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using namespace std::chrono_literals;
using ::testing::UnorderedElementsAre;

class HttpHelperTest : public ::testing::Test {
protected:
    EventHandler Note() {
        return {kNoOwner, [this](const std::string& reply) { replies.push_back(reply); }};
    }

    void Deliver() {
        // Handlers run in the frame, not when the reply arrives, so both steps are needed and in
        // this order. A failed wait ends only this helper; the test goes on to its own comparison.
        ASSERT_TRUE(HttpClient::Instance().AwaitReplies(10s));
        engine.Frame();
    }

    // Declared before the engine, so it is destroyed after it and still answers while the engine
    // shuts down.
    test::LoopbackServer server;
    TestEngine engine;
    std::vector<std::string> replies;
};

TEST_F(HttpHelperTest, PostsJsonAndAnEmptyBodyForNone) {
    server.Routes().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Content-Type") + "|" + request.body,
                             "text/plain");
    });
    HttpHelper::CreatePostHttpResponse(server.Url("/echo"), R"({"a":1})", Note(), 20000);
    // No body at all is sent as an empty one, and still with the JSON content type.
    HttpHelper::CreatePostHttpResponse(server.Url("/echo"), std::nullopt, Note(), 20000);
    Deliver();
    // Two requests are under way together and may finish in either order, so the replies are
    // compared without one.
    EXPECT_THAT(replies, UnorderedElementsAre(R"(application/json|{"a":1})", "application/json|"));
}

TEST_F(HttpHelperTest, ACallbackThatThrowsOnTheBodyHearsOfTheFailure) {
    server.Routes().Post("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("fine", "text/plain");
    });
    LogCapture log;
    HttpHelper::CreatePostHttpResponse(server.Url("/"), "",
                                       {kNoOwner,
                                        [this](const std::string& reply) {
                                            replies.push_back(reply);
                                            // Throws on the body only. The handler is called a
                                            // second time with "error", and that call has to
                                            // return normally.
                                            if (reply != "error") throw std::runtime_error("no");
                                        }},
                                       20000);
    Deliver();
    EXPECT_EQ(replies, (std::vector<std::string>{"fine", "error"}));
}

TEST_F(HttpHelperTest, GetHandsOnOnlyJson) {
    server.Routes().Get("/json", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"ok":true})", "application/json");
    });
    server.Routes().Get("/text", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("plain words", "text/plain");
    });
    HttpHelper::CreateGetHttpResponseJson(server.Url("/json"), Note(), 5000);
    HttpHelper::CreateGetHttpResponseJson(server.Url("/text"), Note(), 5000);
    // No route exists for this path, so the server answers 404.
    HttpHelper::CreateGetHttpResponseJson(server.Url("/missing"), Note(), 5000);
    Deliver();
    EXPECT_THAT(replies, UnorderedElementsAre(R"({"ok":true})", "error", "error"));
}

TEST_F(HttpHelperTest, AnAddressThatCannotBeUsedFailsAsAnyOther) {
    LogCapture log;
    // Neither an unsupported scheme nor an empty address throws at the caller. Both report through
    // the handler, and each leaves one line in the log.
    HttpHelper::CreatePostHttpResponse("ftp://127.0.0.1/", "", Note(), 1000);
    HttpHelper::CreatePostHttpResponse("", "", Note(), 1000);
    Deliver();
    EXPECT_EQ(replies, (std::vector<std::string>{"error", "error"}));
    EXPECT_EQ(log.Count("服务端报错："), 2);
}

TEST(HttpAddressForLog, LeavesOutTheValueOfAToken) {
    // The value is cut up to the next & or #, while the name and the equals sign stay. The name
    // has to match in full: "tokens=1" is kept, and "token" without an equals sign has nothing to
    // cut.
    const std::pair<const char*, const char*> cases[] = {
        {"https://h/p", "https://h/p"},
        {"https://h/p?token=s3cret", "https://h/p?token="},
        {"https://h/p?a=1&token=s3cret&b=2", "https://h/p?a=1&token=&b=2"},
        {"https://h/p?tokens=1&token", "https://h/p?tokens=1&token"},
        {"https://h/p?token=x#part", "https://h/p?token=#part"},
    };
    for (const auto& [url, shown] : cases) EXPECT_EQ(HttpHelper::AddressForLog(url), shown);
}

TEST(HttpGetLog, KeepsTheTokenOutOfTheLog) {
    TestEngine engine;
    LogCapture log;
    // The line is logged when the request is made, so nothing here waits for an outcome, and no
    // handler is given to hear of one.
    HttpHelper::CreateGetHttpResponseJson("http://127.0.0.1:1/list?token=s3cret", nullptr, 100);
    EXPECT_EQ(log.Count("--Get URL--->http://127.0.0.1:1/list?token="), 1);
    EXPECT_EQ(log.Count("s3cret"), 0);
}

}  // namespace
}  // namespace plume
