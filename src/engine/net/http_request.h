#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace plume {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpHeader {
    std::string name;
    std::string value;
};

/// What to ask of a web server. A plain value: fill it in and hand it to `HttpClient::Send`.
struct HttpRequest {
    /// Longer than any answer of a working service takes, shorter than a player waits.
    static constexpr std::chrono::milliseconds kDefaultTimeout{30'000};
    /// Enough for any document; a download of bundles sets its own.
    static constexpr std::size_t kDefaultReplyLimit = 8 * 1024 * 1024;
    static constexpr int kDefaultRedirectLimit = 10;

    HttpMethod method = HttpMethod::Get;
    /// "http://" or "https://"; no other scheme is followed, also by a redirect.
    std::string url;
    /// Without a "Content-Type" header, a body goes without one.
    std::vector<HttpHeader> headers;
    /// Sent as it is, for any method; a GET usually has none.
    std::string body;

    /// For the whole exchange, from the connection to the last byte of the reply. Zero means
    /// none: the request then lasts until it is answered or cancelled.
    std::chrono::milliseconds timeout = kDefaultTimeout;
    /// The most bytes of body that a reply may have; a longer one fails as `TooLarge`.
    std::size_t replyLimit = kDefaultReplyLimit;
    /// How many redirects are followed; one more fails as `Status`, with its 3xx status.
    int redirectLimit = kDefaultRedirectLimit;

    /// PEM certificates of a private authority, trusted for this request as well as the
    /// system's. Empty for the system's alone. Connections made with it are used for nothing
    /// else, so no other request leans on that trust.
    std::filesystem::path authorityFile;
};

}  // namespace plume
