#include "framework/strings/string_utils.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace plume::StringUtils {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kMarkers{{
    {"#B#", "<b>"},
    {"#Be#", "</b>"},
    {"#I#", "<i>"},
    {"#Ie#", "</i>"},
    {"#SIs#", "<size="},
    {"#SIv#", ">"},
    {"#SIe#", "</size>"},
    {"#COs#", "<color="},
    {"#COv#", ">"},
    {"#COe#", "</color>"},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument(fmt::format("'{}' is not a hexadecimal digit", c));
}

}  // namespace

std::string ReplaceChar(std::optional<std::string_view> text) {
    if (!text) return {};
    std::string replaced(*text);
    for (const auto& [marker, tag] : kMarkers) replaced = ReplaceAll(replaced, marker, tag);
    return replaced;
}

std::string GetPersonBySex(std::string_view /*text*/) {
    return {};
}

std::string ColorToHex(const Color& color) {
    const auto part = [](float value) { return RoundToInt(value * 255.0F); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", part(color.r), part(color.g), part(color.b),
                       part(color.a));
}

Color HexToColor(std::string_view text) {
    if (text.size() < 8) throw std::invalid_argument("a colour needs 8 hexadecimal digits");
    const auto part = [&](std::size_t at) {
        return static_cast<float>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])) / 255.0F;
    };
    return {part(0), part(2), part(4), part(6)};
}

}  // namespace plume::StringUtils
