#pragma once

#include <optional>
#include <string>
#include <string_view>

// The built-in level and reward tables are stored scrambled: each UTF-16 unit of the JSON text is
// XORed with the unit of a repeating key of lowercase letters at the same place. Scrambling and
// unscrambling are the same XOR, but the reader first trims white space from the stored text, so
// a key must never turn the table's first or last character into white space.

namespace plume {

/// How many letters a scrambling key has.
inline constexpr std::size_t kTableKeyLetters = 9;

/// Why the key cannot scramble a table, or none when it can: it must have nine lowercase ASCII
/// letters, and none of them may turn the opening or closing brace of a JSON object into white
/// space, wherever the table happens to end.
std::optional<std::string> TableKeyFault(std::string_view key);

/// The XOR of each UTF-16 unit of the text with the key's unit at the same place, repeating; the
/// text unchanged when the key is empty.
std::u16string TextDecrypt(std::string_view msg, std::string_view secretKey);

/// The stored form of a JSON text, as UTF-8.
std::string ScrambleTable(std::string_view json, std::string_view key);

/// The JSON text of a stored table: trimmed of ASCII white space at its ends, then unscrambled.
std::string UnscrambleTable(std::string_view stored, std::string_view key);

}  // namespace plume
