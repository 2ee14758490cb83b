/*
 * Parses JSON text and reads typed values out of the result, throwing `DataError` where the text
 * or a value has the wrong form. The `ReadJson` overloads check the kind of a value before they
 * convert it, and share the number readers above them. A mismatch ends in `Reject`, which quotes
 * the value found, while a syntax error is given a line and column instead.
 */
#include "engine/core/json.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"

namespace plume {

namespace {

[[noreturn]] void Reject(std::string_view expected, const Json& json) {
    std::string shown = json.dump();
    constexpr std::size_t kShownLength = 60;
    // Keeps the message short when the value is a large object or list.
    if (shown.size() > kShownLength) shown = shown.substr(0, kShownLength) + "...";
    throw DataError(fmt::format("expected {}, found {}", expected, shown));
}

/// The line and column, both from 1, of a byte offset.
std::pair<int, int> LineAndColumn(std::string_view text, std::size_t offset) {
    // An error at the end of the input can lie past the last byte; this keeps the loop inside the
    // text.
    offset = std::min(offset, text.size());
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, static_cast<int>(offset - lineStart) + 1};
}

/// The library's message without its own prefix and position.
std::string_view Problem(std::string_view message) {
    // The first colon and space end the prefix; a message without them is kept whole.
    const std::size_t colon = message.find(": ");
    if (colon != std::string_view::npos) message.remove_prefix(colon + 2);
    return message;
}

double ReadNumber(const Json& json) {
    if (!json.is_number()) Reject("a number", json);
    return json.get<double>();
}

// Accepts a whole number that fits `Integer`, in whichever form the library stored it; nothing
// wraps or is rounded.
template <class Integer>
Integer ReadInteger(const Json& json) {
    if (json.is_number_integer()) {
        if (json.is_number_unsigned()) {
            // Compared as unsigned, since a value above the signed 64-bit maximum would turn
            // negative in the other branch.
            const auto value = json.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) {
                return static_cast<Integer>(value);
            }
        } else {
            const auto value = json.get<std::int64_t>();
            // A -1 read as `std::uint32_t` fails here, because the minimum is 0.
            if (value >= static_cast<std::int64_t>(std::numeric_limits<Integer>::min()) &&
                value <= static_cast<std::int64_t>(std::numeric_limits<Integer>::max())) {
                return static_cast<Integer>(value);
            }
        }
    } else if (json.is_number_float()) {
        // 2.0 is a whole number too.
        const double value = json.get<double>();
        // The range is tested before the cast, which is undefined for a double that does not fit.
        // 2.5 fails the first test, 1e10 the last.
        if (std::trunc(value) == value &&
            value >= static_cast<double>(std::numeric_limits<Integer>::min()) &&
            value <= static_cast<double>(std::numeric_limits<Integer>::max())) {
            return static_cast<Integer>(value);
        }
    }
    Reject(std::is_signed_v<Integer> ? "a whole number" : "a whole number of at least 0", json);
}

template <int Parts>
void ReadVector(const Json& json, glm::vec<Parts, float>& value) {
    if (json.is_number()) {
        value = glm::vec<Parts, float>(static_cast<float>(json.get<double>()));
        return;
    }
    if (!json.is_array() || json.size() != Parts) {
        Reject(fmt::format("a number or a list of {} numbers", Parts), json);
    }
    // An element of the wrong kind throws midway, with the earlier parts already written to
    // `value`.
    for (int i = 0; i < Parts; ++i) value[i] = static_cast<float>(ReadNumber(json[i]));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Json ParseJsonFile(std::string_view text, std::string_view fileName) {
    try {
        // After the text come no callback, exceptions on, and comments skipped.
        return Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::parse_error& error) {
        // The library counts the byte after the fault; name the fault itself.
        const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        const auto [line, column] = LineAndColumn(text, offset);
        throw DataError(fmt::format("{}:{}:{}: {}", fileName, line, column, Problem(error.what())));
    }
}

void ReadJson(const Json& json, bool& value) {
    if (!json.is_boolean()) Reject("true or false", json);
    value = json.get<bool>();
}

void ReadJson(const Json& json, int& value) {
    value = ReadInteger<int>(json);
}

void ReadJson(const Json& json, std::uint32_t& value) {
    value = ReadInteger<std::uint32_t>(json);
}

void ReadJson(const Json& json, float& value) {
    value = static_cast<float>(ReadNumber(json));
}

void ReadJson(const Json& json, std::string& value) {
    if (!json.is_string()) Reject("a text", json);
    value = json.get<std::string>();
}

void ReadJson(const Json& json, Vec2& value) {
    ReadVector(json, value);
}

void ReadJson(const Json& json, Vec3& value) {
    ReadVector(json, value);
}

void ReadJson(const Json& json, Vec4& value) {
    ReadVector(json, value);
}

void ReadJson(const Json& json, Color& value) {
    const std::string* text = json.get_ptr<const std::string*>();
    if (!text || (text->size() != 7 && text->size() != 9) || text->front() != '#') {
        Reject("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", json);
    }
    float parts[4] = {1, 1, 1, 1};
    // Seven characters give three passes and leave alpha at 1; nine give four.
    for (std::size_t i = 0; i * 2 + 1 < text->size(); ++i) {
        const int high = HexDigit((*text)[i * 2 + 1]);
        const int low = HexDigit((*text)[i * 2 + 2]);
        if (high < 0 || low < 0) Reject("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", json);
        // The digits "80" give 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        parts[i] = static_cast<float>(high * 16 + low) / 255;
    }
    value = {parts[0], parts[1], parts[2], parts[3]};
}

void ReadJson(const Json& json, Rect& value) {
    Vec4 parts;
    // Checked first because `ReadVector` would accept a lone number and use it for all four parts.
    if (!json.is_array()) Reject("a list [x, y, width, height]", json);
    ReadVector(json, parts);
    value = {{parts.x, parts.y}, {parts.z, parts.w}};
}

// The pointers lead into `json`, so it must outlive them and stay unchanged meanwhile.
std::vector<const Json*> JsonElements(const Json& json) {
    if (!json.is_array()) Reject("a list", json);
    std::vector<const Json*> elements;
    elements.reserve(json.size());
    for (const Json& element : json) elements.push_back(&element);
    return elements;
}

}  // namespace plume
