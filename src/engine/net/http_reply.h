#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plume {

/// Why a request did not get a reply with a success status.
enum class HttpFailure {
    /// The server answered with a status from 200 to 299.
    None,
    /// The request could not be made: a malformed URL, another scheme, an unreadable authority
    /// file.
    Invalid,
    /// The host's name was not found, or nothing listens where it points.
    Unreachable,
    /// No secure connection: the certificate is not trusted or not the host's, or the handshake
    /// failed.
    Insecure,
    /// The request's time-out passed first.
    TimedOut,
    /// The server answered with another status, which `HttpReply::status` holds.
    Status,
    /// The body would have been longer than the request's limit.
    TooLarge,
    /// Cancelled by the caller.
    Cancelled,
    /// Anything else: the connection broke off, or the reply was not HTTP.
    Network,
};

/// A short English name of the failure, for logs.
std::string_view NameOf(HttpFailure failure);

/// How a request ended. Every request ends in exactly one.
struct HttpReply {
    HttpFailure failure = HttpFailure::None;
    /// The HTTP status of the last answer; 0 if none came.
    int status = 0;
    /// The body of the answer, also for a failing status; empty for every other failure.
    std::string body;
    /// What went wrong, in words fit for a log; empty on success.
    std::string reason;

    bool Succeeded() const { return failure == HttpFailure::None; }
};

/// How much of a reply's body has come.
struct HttpProgress {
    std::uint64_t received = 0;
    /// The length that the server announced; 0 while unknown.
    std::uint64_t expected = 0;

    /// From 0 to 1; 0 while the length is unknown.
    float Fraction() const {
        if (expected == 0) return 0;
        return received >= expected ? 1.0F
                                    : static_cast<float>(static_cast<double>(received) /
                                                         static_cast<double>(expected));
    }
};

}  // namespace plume
