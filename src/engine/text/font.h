#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace plume {

/// A script as its ISO 15924 code ("Arab", "Thai"), four letters packed first letter highest.
using ScriptTag = std::uint32_t;

constexpr ScriptTag MakeScriptTag(std::string_view code) {
    ScriptTag tag = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        tag = tag << 8 | static_cast<std::uint8_t>(i < code.size() ? code[i] : ' ');
    }
    return tag;
}

/// Heights of a font as it gives them, in ems: multiply by the size to get units.
struct FontMetrics {
    /// Above the baseline.
    float ascent = 0;
    /// Below the baseline, as a positive distance.
    float descent = 0;
    float lineGap = 0;

    float LineHeight() const { return ascent + descent + lineGap; }
};

/// A glyph that the shaper chose and placed, in ems.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    /// The first UTF-16 unit of the characters that the glyph stands for, in the whole text.
    std::uint32_t cluster = 0;
    float advance = 0;
    /// From the pen, y up.
    Vec2 offset{0};
    /// How far its ink reaches above and below the baseline, offset included; below is
    /// negative.
    float inkTop = 0;
    float inkBottom = 0;
};

/// How a glyph is to be rendered. Sizes are in pixels of the screen that shows it.
struct GlyphLook {
    float pixelSize = 0;
    /// The outline's width; 0 renders the glyph itself.
    float outlinePixels = 0;
    /// Heavier and slanted by computation, for markup in fonts that have no such face.
    bool bold = false;
    bool italic = false;

    friend bool operator==(const GlyphLook&, const GlyphLook&) = default;
};

/// A glyph's 8-bit coverage: `width` bytes a row, the top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the left edge and to the top edge, in pixels, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One face of a font file: which characters it has, how it shapes a run of text and how it
/// renders a glyph. Fonts are found by family through `FontLibrary`; main thread only.
class Font {
public:
    /// Opens face `faceIndex` of the file. Throws `DataError` if the file is no font.
    Font(const std::filesystem::path& file, int faceIndex, std::string family);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// The family that it was asked for by ("Noto Sans CJK TC").
    const std::string& Family() const { return m_family; }
    const std::filesystem::path& File() const { return m_file; }
    int FaceIndex() const { return m_faceIndex; }
    /// A number that no other font of this run has.
    std::uint16_t Id() const { return m_id; }

    const FontMetrics& Metrics() const { return m_metrics; }

    bool Covers(char32_t character) const { return GlyphFor(character) != 0; }
    /// The glyph of the character by itself; 0 if the font has none.
    std::uint32_t GlyphFor(char32_t character) const;

    /// Shapes the units from `begin` to `end` of the text, which is given whole so that the
    /// shaper sees the neighbours. Appends the glyphs in visual order: from right to left for a
    /// right-to-left run. `language` is a language tag, for the forms that differ by language.
    void Shape(std::u16string_view text, std::size_t begin, std::size_t end, ScriptTag script,
               bool rightToLeft, std::string_view language, std::vector<ShapedGlyph>& glyphs) const;

    /// The glyph's coverage; empty for a glyph with no ink, such as a space.
    GlyphBitmap Render(std::uint32_t glyph, const GlyphLook& look) const;

private:
    struct Faces;

    std::unique_ptr<Faces> m_faces;
    std::filesystem::path m_file;
    std::string m_family;
    int m_faceIndex = 0;
    std::uint16_t m_id = 0;
    FontMetrics m_metrics;
};

}  // namespace plume
