#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace plume {

/// What tags say about a stretch of text. What a tag does not set comes from the label.
struct MarkupStyle {
    std::optional<Color> color;
    /// In units, before any shrinking: a label that shrinks shrinks these sizes alike.
    std::optional<float> size;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const MarkupStyle&, const MarkupStyle&) = default;
};

/// A stretch of text without tags, and where it starts in the marked-up text, in bytes.
struct MarkupPiece {
    std::string_view text;
    std::size_t sourceOffset = 0;
    MarkupStyle style;
};

/// Splits marked-up text into pieces of plain text. The tags are `<b>`, `<i>`, `<size=N>` and
/// `<color=C>`, each closed by its `</...>` twin; C is "#RRGGBB", "#RRGGBBAA" or a plain colour
/// name ("red", "green"). A tag closes the latest one of its kind; one that is left open lasts to
/// the end. Anything else, an unknown or broken tag or a closing tag with nothing to close,
/// stays as text.
std::vector<MarkupPiece> ParseMarkup(std::string_view text);

/// The colour of a value of a colour tag; none if it is none.
std::optional<Color> ParseMarkupColor(std::string_view value);

}  // namespace plume
