#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"

namespace plume {

/// Called with a request's outcome: the reply's body, or `HttpHelper::kFailure`.
using EventHandler = Delegate<void(const std::string& sender)>;
using VoidEventHandler = Delegate<void()>;
/// Called with the seconds since the last update.
using UpdateHandler = Delegate<void(float deltaTime)>;

/// The game's HTTP requests, which end in one text on the main thread: the reply's body, or
/// "error" for any failure (no connection, an untrusted certificate, a time-out, a status other
/// than 2xx, a reply longer than the engine's limit). No frame waits for the network, and a
/// request still out when the game quits is dropped without a call. A reply whose body reads
/// "error" cannot be told from a failure. Main thread only.
class HttpHelper {
public:
    static constexpr std::string_view kFailure = "error";

    /// Posts the body as "application/json" (none: an empty body). `waitTime` bounds the whole
    /// exchange, in milliseconds; 0 or less leaves the engine's own bound. The callback runs at a
    /// later frame; if it throws on the body, it is called once more with "error". A private
    /// authority, when named, is trusted beside the system's for this request.
    static void CreatePostHttpResponse(std::string_view url, std::optional<std::string> requestBody,
                                       EventHandler callback, int waitTime,
                                       const std::filesystem::path& authorityFile = {});

    /// Gets the address and hands on the body only if it is JSON, "error" otherwise.
    /// `waitTime` bounds the exchange, in milliseconds; 0 or less leaves the engine's own bound.
    static void CreateGetHttpResponseJson(std::string_view url, EventHandler callback,
                                          int waitTime);

    /// The address as logs show it: the value of a "token" parameter is left out.
    static std::string AddressForLog(std::string_view url);
};

}  // namespace plume
