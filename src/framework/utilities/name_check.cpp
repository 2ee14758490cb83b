/*
 * Judges typed text one UTF-16 unit at a time, after converting it from UTF-8. The role name check
 * asks in turn for blank text, banned units and weighted length, and the first test that fails
 * decides the answer. The test for special units stands apart and plays no part in that check.
 */
#include "framework/utilities/name_check.h"

#include <algorithm>
#include <string>

#include <unicode/uchar.h>

#include "engine/core/strings.h"

namespace plume::Utility {

namespace {

// Each half of a surrogate pair has the surrogate category and lands in the default case, so
// characters beyond U+FFFF, such as emoji, count as special.
bool IsLetterOrNumber(char16_t unit) {
    switch (u_charType(unit)) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_DECIMAL_DIGIT_NUMBER:
        case U_LETTER_NUMBER:
        case U_OTHER_NUMBER:
            return true;
        default:
            return false;
    }
}

/// A unit beyond ASCII takes more than one byte in UTF-8, a lone surrogate included.
constexpr char16_t kLastOneByteUnit = 0x7F;

}  // namespace

bool IsBanChar(char16_t unit) {
    return std::find(std::begin(s_ban_chars), std::end(s_ban_chars), unit) != std::end(s_ban_chars);
}

bool HasBanCharInString(std::optional<std::string_view> text) {
    if (!text || text->empty()) return false;
    const std::u16string units = ToUtf16(*text);
    return std::any_of(units.begin(), units.end(), IsBanChar);
}

bool IsChineseChar(char16_t unit) {
    return unit >= CHINESE_CHAR_START && unit <= CHINESE_CHAR_END;
}

bool IsSpecialChar(char16_t unit) {
    return !IsChineseChar(unit) && !IsLetterOrNumber(unit);
}

bool IsValidText(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    return std::none_of(units.begin(), units.end(), IsSpecialChar);
}

bool IsQuanjiaoChar(std::string_view text) {
    return text.size() > 1;
}

int GetByteCount(std::string_view text) {
    int count = 0;
    // An ASCII letter weighs 1, a Chinese character 2 and a surrogate pair 4, so the limit of 12
    // admits twelve letters or six Chinese characters.
    for (const char16_t unit : ToUtf16(text)) count += unit > kLastOneByteUnit ? 2 : 1;
    return count;
}

bool IsNullOrEmpty(std::optional<std::string_view> text) {
    // The empty text passes as well, because all_of is true for an empty range.
    return !text || std::all_of(text->begin(), text->end(), [](char c) { return c == ' '; });
}

NameResult CheckRoleName(std::optional<std::string_view> name) {
    // This goes first because a space is also banned: two spaces give Null, while "a b" gives
    // InVaildChar. It also rules out an absent name before the dereference below.
    if (IsNullOrEmpty(name)) return NameResult::Null;
    if (HasBanCharInString(name)) return NameResult::InVaildChar;
    const int length = GetByteCount(*name);
    if (length > MAX_EN_NAME_LEN || length < MIN_EN_NAME_LEN) return NameResult::OutOfLength;
    return NameResult::Vaild;
}

}  // namespace plume::Utility
