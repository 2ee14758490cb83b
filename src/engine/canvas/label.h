#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_source.h"
#include "engine/text/text_style.h"

namespace plume {

struct TextLayout;

/// Where a label's block of text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Text on a canvas, set by the typesetter in the label's rectangle and drawn from the glyph
/// atlas. It is set at the screen's own pixels, so it stays sharp at any scale of the canvas;
/// scaling the node itself scales the glyphs as they are.
class Label final : public Graphic, public LayoutSource {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);

    /// The language that chooses fonts and line breaks, such as "en", "zh-Hant" or "ar"; empty
    /// for the player's, which `SetPlayerLanguage` sets for every label that has none.
    const std::string& Language() const { return m_style.language; }
    void SetLanguage(std::string_view language);
    static void SetPlayerLanguage(std::string_view language);
    static const std::string& PlayerLanguage();
    /// Counts the changes of the player's language, so that canvases set their text anew.
    static std::uint32_t PlayerLanguageRevision();

    Label() { m_style.language.clear(); }

    /// In canvas units; with best fit, the largest size.
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    /// Shrinks the text, from `maxSize` down to `minSize`, until it fits the rectangle.
    bool BestFit() const { return m_bestFit; }
    void SetBestFit(bool bestFit, float minSize, float maxSize);
    float MinSize() const { return m_minSize; }
    float MaxSize() const { return m_maxSize; }

    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    /// A multiple of the font's own distance between lines.
    float LineSpacing() const { return m_style.lineSpacing; }
    void SetLineSpacing(float spacing);
    /// Whether lines wrap at the rectangle's width; otherwise only line breaks start lines.
    bool Wrap() const { return m_style.wrap; }
    void SetWrap(bool wrap);
    /// Whether `<b>`, `<i>`, `<size=N>` and `<color=...>` are read rather than shown.
    bool Markup() const { return m_style.markup; }
    void SetMarkup(bool markup);
    void SetBold(bool bold);
    void SetItalic(bool italic);

    /// The outline drawn around each glyph, `outlineWidth` units wide; 0 draws none.
    const Color& OutlineColor() const { return m_outlineColor; }
    float OutlineWidth() const { return m_style.outlineWidth; }
    void SetOutline(const Color& color, float width);

    /// The text as it is set in the rectangle now, in the node's space from the rectangle's
    /// lower left corner. Never null.
    std::shared_ptr<const TextLayout> CurrentLayout() const;
    /// The style that the typesetter is given, size included.
    TextStyle Style() const;

    void Paint(GraphicPainter& painter) override;

    /// Without wrapping, the width of the text; with it, the height at the rectangle's width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<const TextLayout> LayIn(Vec2 box) const;
    void Changed();

    std::string m_text;
    TextStyle m_style;
    float m_fontSize = 32;
    bool m_bestFit = false;
    float m_minSize = 10;
    float m_maxSize = 40;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
    Color m_outlineColor = kBlack;

    /// Set when the text changes after it was laid out. From then on the label lays its text out
    /// in a layout of its own, which each new text reuses, rather than among those that the
    /// typesetter keeps: a clock's label must not allocate every second.
    bool m_textChanges = false;
    mutable std::shared_ptr<TextLayout> m_ownLayout;
    mutable std::shared_ptr<const TextLayout> m_layout;
    mutable Vec2 m_layoutBox{-1};
    mutable float m_layoutDensity = 0;
    mutable std::uint32_t m_layoutLanguage = 0;
};

}  // namespace plume
