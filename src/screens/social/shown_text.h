#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plume {

/// What the ranking service sends is the players' own typing: it may hold control characters,
/// marks that turn the direction of a line, or be far longer than a row. These make it fit to be
/// shown as it is. Labels that show them keep markup off.

/// The text without control, format and direction characters (a line break becomes a space),
/// cut to `maxCharacters` code points, the last of them then an ellipsis. Invalid UTF-8 counts
/// as its replacement character.
std::string PlainText(std::string_view text, std::size_t maxCharacters);

/// `PlainText` without the characters that no font of the player's language can draw, which
/// would show as empty boxes; a text of nothing else stays as it is.
std::string ShownName(std::string_view text, std::size_t maxCharacters);

/// A country code as a row shows it: its first two Latin letters, in capitals; empty when it
/// has none.
std::string CountryCode(std::string_view country);

/// The text's length in UTF-16 units, as the name editor counts it.
std::size_t Utf16Length(std::string_view text);

}  // namespace plume
