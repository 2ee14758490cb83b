#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace plume {

/// Text made ready to be laid out at any size: its characters without markup, the font, script
/// and direction of each run, the shaped glyphs, and where lines may break. Widths are in ems of
/// the label's size, so that trying one size after another costs no shaping. Positions are
/// UTF-16 units of `text`.
struct ShapedText {
    enum class Break : std::uint8_t { None, Allowed, Forced };

    struct Run {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        const Font* font = nullptr;
        /// The bidi embedding level: odd runs go from right to left.
        std::uint8_t level = 0;
        /// Its size as a multiple of the label's.
        float scale = 1;
        std::uint32_t glyphBegin = 0;
        std::uint32_t glyphEnd = 0;
    };

    /// A glyph that draws nothing: the glyphs of control characters.
    static constexpr std::uint32_t kNoGlyph = 0xFFFFFFFF;

    std::u16string text;
    /// The byte in the given text where each unit came from, and one more at the end.
    std::vector<std::uint32_t> sourceOffsets;
    /// Each unit's index in `styles`.
    std::vector<std::uint16_t> styleOf;
    std::vector<MarkupStyle> styles;
    /// Before each unit and after the last: what a line may do there.
    std::vector<Break> breaks;
    /// Whether a unit starts a cluster of glyphs, where a word too long for its line may be cut.
    std::vector<bool> clusterStarts;
    /// Spaces and controls, which a line leaves out at its end.
    std::vector<bool> blanks;
    /// The advance of everything before each unit, and of everything at the end.
    std::vector<float> advances;
    /// How far the ink of each unit's glyphs reaches above and below the baseline; below is
    /// negative.
    std::vector<float> inkTops;
    std::vector<float> inkBottoms;
    /// In logical order.
    std::vector<Run> runs;
    /// The chain's first font, which gives an empty text the height of its one line.
    const Font* primary = nullptr;
    std::vector<ShapedGlyph> glyphs;

    /// The advance from unit `begin` to unit `end`, in ems.
    float Width(std::size_t begin, std::size_t end) const {
        return advances[end] - advances[begin];
    }
    /// The end of the units from `begin` to `end` without the blanks that end them.
    std::size_t TrimmedEnd(std::size_t begin, std::size_t end) const;
};

/// Makes shaped text: reads markup, finds the font of each character in a chain, resolves bidi
/// levels and scripts, shapes each run and finds the line breaks of the language. It keeps its
/// iterators from one text to the next. Main thread only.
class TextShaper {
public:
    TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;
    ~TextShaper();

    /// Characters that no font of the chain has become the replacement character, which the
    /// chain's fonts draw as a mark. `language` stands for the style's, which may be empty.
    std::shared_ptr<const ShapedText> Shape(std::string_view text, const TextStyle& style,
                                            std::string_view language,
                                            std::span<const Font* const> chain);
    /// The same into `shaped`, reusing the room that it has: a text no longer than one that it
    /// held before allocates nothing, unless it has markup.
    void Shape(std::string_view text, const TextStyle& style, std::string_view language,
               std::span<const Font* const> chain, ShapedText& shaped);

private:
    struct Iterators;

    std::unique_ptr<Iterators> m_iterators;
};

}  // namespace plume
