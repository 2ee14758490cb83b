#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/net/http_client.h"

namespace plume::detail {

class HttpWorker;

/// One request from `HttpClient::Send` to its delivered reply, shared by the client's two
/// threads. The worker takes it with the request filled in, writes the reply, and hands it back
/// under its lock; from then on only the main thread touches it.
struct HttpExchange {
    HttpRequest request;
    HttpReply reply;

    // Any thread.
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> expected{0};
    std::atomic<bool> cancelled{false};

    // The main thread only.
    HttpReplyHandler handler;
    bool delivered = false;
    std::weak_ptr<HttpWorker> worker;
};

}  // namespace plume::detail
