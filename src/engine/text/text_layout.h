#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace plume {

class Font;

/// One textured rectangle to draw: a glyph's fill or its outline, from an atlas page.
struct GlyphQuad {
    /// In units, from the lower left corner of the box, y up. Corners fall on whole pixels of
    /// the density that the text was laid out for, so glyphs are sharp where the box's corner
    /// is on a whole pixel too.
    Rect place;
    /// Texture coordinates of the quad's lower left and upper right corners on its page, where
    /// u = column / page width and v = row / page height (row 0 is the first row of the page's
    /// pixels).
    Vec2 uvLowerLeft{0};
    Vec2 uvUpperRight{0};
    std::uint16_t page = 0;
    /// Outlines are drawn in the label's outline colour, and every one of them before any fill.
    bool outline = false;
    /// A colour that markup gave this glyph; none means the label's own text colour. Either way
    /// the label's alpha applies as well.
    std::optional<Color> color;
};

/// A glyph as it was placed, for hit tests, carets and tests.
struct PlacedGlyph {
    const Font* font = nullptr;
    std::uint32_t glyph = 0;
    /// Where its characters start in the text as it was given, markup included, in bytes.
    std::uint32_t sourceOffset = 0;
    /// The pen on the baseline, in units from the box's lower left corner.
    Vec2 origin{0};
    /// How far the pen moved, in units; glyphs of a right-to-left run move it right as well,
    /// since glyphs are listed from left to right.
    float advance = 0;
    std::uint16_t line = 0;
};

/// One line of the layout.
struct TextLine {
    /// The line's box: as wide as its glyphs without the spaces that end it, and as tall as its
    /// fonts and its ink need, times the line spacing.
    Rect rect;
    /// The height of the baseline, in units from the box's lower edge.
    float baseline = 0;
    /// The bytes of the given text that the line holds, markup included.
    std::uint32_t sourceBegin = 0;
    std::uint32_t sourceEnd = 0;
};

/// Text laid out in a box: what to draw, and where each glyph and line went. It refers to the
/// atlas pages of the generation it was made in; once the atlas starts a new generation it must
/// be laid out again (`Typesetter::IsCurrent`).
struct TextLayout {
    /// Outlines first, then fills; each group from left to right and line by line.
    std::vector<GlyphQuad> quads;
    /// From left to right within a line, lines from the top.
    std::vector<PlacedGlyph> glyphs;
    /// At least one: an empty text has an empty line.
    std::vector<TextLine> lines;
    /// The size in units that the text was set in: the style's, or less when it shrank.
    float fontSize = 0;
    /// Whether the text fits the box: within its width and its height, without cutting a word
    /// that is wider than the box.
    bool fits = true;
    /// The union of the lines' boxes, in units from the box's lower left corner.
    Rect extent;
    std::uint32_t atlasGeneration = 0;
};

}  // namespace plume
