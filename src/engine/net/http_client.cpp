#include "engine/net/http_client.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/net/http_exchange.h"
#include "engine/net/http_worker.h"

namespace plume {

HttpTransfer::HttpTransfer(std::shared_ptr<detail::HttpExchange> exchange)
    : m_exchange(std::move(exchange)) {}

bool HttpTransfer::IsDone() const {
    return m_exchange && m_exchange->delivered;
}

const HttpReply& HttpTransfer::Reply() const {
    Expect(IsDone(), "a reply is read once it has been delivered");
    return m_exchange->reply;
}

HttpProgress HttpTransfer::Progress() const {
    if (!m_exchange) return {};
    if (m_exchange->delivered && m_exchange->reply.Succeeded()) {
        const auto length = static_cast<std::uint64_t>(m_exchange->reply.body.size());
        return {length, length};
    }
    return {m_exchange->received.load(std::memory_order_relaxed),
            m_exchange->expected.load(std::memory_order_relaxed)};
}

void HttpTransfer::Cancel() {
    if (!m_exchange || m_exchange->delivered) return;
    m_exchange->cancelled = true;
    if (const std::shared_ptr<detail::HttpWorker> worker = m_exchange->worker.lock())
        worker->Wake();
}

HttpClient::HttpClient() : m_worker(std::make_shared<detail::HttpWorker>()) {}

HttpClient::~HttpClient() {
    // The worker goes first, so that every handler ends here, on the main thread.
    m_worker.reset();
    m_undelivered.clear();
}

HttpTransfer HttpClient::Send(HttpRequest request, HttpReplyHandler onReply) {
    auto exchange = std::make_shared<detail::HttpExchange>();
    exchange->request = std::move(request);
    exchange->handler = std::move(onReply);
    exchange->worker = m_worker;
    m_undelivered.push_back(exchange);
    m_worker->Start(exchange);
    return HttpTransfer(std::move(exchange));
}

std::size_t HttpClient::InFlight() const {
    return m_worker->InFlight();
}

bool HttpClient::AwaitReplies(std::chrono::milliseconds limit, std::size_t stillOut) const {
    return m_worker->AwaitInFlightAtMost(stillOut, limit);
}

void HttpClient::BeginFrame() {
    for (const std::shared_ptr<detail::HttpExchange>& exchange : m_worker->TakeArrived()) {
        // A cancellation that came after the network work had ended still decides the reply.
        if (exchange->cancelled && exchange->reply.failure != HttpFailure::Cancelled) {
            exchange->reply = HttpReply{.failure = HttpFailure::Cancelled, .reason = "cancelled"};
        }
        exchange->delivered = true;
        std::erase(m_undelivered, exchange);
        const HttpReplyHandler handler = std::exchange(exchange->handler, nullptr);
        Guarded("the handler of an HTTP reply", [&] { handler(exchange->reply); });
    }
}

}  // namespace plume
