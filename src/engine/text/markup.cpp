/*
 * Splits marked-up text into plain pieces, each with the style in force where it stands.
 * ParseMarkup scans for angle brackets and hands what lies between them to ReadTag, which accepts
 * only the known tags with valid values. Accepted tags change counters for bold and italic and
 * stacks for size and colour, and the next piece takes its style from these. The pieces are views
 * into the caller's text, which must outlive them.
 */
#include "engine/text/markup.h"

#include <array>
#include <cstdint>

#include "engine/core/strings.h"

namespace plume {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

constexpr std::array kNamedColors{
    NamedColor{"aqua", 0x00FFFF},      NamedColor{"black", 0x000000},
    NamedColor{"blue", 0x0000FF},      NamedColor{"brown", 0xA52A2A},
    NamedColor{"cyan", 0x00FFFF},      NamedColor{"darkblue", 0x0000A0},
    NamedColor{"fuchsia", 0xFF00FF},   NamedColor{"green", 0x008000},
    NamedColor{"grey", 0x808080},      NamedColor{"gray", 0x808080},
    NamedColor{"lightblue", 0xADD8E6}, NamedColor{"lime", 0x00FF00},
    NamedColor{"magenta", 0xFF00FF},   NamedColor{"maroon", 0x800000},
    NamedColor{"navy", 0x000080},      NamedColor{"olive", 0x808000},
    NamedColor{"orange", 0xFFA500},    NamedColor{"purple", 0x800080},
    NamedColor{"red", 0xFF0000},       NamedColor{"silver", 0xC0C0C0},
    NamedColor{"teal", 0x008080},      NamedColor{"white", 0xFFFFFF},
    NamedColor{"yellow", 0xFFFF00},
};

// A tag is short; a '<' without its '>' near it is text.
constexpr std::size_t kLongestTag = 64;

// Does not check the length: digits beyond eight push the first ones out of the value, and no
// digits at all give 0. ParseMarkupColor therefore looks at the length before it uses the result.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    for (const char digit : digits) {
        int nibble = -1;
        if (digit >= '0' && digit <= '9') nibble = digit - '0';
        if (digit >= 'a' && digit <= 'f') nibble = digit - 'a' + 10;
        if (digit >= 'A' && digit <= 'F') nibble = digit - 'A' + 10;
        if (nibble < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(nibble);
    }
    return value;
}

// Strips one pair of quotes, and only if both ends have the same kind. The length check keeps a
// lone quote from counting as both its own start and end.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

enum class TagKind { Bold, Italic, Size, Color };

// The colour is set only for an opening colour tag, and the size only for an opening size tag.
struct Tag {
    TagKind kind;
    bool closing = false;
    std::optional<Color> color;
    float size = 0;
};

// Takes what stands between the angle brackets, such as "/b" or "size=20". The name is matched
// without regard to case but is not trimmed, so "b " is no tag, while blanks around a value are
// dropped.
std::optional<Tag> ReadTag(std::string_view body) {
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    const std::size_t equals = body.find('=');
    const std::string name = ToLowerAscii(body.substr(0, equals));
    const std::string_view value = equals == std::string_view::npos
                                       ? std::string_view{}
                                       : Unquoted(Trim(body.substr(equals + 1)));
    const bool hasValue = equals != std::string_view::npos;
    // A closing tag takes no value, so "</size=20>" stays as text.
    if (closing && hasValue) return std::nullopt;

    if (name == "b" && !hasValue) return Tag{TagKind::Bold, closing};
    if (name == "i" && !hasValue) return Tag{TagKind::Italic, closing};
    if (name == "size") {
        if (closing) return Tag{TagKind::Size, true};
        const std::optional<double> size = ParseDouble(value);
        // Written as a negated comparison so that a NaN is refused along with zero and negative
        // sizes.
        if (!size || !(*size > 0) || *size > 1000) return std::nullopt;
        return Tag{TagKind::Size, false, std::nullopt, static_cast<float>(*size)};
    }
    if (name == "color") {
        if (closing) return Tag{TagKind::Color, true};
        const std::optional<Color> color = ParseMarkupColor(value);
        if (!color) return std::nullopt;
        return Tag{TagKind::Color, false, color};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> ParseMarkupColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::optional<std::uint32_t> hex = ParseHex(value.substr(1));
        if (!hex) return std::nullopt;
        if (value.size() == 7) return Color::FromHex(*hex);
        // The last two digits are the alpha: "#FF000080" gives the colour FF0000 and an alpha of
        // 128 / 255, about 0.5.
        if (value.size() == 9) {
            return Color::FromHex(*hex >> 8).WithAlpha(static_cast<float>(*hex & 0xFF) / 255);
        }
        return std::nullopt;
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoringCase(named.name, value)) return Color::FromHex(named.rgb);
    }
    return std::nullopt;
}

std::vector<MarkupPiece> ParseMarkup(std::string_view text) {
    std::vector<MarkupPiece> pieces;
    std::vector<Color> colors;
    std::vector<float> sizes;
    // Bold and italic need only a depth, since nested tags of these kinds are all alike. Sizes and
    // colours need stacks, so that closing one brings back the value outside it. As each kind is
    // tracked alone, tags may overlap: in "<b><i>x</b>y</i>" the x is both and the y is italic.
    int bold = 0;
    int italic = 0;
    const auto style = [&] {
        MarkupStyle current;
        if (!colors.empty()) current.color = colors.back();
        if (!sizes.empty()) current.size = sizes.back();
        current.bold = bold > 0;
        current.italic = italic > 0;
        return current;
    };

    std::size_t pieceStart = 0;
    const auto endPiece = [&](std::size_t end) {
        // Empty stretches make no piece, so tags that stand side by side leave nothing between
        // them.
        if (end > pieceStart) {
            pieces.push_back({text.substr(pieceStart, end - pieceStart), pieceStart, style()});
        }
    };

    std::size_t position = 0;
    while ((position = text.find('<', position)) != std::string_view::npos) {
        const std::size_t close = text.find('>', position + 1);
        if (close == std::string_view::npos || close - position > kLongestTag) break;
        const std::optional<Tag> tag = ReadTag(text.substr(position + 1, close - position - 1));
        bool applies = tag.has_value();
        // A closing tag counts only if one of its kind is open. This keeps the counters from going
        // below zero and the stacks from being popped while empty.
        if (applies && tag->closing) {
            switch (tag->kind) {
                case TagKind::Bold:
                    applies = bold > 0;
                    break;
                case TagKind::Italic:
                    applies = italic > 0;
                    break;
                case TagKind::Size:
                    applies = !sizes.empty();
                    break;
                case TagKind::Color:
                    applies = !colors.empty();
                    break;
            }
        }
        if (!applies) {
            // Moves on by one character only, since a real tag may start inside the refused
            // stretch: in "<<b>" the second bracket opens one.
            ++position;
            continue;
        }
        // The piece must end before the tag changes the state, because it takes the style that
        // held up to here.
        endPiece(position);
        switch (tag->kind) {
            case TagKind::Bold:
                bold += tag->closing ? -1 : 1;
                break;
            case TagKind::Italic:
                italic += tag->closing ? -1 : 1;
                break;
            case TagKind::Size:
                if (tag->closing) {
                    sizes.pop_back();
                } else {
                    sizes.push_back(tag->size);
                }
                break;
            case TagKind::Color:
                if (tag->closing) {
                    colors.pop_back();
                } else {
                    colors.push_back(*tag->color);
                }
                break;
        }
        position = close + 1;
        // In "a<b>c</b>" the first tag ends at byte 3, so the piece "c" starts at byte 4 of the
        // source.
        pieceStart = position;
    }
    endPiece(text.size());
    return pieces;
}

}  // namespace plume
