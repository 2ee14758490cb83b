#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

/// Rich-text markup and colours written as hexadecimal text.
namespace plume::StringUtils {

/// Replaces the markers "#B#", "#Be#", "#I#", "#Ie#", "#SIs#", "#SIv#", "#SIe#", "#COs#",
/// "#COv#" and "#COe#" by their tags, in that order; the empty text for none.
std::string ReplaceChar(std::optional<std::string_view> text);
/// Always the empty text.
std::string GetPersonBySex(std::string_view text);

/// "RRGGBBAA" in capitals, each part × 255 rounded to the nearest, halves to even.
std::string ColorToHex(const Color& color);
/// The reverse. Throws `std::invalid_argument` for fewer than 8 hexadecimal digits.
Color HexToColor(std::string_view text);

}  // namespace plume::StringUtils
