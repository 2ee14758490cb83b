/*
 * Converts text between UTF-8 and UTF-16, and trims, splits, compares, parses and fills in
 * strings. `NextCharacter` and `AppendCharacter` hold the UTF-8 rules, and the two conversions are
 * loops around them. Malformed input there turns into the replacement character instead of an
 * error, while the parsers answer an empty optional. Letter case and white space are handled for
 * ASCII alone, which leaves the bytes of longer UTF-8 sequences untouched.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>

#include "engine/core/failure.h"

namespace plume {

namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;

constexpr bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The bytes after the first in a UTF-8 sequence have 10 as their top two bits.
constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Accepts the text only if all of it is one number: "12px", " 5" and values out of range give
// nothing. `std::from_chars` takes a minus sign but no plus, so one plus is removed here, and
// "+-5" is refused.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    const bool hasPlus = !text.empty() && text.front() == '+';
    if (hasPlus) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (hasPlus && text.front() == '-')) {
        return std::nullopt;
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

// Decodes one character and moves `position` past it. It always moves by at least one byte, so a
// loop over damaged text still ends. E2 82 AC, for example, gives 2, then 0x82, then 0x20AC.
char32_t NextCharacter(std::string_view text, std::size_t& position) {
    Expect(position < text.size(), "a character is read from inside the text");
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;

    int length = 0;
    char32_t character = 0;
    // The bounds of the second byte rule out overlong forms, surrogates and numbers past the
    // last character, so that a bad sequence is as short as it can be.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // A stray continuation byte, or a lead byte that can't begin a valid sequence, is used up
        // alone.
        return kReplacementCharacter;
    }

    for (int i = 1; i < length; ++i) {
        if (position >= text.size()) return kReplacementCharacter;
        const auto byte = static_cast<unsigned char>(text[position]);
        // The byte that doesn't fit is left unread, since it may begin the next character: E2 82
        // 41 gives one replacement character and then "A".
        if (i == 1 ? (byte < low || byte > high) : !IsContinuation(byte)) {
            return kReplacementCharacter;
        }
        character = (character << 6) | (byte & 0x3F);
        ++position;
    }
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    // Replacing these first means that no invalid sequence is ever written, whatever number comes
    // in.
    if (character > kLastCharacter || IsSurrogate(character)) character = kReplacementCharacter;
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (character >> 18));
        text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = NextCharacter(text, position);
        if (character < 0x10000) {
            result += static_cast<char16_t>(character);
        } else {
            // Twenty bits remain, ten for each half of the pair: 0x1F600 leaves 0xF600, which
            // becomes D83D and DE00.
            const char32_t above = character - 0x10000;
            result += static_cast<char16_t>(0xD800 + (above >> 10));
            result += static_cast<char16_t>(0xDC00 + (above & 0x3FF));
        }
    }
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        char32_t character = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // The `++i` uses up the second half, so that the loop doesn't meet it again as a lone
            // surrogate.
            character = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                        (static_cast<char32_t>(text[++i]) - 0xDC00);
        }
        // A lone surrogate becomes the replacement character.
        AppendCharacter(result, character);
    }
    return result;
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Lowering ASCII letters never changes the length, so texts of different sizes can't be equal.
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The result is a view into `text` and is good only as long as the characters behind it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

// Gives one piece more than there are separators, empty ones included: "a,,b" gives three, and an
// empty text gives one empty piece. The pieces are views into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` is found at every position without moving `start` on, so the loop below
    // would never end.
    if (from.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    // The search goes on behind each match in the original, so what was inserted isn't searched
    // again: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t found; (found = text.find(from, start)) != std::string_view::npos;
         start = found + from.size()) {
        result.append(text.substr(start, found - start));
        result.append(to);
    }
    result.append(text.substr(start));
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text);
    // "inf" and "nan" are not decimal numbers.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Replaces {0}, {1} and so on with the value of that index. Inserted values aren't scanned for
// placeholders, and a number with no value stays as written.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values) {
    std::string result;
    result.reserve(pattern.size());
    std::size_t position = 0;
    while (position < pattern.size()) {
        const std::size_t open = pattern.find('{', position);
        if (open == std::string_view::npos) break;
        const std::size_t close = pattern.find('}', open + 1);
        if (close == std::string_view::npos) break;
        result.append(pattern.substr(position, open - position));
        const std::string_view inside = pattern.substr(open + 1, close - open - 1);
        const bool digits =
            !inside.empty() && inside.find_first_not_of("0123456789") == std::string_view::npos;
        // Digits are checked beforehand because `ParseInt` would also accept a sign; a number too
        // large for an int comes back empty and counts as ordinary text.
        const std::optional<int> index = digits ? ParseInt(inside) : std::nullopt;
        if (index && static_cast<std::size_t>(*index) < values.size()) {
            result.append(values[static_cast<std::size_t>(*index)]);
            position = close + 1;
        } else {
            // Not a placeholder: keep the brace and look again just after it.
            result += '{';
            // Moving on by one character, not past the closing brace, finds a placeholder inside:
            // "{{0}" with "x" gives "{x".
            position = open + 1;
        }
    }
    // Adds what follows the last placeholder, including a brace that is never closed.
    result.append(pattern.substr(position));
    return result;
}

}  // namespace plume
