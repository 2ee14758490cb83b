#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace plume {

/// Sets text in a box: chooses fonts by language and falls back character by character, shapes,
/// orders right-to-left runs for display (strings stay in logical order everywhere else),
/// breaks and aligns lines, shrinks the size until the text fits, and renders the glyphs into
/// the atlas that the renderer draws from.
///
///     auto layout = Typesetter::Instance().Lay(text, style, rect.size, pixelsPerUnit);
///     for (const GlyphQuad& quad : layout->quads) { ... }
///
/// Layouts are kept: asking again for the same text, style, box and density costs a lookup and
/// no allocation, and a label that keeps its layout costs nothing. A label that holds one asks
/// `IsCurrent` each frame and lays out again when the atlas has started afresh. Main thread only.
class Typesetter final : public Service<Typesetter> {
public:
    /// The layouts and shaped texts that are kept, the least recently used going first.
    static constexpr std::size_t kLayoutsKept = 512;
    static constexpr std::size_t kShapedTextsKept = 128;
    /// Shrinking tries sizes this far apart, in units.
    static constexpr float kShrinkStep = 1;

    Typesetter();
    ~Typesetter() override;

    /// The text laid out in a box of `boxSize` units whose lower left corner is the origin.
    /// `pixelsPerUnit` is the density of the screen that shows it, so that glyphs are rendered
    /// at its own pixels and never blurred. Invalid UTF-8 and characters that no font has show
    /// as a replacement mark. Text that does not fit overflows the box rather than being cut,
    /// and says so in `fits`. A word wider than a wrapping box is cut between its letters, where
    /// shrinking cannot spare it.
    /// For the size that text would take by itself, lay it out without wrapping in a box as
    /// large as need be: `extent` is that size.
    std::shared_ptr<const TextLayout> Lay(std::string_view text, const TextStyle& style,
                                          Vec2 boxSize, float pixelsPerUnit = 1);
    /// The same laid out into `layout`, in the room that it has, and kept nowhere: for text that
    /// keeps changing, such as a clock, whose layouts would only push out those that are asked
    /// for again. Once `layout` has held a text as long, this allocates nothing.
    void LayInto(std::string_view text, const TextStyle& style, Vec2 boxSize, float pixelsPerUnit,
                 TextLayout& layout);

    /// The language of styles that name none: the one that the game speaks. "en" at first.
    /// Changing it drops every layout, so it is told once, before the first screen.
    void SetLanguage(std::string language);
    const std::string& Language() const { return m_language; }

    /// Whether the layout's atlas pages are still there.
    bool IsCurrent(const TextLayout& layout) const {
        return layout.atlasGeneration == m_atlas.Generation();
    }

    GlyphAtlas& Atlas() { return m_atlas; }
    FontLibrary& Fonts() { return m_fonts; }

private:
    struct Scratch;
    template <class Value>
    class Kept;

    std::shared_ptr<const ShapedText> ShapeKept(std::string_view text, const TextStyle& style,
                                                std::string_view language);
    /// Fits the shaped text in the box and places it in `layout`, which is emptied first.
    void Set(const ShapedText& shaped, const TextStyle& style, Vec2 boxSize, float pixelsPerUnit,
             TextLayout& layout);
    bool BreakLines(const ShapedText& shaped, const TextStyle& style, float size, Vec2 room);
    void Place(const ShapedText& shaped, const TextStyle& style, float size, Vec2 boxSize,
               float pixelsPerUnit, TextLayout& layout);

    FontLibrary m_fonts;
    GlyphAtlas m_atlas;
    TextShaper m_shaper;
    std::unique_ptr<Kept<std::shared_ptr<const TextLayout>>> m_layouts;
    std::unique_ptr<Kept<std::shared_ptr<const ShapedText>>> m_shapedTexts;
    std::uint32_t m_layoutsGeneration = 0;
    std::unique_ptr<Scratch> m_scratch;
    std::string m_language = "en";
};

}  // namespace plume
