#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

// The replies of the story service that the developer harness talks to: an account server that
// logs a player in, and a game server of books, chapters, dialogs, keys and diamonds. Every
// field bears the service's member name; a missing member leaves its field empty.

namespace plume {

struct SignInMsg {
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t Diamond = 0;
    std::int32_t Key = 0;
    std::int32_t AddKeyTime = 0;
    /// The login link that every later game request carries.
    std::string Link;
};

struct BookInfo {
    std::optional<std::vector<std::int32_t>> Ids;
};

struct ChapterInfo {
    std::optional<std::vector<std::int32_t>> Ids;
    std::int32_t ChapterId = 0;
};

struct DialogInfo {
    std::optional<std::vector<std::int32_t>> Dialogs;
};

struct BuyChapterInfo {
    std::string Key;
    std::int32_t AddKeyTime = 0;
};

struct BuyDialogInfo {
    std::int32_t Diamond = 0;
};

struct AddKeyInfo {
    std::int32_t Key = 0;
    std::int32_t AddKeyTime = 0;
};

struct AccountLoginInfo {
    std::int64_t UserId = 0;
    std::string Token;
    std::int64_t Due = 0;
    std::string IP;
    std::int32_t Port = 0;
    std::int32_t Snode = 0;
};

/// The envelope of every reply.
template <class T>
struct ResInfoReturn {
    static constexpr std::string_view kTypeName = "ResInfoReturn";

    std::int32_t ErrorCode = 0;
    std::string Error;
    std::optional<T> Msg;
};

/// The sign-in parameters, in the order in which they go into the query.
struct AccountValue {
    std::int64_t account = 0;
    std::string channel;
    std::int64_t due = 0;
    std::string token;
    std::int32_t snode = 0;
};

void ReadJson(const Json& json, SignInMsg& value);
void ReadJson(const Json& json, BookInfo& value);
void ReadJson(const Json& json, ChapterInfo& value);
void ReadJson(const Json& json, DialogInfo& value);
void ReadJson(const Json& json, BuyChapterInfo& value);
void ReadJson(const Json& json, BuyDialogInfo& value);
void ReadJson(const Json& json, AddKeyInfo& value);
void ReadJson(const Json& json, AccountLoginInfo& value);

namespace detail {
void ReadEnvelope(const Json& json, std::int32_t& errorCode, std::string& error);
const Json* FindMsg(const Json& json);
}  // namespace detail

template <class T>
void ReadJson(const Json& json, ResInfoReturn<T>& value) {
    detail::ReadEnvelope(json, value.ErrorCode, value.Error);
    if (const Json* msg = detail::FindMsg(json)) {
        T record{};
        ReadJson(*msg, record);
        value.Msg = std::move(record);
    }
}

}  // namespace plume
