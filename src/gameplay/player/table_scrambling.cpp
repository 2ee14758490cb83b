#include "gameplay/player/table_scrambling.h"

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace plume {

namespace {

constexpr bool IsAsciiWhiteSpace(char16_t unit) {
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

}  // namespace

std::optional<std::string> TableKeyFault(std::string_view key) {
    if (key.size() != kTableKeyLetters)
        return fmt::format("the key has {} letters, where {} are needed", key.size(),
                           kTableKeyLetters);
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char letter = key[i];
        if (letter < 'a' || letter > 'z')
            return fmt::format("the key's letter {} is not a lowercase ASCII letter", i + 1);
        // The table opens with its first letter, but may close with any.
        const auto unit = static_cast<char16_t>(letter);
        if (i == 0 && IsAsciiWhiteSpace(u'{' ^ unit))
            return fmt::format("the key's first letter '{}' turns '{{' into white space", letter);
        if (IsAsciiWhiteSpace(u'}' ^ unit))
            return fmt::format("the key's letter '{}' turns '}}' into white space", letter);
    }
    return std::nullopt;
}

std::u16string TextDecrypt(std::string_view msg, std::string_view secretKey) {
    std::u16string text = ToUtf16(msg);
    const std::u16string key = ToUtf16(secretKey);
    if (key.empty()) return text;
    for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= key[i % key.size()];
    return text;
}

std::string ScrambleTable(std::string_view json, std::string_view key) {
    return ToUtf8(TextDecrypt(json, key));
}

std::string UnscrambleTable(std::string_view stored, std::string_view key) {
    return ToUtf8(TextDecrypt(Trim(stored), key));
}

}  // namespace plume
