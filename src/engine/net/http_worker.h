#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http_exchange.h"

namespace plume::detail {

/// The thread that carries the HTTP client's requests over the network, all at once.
class HttpWorker {
public:
    HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    /// Stops without waiting for the network; the requests still out get no reply.
    ~HttpWorker();

    /// Any thread.
    void Start(std::shared_ptr<HttpExchange> exchange);
    /// Makes the thread look at the cancelled flags now rather than at its next turn.
    void Wake();

    /// The exchanges that have their reply, in the order in which they got it.
    std::vector<std::shared_ptr<HttpExchange>> TakeArrived();

    std::size_t InFlight() const;
    bool AwaitInFlightAtMost(std::size_t count, std::chrono::milliseconds limit) const;

private:
    struct Network;

    void Run();
    /// Gives the exchange back with its reply.
    void Hand(std::shared_ptr<HttpExchange> exchange);

    std::unique_ptr<Network> m_network;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_handed;
    std::vector<std::shared_ptr<HttpExchange>> m_incoming;
    std::vector<std::shared_ptr<HttpExchange>> m_arrived;
    std::size_t m_inFlight = 0;
    bool m_stopping = false;

    std::thread m_thread;
};

}  // namespace plume::detail
