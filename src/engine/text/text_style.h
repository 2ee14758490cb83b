#pragma once

#include <string>

#include "engine/core/math.h"

namespace plume {

/// Where the lines sit across the box. The sides are the box's own, whatever the writing
/// direction.
enum class HorizontalAlignment { Left, Center, Right };
/// Where the block of lines sits up and down the box.
enum class VerticalAlignment { Top, Middle, Bottom };

/// The direction of a paragraph. `Auto` takes it from the first letter that has one, so Arabic
/// reads from the right and everything else from the left.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

/// How a label wants its text set: everything that changes the shape of the text. The colours of
/// the text and its outline are not here, because they change no glyph: the drawer applies them.
struct TextStyle {
    /// A language tag ("en", "zh-Hant", "zh_TW", "ar"). It chooses the fonts (Chinese in
    /// Simplified or Traditional forms, Japanese, Korean) and the rules for breaking lines.
    /// Empty: the language that the game speaks, as the typesetter was told.
    std::string language;
    /// The em size in units, and the largest size when shrinking.
    float size = 32;
    /// With shrinking on, the text takes the largest size from `minSize` to `size` at which it
    /// fits the box; if it fits at none, it takes `minSize`.
    bool shrinkToFit = false;
    float minSize = 10;
    /// Lines wrap at the box's width. Without wrapping only line breaks in the text start lines.
    bool wrap = true;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    /// A multiple of the natural distance between lines.
    float lineSpacing = 1;
    /// Thicker than the fonts' own bold, as `<b>` makes it.
    bool bold = false;
    bool italic = false;
    /// The width of the outline around each glyph, in units; 0 for none. The outline stays
    /// inside the box, which is that much narrower for the text.
    float outlineWidth = 0;
    TextDirection direction = TextDirection::Auto;
    /// Reads `<b>`, `<i>`, `<size=N>` and `<color=...>` tags; otherwise they are plain text.
    bool markup = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace plume
