/*
 * Turns each request into one text for the caller's callback: the reply's body or kFailure. Both
 * request methods fill an HttpRequest, give it to the shared HttpClient and return; the lambda
 * sent along holds the callback until the reply comes, then passes both to DeliverPost or
 * DeliverGet. This code keeps nothing between requests.
 */
#include "platform/net/http_helper.h"

#include <chrono>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/net/http_client.h"
#include "framework/core/framework_log.h"

namespace plume {

namespace {

using std::chrono::milliseconds;

// An empty callback is allowed: the failure is then only logged.
void CallWithFailure(const EventHandler& callback) {
    if (callback) callback(std::string(HttpHelper::kFailure));
}

/// The failures that happen before anything goes on the network.
void LogFailure(const HttpReply& reply) {
    if (reply.failure == HttpFailure::Invalid) {
        Log::Info(fmt::format("服务端报错：{}", reply.reason));
    } else {
        Log::Info(fmt::format("HTTP {}: {}", NameOf(reply.failure), reply.reason));
    }
}

// The body goes out unparsed, whatever it holds. A handler must be ready for two calls for one
// request, and the second one, made from the catch block, is not guarded.
void DeliverPost(const EventHandler& callback, const HttpReply& reply) {
    if (!reply.Succeeded()) {
        LogFailure(reply);
        CallWithFailure(callback);
        return;
    }
    if (!callback) return;
    try {
        callback(reply.body);
    } catch (const std::exception& error) {
        LOG::Error(error, false);
        CallWithFailure(callback);
    }
}

void DeliverGet(const EventHandler& callback, const HttpReply& reply) {
    if (!reply.Succeeded()) {
        LogFailure(reply);
        CallWithFailure(callback);
        return;
    }
    // Checks the syntax without building a document or throwing. An empty body is not JSON, so it
    // counts as a failure even with a 2xx status.
    if (!Json::accept(reply.body)) {
        Log::Info("HTTP: the reply is not JSON");
        CallWithFailure(callback);
        return;
    }
    if (callback) callback(reply.body);
}

}  // namespace

void HttpHelper::CreatePostHttpResponse(std::string_view url,
                                        std::optional<std::string> requestBody,
                                        EventHandler callback, int waitTime,
                                        const std::filesystem::path& authorityFile) {
    HttpRequest request{.method = HttpMethod::Post,
                        .url = std::string(url),
                        .headers = {{"Content-Type", "application/json"}},
                        .body = std::move(requestBody).value_or(std::string()),
                        .authorityFile = authorityFile};
    if (waitTime > 0) request.timeout = milliseconds(waitTime);
    // The callback moves into the lambda, so it lives as long as the request needs it and the
    // caller need not keep it.
    HttpClient::Instance().Send(
        std::move(request), {kNoOwner, [callback = std::move(callback)](const HttpReply& reply) {
                                 DeliverPost(callback, reply);
                             }});
}

void HttpHelper::CreateGetHttpResponseJson(std::string_view url, EventHandler callback,
                                           int waitTime) {
    Log::Info("--Get URL--->" + AddressForLog(url));
    HttpRequest request{.method = HttpMethod::Get, .url = std::string(url)};
    if (waitTime > 0) request.timeout = milliseconds(waitTime);
    HttpClient::Instance().Send(
        std::move(request), {kNoOwner, [callback = std::move(callback)](const HttpReply& reply) {
                                 DeliverGet(callback, reply);
                             }});
}

std::string HttpHelper::AddressForLog(std::string_view url) {
    const std::size_t query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    // For "/a?x=1#top" the "?" is at 2 and the "#" at 6, so the parameters are the 3 characters
    // "x=1". Without a fragment, npos as the length takes the rest.
    const std::size_t fragment = url.find('#', query);
    const std::string_view parameters =
        url.substr(query + 1, fragment == std::string_view::npos ? fragment : fragment - query - 1);

    std::string shown(url.substr(0, query + 1));
    std::size_t start = 0;
    // The test is "<=" so that an empty last parameter gets its turn: "a=1&" has size 4, the
    // second pass starts at 4 and writes the closing "&".
    while (start <= parameters.size()) {
        std::size_t end = parameters.find('&', start);
        if (end == std::string_view::npos) end = parameters.size();
        const std::string_view parameter = parameters.substr(start, end - start);
        const std::size_t equals = parameter.find('=');
        if (start > 0) shown += '&';
        // The name must match exactly. "/a?x=1&token=abc#top" comes out as "/a?x=1&token=#top".
        if (equals != std::string_view::npos && parameter.substr(0, equals) == "token") {
            shown += "token=";
        } else {
            shown += parameter;
        }
        start = end + 1;
    }
    if (fragment != std::string_view::npos) shown += url.substr(fragment);
    return shown;
}

}  // namespace plume
