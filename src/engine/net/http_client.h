#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/service.h"
#include "engine/net/http_reply.h"
#include "engine/net/http_request.h"

namespace plume {

namespace detail {
struct HttpExchange;
class HttpWorker;
}  // namespace detail

/// Called on the main thread with the reply of a request.
using HttpReplyHandler = Delegate<void(const HttpReply&)>;

/// The caller's hold on one request, for polling and cancelling it. Copies refer to the same
/// request, and dropping them all does not stop it. Use it on the main thread.
class HttpTransfer {
public:
    /// Refers to no request.
    HttpTransfer() = default;

    /// Whether it refers to a request.
    explicit operator bool() const { return m_exchange != nullptr; }

    /// Whether the reply has been delivered, which happens at the start of a frame.
    bool IsDone() const;
    /// The reply, once it is done; asking sooner breaks the contract.
    const HttpReply& Reply() const;
    /// How much of the body has come so far; all of it once done.
    HttpProgress Progress() const;

    /// Makes the reply a cancellation, unless it has been delivered already. The network work
    /// stops at once; the reply is delivered at the start of the next frame as usual.
    void Cancel();

private:
    friend class HttpClient;
    explicit HttpTransfer(std::shared_ptr<detail::HttpExchange> exchange);

    std::shared_ptr<detail::HttpExchange> m_exchange;
};

/// The engine's HTTP and HTTPS client. Requests go out on a thread of its own, so that no frame
/// waits for the network; each ends in exactly one reply, which is delivered on the main thread
/// at the start of a frame after the one that sent it, through a `Delegate`, so that a reply to
/// a screen that has closed reaches nobody. Certificates are always verified.
///
/// Quitting does not wait for the network: requests still out are dropped without a reply. A tool
/// or test may also make a client of its own and run `BeginFrame` itself.
class HttpClient final : public Service<HttpClient> {
public:
    HttpClient();
    ~HttpClient() override;

    /// Sends the request and returns at once; the handler may be empty. Main thread only.
    HttpTransfer Send(HttpRequest request, HttpReplyHandler onReply = nullptr);

    /// How many requests are still on the network; replies that wait for the next frame do not
    /// count.
    std::size_t InFlight() const;

    /// For tools that step frames at their own pace: blocks until at most `stillOut` requests
    /// are on the network, or `limit` has passed. False if the limit passed.
    bool AwaitReplies(std::chrono::milliseconds limit, std::size_t stillOut = 0) const;

    /// Delivers the replies that have arrived, in the order in which they did.
    void BeginFrame() override;

private:
    std::shared_ptr<detail::HttpWorker> m_worker;
    /// Every request without a delivered reply, so that its handler ends on this thread.
    std::vector<std::shared_ptr<detail::HttpExchange>> m_undelivered;
};

}  // namespace plume
