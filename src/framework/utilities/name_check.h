#pragma once

#include <optional>
#include <string_view>

/// The rules for player names and other texts that players type. Lengths count UTF-16 units.
namespace plume::Utility {

enum class NameResult { Vaild, Null, OutOfLength, InVaildChar };

/// In weighted units: a unit that takes more than one byte counts 2.
inline constexpr int MIN_EN_NAME_LEN = 1;
inline constexpr int MAX_EN_NAME_LEN = 12;
inline constexpr char16_t CHINESE_CHAR_START = 0x4E00;
inline constexpr char16_t CHINESE_CHAR_END = 0x9FFF;
/// Line feed, carriage return and space.
inline constexpr char16_t s_ban_chars[] = {u'\n', u'\r', u' '};

bool IsBanChar(char16_t unit);
bool HasBanCharInString(std::optional<std::string_view> text);
bool IsChineseChar(char16_t unit);
/// Neither Chinese, nor a letter, nor a number.
bool IsSpecialChar(char16_t unit);
/// No special unit; the empty text is valid.
bool IsValidText(std::string_view text);
/// Whether the text takes more than one byte.
bool IsQuanjiaoChar(std::string_view text);
/// The weighted length.
int GetByteCount(std::string_view text);
/// None, the empty text, or spaces only; tabs count as content.
bool IsNullOrEmpty(std::optional<std::string_view> text);
NameResult CheckRoleName(std::optional<std::string_view> name);

}  // namespace plume::Utility
