/*
 * Cleans and shortens UTF-8 text for display. ShownName first drops what the fonts cannot draw and
 * passes the rest to PlainText, which filters, joins lines and cuts, so characters dropped on the
 * way do not use up the limit. Nothing is stored between calls, but ShownName's result depends on
 * the typesetter's current language and fonts.
 */
#include "screens/social/shown_text.h"

#include <algorithm>
#include <span>

#include "engine/core/strings.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/text/typesetter.h"

namespace plume {

namespace {

constexpr char32_t kEllipsis = U'\u2026';

/// Characters that steer the text rather than show: the C0 and C1 controls, zero-width marks,
/// the embeddings, overrides and isolates of direction, and the byte-order mark.
bool IsHidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB);
}

// Tab counts as a break too. IsHidden also matches all five, so PlainText has to ask this first:
// otherwise "a", newline, "b" would become "ab" instead of "a b".
bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\t' || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string PlainText(std::string_view text, std::size_t maxCharacters) {
    std::u32string kept;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t c = NextCharacter(text, position);
        if (IsLineBreak(c)) {
            // A break at the start or after a space adds nothing, so a carriage return with a line
            // feed gives one space. Spaces that were typed are not merged.
            if (!kept.empty() && kept.back() != U' ') kept.push_back(U' ');
        } else if (!IsHidden(c)) {
            kept.push_back(c);
        }
    }
    // A limit of 0 means no limit. With a limit of 5, "abcdefg" keeps "abcd" and gains the
    // ellipsis, while "abc defg" is cut to "abc ", loses the space and ends as four characters.
    if (maxCharacters > 0 && kept.size() > maxCharacters) {
        kept.resize(maxCharacters - 1);
        while (!kept.empty() && kept.back() == U' ') kept.pop_back();
        kept.push_back(kEllipsis);
    }
    std::string shown;
    for (const char32_t c : kept) AppendCharacter(shown, c);
    return shown;
}

std::string ShownName(std::string_view text, std::size_t maxCharacters) {
    const std::span<const Font* const> fonts =
        Typesetter::Instance().Fonts().ChainFor(Typesetter::Instance().Language());
    // Without fonts every character beyond ASCII would count as uncovered, so the filter is
    // skipped.
    if (fonts.empty()) return PlainText(text, maxCharacters);
    std::string drawable;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const char32_t c = NextCharacter(text, position);
        // ASCII passes without asking the fonts, control characters included, which PlainText
        // removes afterwards. For the rest, one covering font in the chain is enough.
        const bool covered = c < 0x80 || std::any_of(fonts.begin(), fonts.end(),
                                                     [c](const Font* f) { return f->Covers(c); });
        if (covered) drawable.append(text.substr(start, position - start));
    }
    return PlainText(drawable.empty() ? text : std::string_view(drawable), maxCharacters);
}

// Skips whatever is not a Latin letter: "u-s1" and "usa" both give "US", and a single letter gives
// an empty string. Going byte by byte is enough, because the bytes of longer UTF-8 characters
// never fall in the ASCII range.
std::string CountryCode(std::string_view country) {
    std::string code;
    for (const char c : country) {
        if (code.size() == 2) break;
        if (c >= 'a' && c <= 'z') {
            code.push_back(static_cast<char>(c - 'a' + 'A'));
        } else if (c >= 'A' && c <= 'Z') {
            code.push_back(c);
        }
    }
    return code.size() == 2 ? code : std::string();
}

// A character above U+FFFF counts as two units, so this can exceed the number of code points.
std::size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

}  // namespace plume
