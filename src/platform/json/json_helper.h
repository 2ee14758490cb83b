#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "framework/core/type_name.h"

namespace plume {

/// The envelope of every reply of the ranking service.
struct JsonObject {
    static constexpr std::string_view kTypeName = "JsonObject";

    /// 20000 means success.
    int code = 0;
    /// A text member as its characters, null as "", an object or list as its JSON text.
    std::string content;
};

namespace detail {
/// Parses the text and hands the value to `read`; throws what either throws.
void ReadJsonText(std::string_view text, const std::function<void(const Json&)>& read);
/// Compact, or indented by two spaces a level.
std::string WriteJsonText(const std::function<void(Json&)>& write, bool indented);
void LogJsonReadFailure(std::string_view typeName, std::string_view json,
                        const std::exception& error);
void LogJsonWriteFailure(std::string_view typeName, const std::exception& error);
}  // namespace detail

/// Conversions between JSON texts and the records of the game's protocols, which log what fails
/// to the game's log and answer none rather than throw. A record `T` takes part through the
/// functions `ReadJson(const Json&, T&)` and `WriteJson(Json&, const T&)` beside it, which read
/// and write its members by name, in the order of its fields; a text member that is none is
/// left out. Any thread.
class JsonHelper {
public:
    template <class T>
    static std::optional<T> JsonToObject(std::string_view json) {
        try {
            T value{};
            detail::ReadJsonText(json, [&](const Json& parsed) { ReadJson(parsed, value); });
            return value;
        } catch (const std::exception& error) {
            detail::LogJsonReadFailure(TypeName<T>(), json, error);
            return std::nullopt;
        }
    }

    /// Compact JSON; "" if the record cannot be written.
    template <class T>
    static std::string ObjectToJson(const T& value) {
        try {
            return detail::WriteJsonText([&](Json& json) { WriteJson(json, value); }, false);
        } catch (const std::exception& error) {
            detail::LogJsonWriteFailure(TypeName<T>(), error);
            return {};
        }
    }

    /// None, with two lines in the log, unless the text is an object with a "code" that reads as
    /// a decimal int (a number or a text) and a "content".
    static std::optional<JsonObject> JsonToJObject(std::string_view json);
};

}  // namespace plume
