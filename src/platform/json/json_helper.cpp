#include "platform/json/json_helper.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/core/framework_log.h"

namespace plume {

namespace detail {

namespace {

/// Far deeper than any record of the protocols or the tables. A text nested deeper comes from
/// outside and is refused while it is read: building, copying and writing such a value recurse
/// once a level, and would run out of stack long before memory.
constexpr int kDeepestNesting = 64;

}  // namespace

void ReadJsonText(std::string_view text, const std::function<void(const Json&)>& read) {
    const Json::parser_callback_t shallow = [](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kDeepestNesting) {
            throw std::runtime_error(
                fmt::format("the text is nested deeper than {} levels", kDeepestNesting));
        }
        return true;
    };
    read(Json::parse(text, shallow));
}

std::string WriteJsonText(const std::function<void(Json&)>& write, bool indented) {
    Json json = Json::object();
    write(json);
    // Texts that are not valid UTF-8 are written with replacement characters rather than lost.
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

void LogJsonReadFailure(std::string_view typeName, std::string_view json,
                        const std::exception& error) {
    // A reply may be megabytes long; its start tells enough.
    constexpr std::size_t kShownBytes = 512;
    const std::string_view shown = json.substr(0, kShownBytes);
    Log::Error(fmt::format("解析json错误:type={},json={}{}", typeName, shown,
                           shown.size() < json.size() ? "…" : ""));
    Log::Error(error.what());
}

void LogJsonWriteFailure(std::string_view typeName, const std::exception& error) {
    Log::Error(fmt::format("json序列化错误:object={}", typeName));
    Log::Error(error.what());
}

}  // namespace detail

namespace {

int ReadCode(const Json& code) {
    const std::string text = code.is_string() ? code.get<std::string>() : code.dump();
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) {
        throw std::runtime_error(fmt::format("the code {} is not a whole number", text));
    }
    return value;
}

}  // namespace

std::optional<JsonObject> JsonHelper::JsonToJObject(std::string_view json) {
    try {
        JsonObject envelope;
        detail::ReadJsonText(json, [&](const Json& parsed) {
            if (!parsed.is_object()) throw std::runtime_error("the reply is not an object");
            const auto code = parsed.find("code");
            const auto content = parsed.find("content");
            if (code == parsed.end()) throw std::runtime_error("the reply has no \"code\"");
            if (content == parsed.end()) throw std::runtime_error("the reply has no \"content\"");
            envelope.code = ReadCode(*code);
            if (content->is_string()) {
                envelope.content = content->get<std::string>();
            } else if (!content->is_null()) {
                envelope.content = content->dump();
            }
        });
        return envelope;
    } catch (const std::exception& error) {
        detail::LogJsonReadFailure(JsonObject::kTypeName, json, error);
        return std::nullopt;
    }
}

}  // namespace plume
