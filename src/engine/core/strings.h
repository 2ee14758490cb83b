#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere. Bytes that are not valid UTF-8 read as the replacement character.

namespace plume {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Reads the character that starts at `position` and moves `position` past it.
char32_t NextCharacter(std::string_view text, std::size_t& position);
void AppendCharacter(std::string& text, char32_t character);

/// For the few rules that count or hash 16-bit units.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

/// These two know only the letters A to Z.
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The text without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text as a decimal number; none if it is anything else or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Puts the values in the place of "{0}", "{1}" and so on. Any other brace stays as it is, so a
/// pattern from a table can never fail.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values);

}  // namespace plume
