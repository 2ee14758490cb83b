/*
 * Sends requests from an HTTP client to servers on the loopback and checks what reaches the reply
 * handlers, and when. Most tests share a fixture: a request goes out, AwaitReplies blocks until
 * the network work is over, and BeginFrame then runs the handlers, which append to one list.
 * Nothing empties that list between exchanges, so a test that makes several clears it itself. The
 * last two tests leave the fixture, one to time a client's destruction, the other to let a whole
 * engine frame do the delivering.
 */
#include "engine/net/http_client.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/files.h"
#include "engine/core/object.h"
#include "support/loopback.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Bounds each wait for the network, so that a lost reply fails the test instead of hanging it.
constexpr auto kPatience = 10s;

/// A client and the replies that it delivered, with frames stepped by hand.
class Http : public ::testing::Test {
protected:
    HttpTransfer Send(HttpRequest request) {
        // With kNoOwner there is no object whose end could silence the handler, so each delivered
        // reply is recorded.
        return client.Send(std::move(request), {kNoOwner, [this](const HttpReply& reply) {
                                                    replies.push_back(reply);
                                                }});
    }

    /// Waits for the network, then runs the step of a frame that delivers.
    void NextFrame() {
        // A failed ASSERT leaves only this function: on a timeout no frame begins, and the calling
        // test carries on with whatever replies it has.
        ASSERT_TRUE(client.AwaitReplies(kPatience));
        client.BeginFrame();
    }

    /// The one reply of a request sent alone.
    HttpReply Exchange(HttpRequest request) {
        Send(std::move(request));
        NextFrame();
        // The list must be empty before the exchange. With an older reply still in it the count
        // would be 2, and front() would return the older one.
        EXPECT_EQ(replies.size(), 1U);
        // The list is empty if NextFrame timed out, and front() of an empty vector is undefined.
        return replies.empty() ? HttpReply{} : replies.front();
    }

    static HttpRequest Get(std::string url) { return {.url = std::move(url)}; }

    /// Before the client, so that the client's open connections close first.
    test::LoopbackServer server;
    HttpClient client;
    std::vector<HttpReply> replies;
};

TEST_F(Http, DeliversTheReplyOnTheMainThreadAtTheNextFrame) {
    // The answer joins two request headers and the body with bars, so a single comparison of the
    // reply's body shows that all three arrived.
    server.Routes().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Content-Type") + "|" +
                                 request.get_header_value("X-Trace") + "|" + request.body,
                             "text/plain");
    });

    const std::thread::id mainThread = std::this_thread::get_id();
    // Stays empty until the handler runs, so a handler that was never called cannot pass for one
    // that ran on the main thread.
    std::optional<std::thread::id> handledOn;
    int calls = 0;
    const HttpTransfer transfer =
        client.Send({.method = HttpMethod::Post,
                     .url = server.Url("/echo"),
                     .headers = {{"Content-Type", "application/json"}, {"X-Trace", "7"}},
                     .body = R"({"name":"player"})"},
                    {kNoOwner, [&](const HttpReply& reply) {
                         ++calls;
                         handledOn = std::this_thread::get_id();
                         replies.push_back(reply);
                     }});

    ASSERT_TRUE(client.AwaitReplies(kPatience));
    // InFlight counts network work only. It is 0 here although the handler has not run and the
    // transfer is not done yet; both wait for the frame.
    EXPECT_EQ(client.InFlight(), 0U);
    EXPECT_EQ(calls, 0) << "nothing is delivered between frames";
    EXPECT_FALSE(transfer.IsDone());

    client.BeginFrame();
    // The second call shows that a reply is handed out once and not again in the frame after.
    client.BeginFrame();
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(handledOn, mainThread);
    EXPECT_TRUE(replies[0].Succeeded()) << replies[0].reason;
    EXPECT_EQ(replies[0].status, 200);
    EXPECT_EQ(replies[0].body, R"(application/json|7|{"name":"player"})");
    ASSERT_TRUE(transfer.IsDone());
    // The transfer keeps a reply of its own, which can be read after the handler has returned.
    EXPECT_EQ(transfer.Reply().body, replies[0].body);
}

TEST_F(Http, EndsEveryFailureInOneReplyThatSaysWhy) {
    // Static, so that the route lambdas can use it without a capture. Its 2 MiB are twice the
    // limit of 1 MiB that the two cases of too long a reply set.
    static const std::string huge(2 * 1024 * 1024, 'x');
    server.Routes().Get("/broken", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("trace", "text/plain");
    });
    server.Routes().Get("/huge", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(huge, "application/octet-stream");
    });
    server.Routes().Get(
        "/huge-unannounced", [](const httplib::Request&, httplib::Response& response) {
            // A chunked reply carries no Content-Length, so the client can learn that it is too
            // long only by counting what arrives. The provider writes 64 KiB per call, which makes
            // 32 calls for the 2 MiB, and the call after those ends the reply.
            response.set_chunked_content_provider(
                "application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                    if (offset < huge.size()) {
                        sink.write(huge.data() + offset, 64 * 1024);
                    } else {
                        sink.done();
                    }
                    // Returning false would tell httplib to abort the reply instead of asking for
                    // the next piece.
                    return true;
                });
        });
    // Two redirects lead from here to /broken. The default limit follows both and ends in the 500;
    // a limit of 1 follows the first only, so the 302 of /hop-again becomes the reply.
    server.Routes().Get("/hop", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/hop-again");
    });
    server.Routes().Get("/hop-again", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/broken");
    });
    test::SilentPort silent;

    struct Case {
        const char* what;
        HttpRequest request;
        HttpFailure failure;
        // 0 where no response came at all. The replies that are too long still report 200, because
        // the status arrives ahead of the body that is then refused.
        int status;
    };
    const Case kCases[] = {
        {"refused", Get("http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/"),
         HttpFailure::Unreachable, 0},
        {"status 500", Get(server.Url("/broken")), HttpFailure::Status, 500},
        {"status 500 after redirects", Get(server.Url("/hop")), HttpFailure::Status, 500},
        {"too many redirects",
         {.url = server.Url("/hop"), .redirectLimit = 1},
         HttpFailure::Status,
         302},
        {"announced as too long",
         {.url = server.Url("/huge"), .replyLimit = 1024 * 1024},
         HttpFailure::TooLarge,
         200},
        {"found too long",
         {.url = server.Url("/huge-unannounced"), .replyLimit = 1024 * 1024},
         HttpFailure::TooLarge,
         200},
        {"never answered",
         {.url = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/", .timeout = 300ms},
         HttpFailure::TimedOut,
         0},
        {"another scheme", Get("ftp://127.0.0.1/"), HttpFailure::Invalid, 0},
        {"no URL at all", Get("not a url"), HttpFailure::Invalid, 0},
    };
    for (const Case& entry : kCases) {
        SCOPED_TRACE(entry.what);
        // Exchange needs an empty list, and the previous case left its reply there.
        replies.clear();
        const auto started = Clock::now();
        const HttpReply reply = Exchange(entry.request);
        EXPECT_EQ(reply.failure, entry.failure) << NameOf(reply.failure) << ": " << reply.reason;
        EXPECT_EQ(reply.status, entry.status);
        EXPECT_FALSE(reply.reason.empty());
        // Half of kPatience, so a case that merely ran into the wait's own limit cannot pass. The
        // one case that has to time out sets 300 ms.
        EXPECT_LT(Clock::now() - started, 5s);
        // An error status keeps the body that the server sent with it. A reply over the limit is
        // expected to have no body, rather than the part read so far.
        if (entry.status == 500) {
            EXPECT_EQ(reply.body, "trace");
        } else {
            EXPECT_EQ(reply.body, "");
        }
    }
}

TEST_F(Http, TakesAPrivateAuthorityOnlyForTheRequestsThatNameIt) {
    const TemporaryFolder folder;
    const test::PrivateAuthority authority(folder.Path());
    // Hides the fixture's server, so each server.Url below leads to the one that uses the private
    // authority.
    test::LoopbackServer server(authority);
    server.Routes().Get("/secure", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"secret":7})", "application/json");
    });
    const HttpRequest trusting = {.url = server.Url("/secure"),
                                  .authorityFile = authority.CertificateFile()};

    // Asked before any trusted exchange, so this refusal cannot depend on what a previous
    // connection left behind. It has a failure kind of its own, apart from Unreachable.
    EXPECT_EQ(Exchange(Get(server.Url("/secure"))).failure, HttpFailure::Insecure);

    replies.clear();
    const HttpReply trusted = Exchange(trusting);
    EXPECT_TRUE(trusted.Succeeded()) << trusted.reason;
    EXPECT_EQ(trusted.body, R"({"secret":7})");

    // A connection that the private authority vouched for serves nobody else.
    replies.clear();
    EXPECT_EQ(Exchange(Get(server.Url("/secure"))).failure, HttpFailure::Insecure);

    replies.clear();
    HttpRequest missing = trusting;
    // Only the file differs from the request that has just succeeded, so the failure comes from
    // the authority file and not from the server.
    missing.authorityFile = folder.Path() / "missing.pem";
    EXPECT_EQ(Exchange(missing).failure, HttpFailure::Invalid);
}

TEST_F(Http, CancellingEndsInACancellationAtTheNextFrame) {
    test::SilentPort silent;
    server.Routes().Get("/quick", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("done", "text/plain");
    });
    const std::string silentUrl = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/";

    // A timeout of 0 does not end the request at once: it stays in flight until it is cancelled.
    HttpTransfer waiting = Send({.url = silentUrl, .timeout = 0ms});
    HttpTransfer finished = Send(Get(server.Url("/quick")));
    // The silent request cannot end by itself, so this wait has to settle for one of the two,
    // which is the quick one.
    ASSERT_TRUE(client.AwaitReplies(kPatience, 1));
    waiting.Cancel();
    // The network work was over, but the reply had not been delivered yet.
    finished.Cancel();
    NextFrame();

    ASSERT_EQ(replies.size(), 2U);
    // This covers the quick request too, although its server had answered: until delivery, a
    // cancellation replaces the outcome.
    for (const HttpReply& reply : replies) EXPECT_EQ(reply.failure, HttpFailure::Cancelled);
    EXPECT_TRUE(waiting.IsDone());

    // Cancelling what has been delivered changes nothing.
    HttpTransfer delivered = Send(Get(server.Url("/quick")));
    NextFrame();
    delivered.Cancel();
    EXPECT_TRUE(delivered.Reply().Succeeded());
}

TEST_F(Http, SkipsTheHandlerOfAnOwnerThatHasGone) {
    server.Routes().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("late", "text/plain");
    });
    // Derives from Object, which is what lets it be passed as the owner of a handler.
    struct Screen : Object {
        explicit Screen(int& shown) : shown(shown) {}
        void Show(const HttpReply&) { ++shown; }
        int& shown;
    };
    int shownByClosed = 0;
    int shownByOpen = 0;
    Screen open(shownByOpen);
    HttpTransfer transfer;
    {
        Screen closed(shownByClosed);
        transfer = client.Send(Get(server.Url("/")), {&closed, &Screen::Show});
        // The returned transfer is dropped at once, yet the handler still runs: letting go of a
        // transfer does not cancel its request.
        client.Send(Get(server.Url("/")), {&open, &Screen::Show});
    }
    NextFrame();
    // Only the handler is skipped. The transfer itself still completes, though its owner went
    // before the frame.
    EXPECT_TRUE(transfer.IsDone());
    EXPECT_EQ(shownByClosed, 0);
    EXPECT_EQ(shownByOpen, 1);
}

TEST_F(Http, ShowsDownloadProgress) {
    constexpr std::size_t kLength = 200'000;
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;

    server.Routes().Get("/bundle", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(kLength, "application/octet-stream",
                                      [&](size_t offset, size_t, httplib::DataSink& sink) {
                                          // Holds back the second half until the test releases it,
                                          // so progress stands still at exactly 100,000 of 200,000
                                          // bytes while it is checked.
                                          if (offset == kLength / 2) {
                                              std::unique_lock lock(mutex);
                                              // The predicate covers a release that comes before
                                              // this wait begins, when the notification would find
                                              // nobody waiting.
                                              changed.wait(lock, [&] { return released; });
                                          }
                                          const std::string half(kLength / 2, 'b');
                                          sink.write(half.data(), half.size());
                                          return true;
                                      });
    });

    const HttpTransfer transfer = Send(Get(server.Url("/bundle")));
    const auto deadline = Clock::now() + kPatience;
    // Progress advances between frames, without BeginFrame, so it can simply be polled.
    while (transfer.Progress().received < kLength / 2 && Clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    const HttpProgress halfway = transfer.Progress();
    // These checks are EXPECT and not ASSERT: returning early would skip the release below and
    // leave the server's thread waiting.
    EXPECT_EQ(halfway.received, kLength / 2);
    EXPECT_EQ(halfway.expected, kLength);
    EXPECT_FLOAT_EQ(halfway.Fraction(), 0.5F);
    {
        const std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();

    NextFrame();
    ASSERT_TRUE(transfer.IsDone());
    EXPECT_EQ(transfer.Reply().body.size(), kLength);
    EXPECT_FLOAT_EQ(transfer.Progress().Fraction(), 1.0F);
}

TEST(HttpQuit, DoesNotWaitForRequestsInFlight) {
    test::SilentPort silent;
    const std::string url = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/";
    bool answered = false;
    // On the heap, so that the destruction can be started and timed on its own.
    auto client = std::make_unique<HttpClient>();
    for (int i = 0; i < 3; ++i) {
        client->Send({.url = url, .timeout = 0ms}, {kNoOwner, [&] { answered = true; }});
    }
    // Let the requests reach the network before quitting.
    std::this_thread::sleep_for(100ms);
    ASSERT_EQ(client->InFlight(), 3U);

    const auto started = Clock::now();
    client.reset();
    // With a timeout of 0 and a silent port, none of the three requests would end by itself. The
    // destructor has to abandon them, and it must do so without calling their handlers.
    EXPECT_LT(Clock::now() - started, 500ms);
    EXPECT_FALSE(answered);
}

TEST(HttpInTheEngine, DeliversInTheFirstStepOfAFrame) {
    test::LoopbackServer server;
    server.Routes().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("framed", "text/plain");
    });
    TestEngine engine;
    HttpClient& client = HttpClient::Instance();
    std::vector<std::string> bodies;
    client.Send({.url = server.Url("/")},
                {kNoOwner, [&](const HttpReply& reply) { bodies.push_back(reply.body); }});

    ASSERT_TRUE(client.AwaitReplies(kPatience));
    EXPECT_TRUE(bodies.empty());
    // The test never calls BeginFrame here; the engine's own frame has to do it for the handler to
    // run.
    engine.Frame();
    EXPECT_EQ(bodies, std::vector<std::string>{"framed"});
}

}  // namespace
}  // namespace plume
