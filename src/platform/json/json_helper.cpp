#include "platform/json/json_helper.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/core/framework_log.h"

namespace plume {

namespace detail {

void ReadJsonText(std::string_view text, const std::function<void(const Json&)>& read) {
    read(Json::parse(text));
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
