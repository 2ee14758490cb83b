/*
 * Keeps a label's text and style, has the typesetter turn them into glyph quads and paints those
 * quads from the atlas pages. The label's setters drop the stored layout and mark the graphic
 * dirty; the next `CurrentLayout` or `Paint` goes through `LayIn`, which sets the text again only
 * if something the layout depends on has changed. The player's language is shared by all labels,
 * with a revision number that tells them when their layouts are out of date.
 */
#include "engine/canvas/label.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic_painter.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/typesetter.h"

namespace plume {

namespace {

/// A box that no text fills, for measuring.
constexpr float kUnbounded = 1e6F;

std::string& PlayerLanguageSetting() {
    static std::string language = "en";
    return language;
}

std::uint32_t g_playerLanguageRevision = 0;

// The anchors run row by row, three to a row, so the remainder by 3 is the column and, in
// `UpDown`, the quotient is the row: `MiddleRight` is 5, giving column 2, right, and row 1,
// middle. Reordering `TextAnchor` breaks both.
HorizontalAlignment Across(TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
        case 0:
            return HorizontalAlignment::Left;
        case 1:
            return HorizontalAlignment::Center;
        default:
            return HorizontalAlignment::Right;
    }
}

VerticalAlignment UpDown(TextAnchor anchor) {
    switch (static_cast<int>(anchor) / 3) {
        case 0:
            return VerticalAlignment::Top;
        case 1:
            return VerticalAlignment::Middle;
        default:
            return VerticalAlignment::Bottom;
    }
}

}  // namespace

void Label::Changed() {
    m_layout.reset();
    SetDirty();
}

void Label::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    // Has to be read before `Changed` drops the layout. Text set before the first layout leaves
    // the flag off, so `LayIn` then goes on using `Lay`.
    if (m_layout) m_textChanges = true;
    Changed();
}

void Label::SetLanguage(std::string_view language) {
    if (language == m_style.language) return;
    m_style.language = language;
    Changed();
}

void Label::SetFontSize(float size) {
    if (size == m_fontSize) return;
    m_fontSize = size;
    Changed();
}

void Label::SetBestFit(bool bestFit, float minSize, float maxSize) {
    m_bestFit = bestFit;
    m_minSize = minSize;
    m_maxSize = maxSize;
    Changed();
}

void Label::SetAlignment(TextAnchor alignment) {
    m_alignment = alignment;
    Changed();
}

void Label::SetLineSpacing(float spacing) {
    m_style.lineSpacing = spacing;
    Changed();
}

void Label::SetWrap(bool wrap) {
    m_style.wrap = wrap;
    Changed();
}

void Label::SetMarkup(bool markup) {
    m_style.markup = markup;
    Changed();
}

void Label::SetBold(bool bold) {
    m_style.bold = bold;
    Changed();
}

void Label::SetItalic(bool italic) {
    m_style.italic = italic;
    Changed();
}

void Label::SetOutline(const Color& color, float width) {
    m_outlineColor = color;
    m_style.outlineWidth = width;
    Changed();
}

void Label::SetPlayerLanguage(std::string_view language) {
    if (language == PlayerLanguageSetting()) return;
    PlayerLanguageSetting() = language;
    // No label is visited here; `LayIn` sees the new number and sets the text again, even for a
    // label with a language of its own.
    ++g_playerLanguageRevision;
}

std::uint32_t Label::PlayerLanguageRevision() {
    return g_playerLanguageRevision;
}

const std::string& Label::PlayerLanguage() {
    return PlayerLanguageSetting();
}

TextStyle Label::Style() const {
    TextStyle style = m_style;
    if (style.language.empty()) style.language = PlayerLanguage();
    // Best fit hands over the largest size, with `m_minSize` as the floor, so `m_fontSize` plays
    // no part then.
    style.size = m_bestFit ? m_maxSize : m_fontSize;
    style.shrinkToFit = m_bestFit;
    style.minSize = m_minSize;
    style.horizontal = Across(m_alignment);
    style.vertical = UpDown(m_alignment);
    return style;
}

std::shared_ptr<const TextLayout> Label::LayIn(Vec2 box) const {
    Canvas* canvas = GetCanvas();
    const Renderer* renderer = Renderer::Existing();
    // Pixels per canvas unit: a canvas scale of 1.5 with a surface scale of 2 gives 3. A missing
    // canvas or renderer counts as 1.
    const float density =
        (canvas ? canvas->ScaleFactor() : 1) * (renderer ? renderer->SurfaceScale() : 1);
    Typesetter& typesetter = Typesetter::Instance();
    if (m_layout && m_layoutBox == box && m_layoutDensity == density &&
        m_layoutLanguage == g_playerLanguageRevision && typesetter.IsCurrent(*m_layout)) {
        return m_layout;
    }
    if (m_textChanges) {
        // Lets go of the label's second reference first, so that a count above 1 below can only
        // mean that a caller holds the layout.
        m_layout.reset();
        // A layout that a caller still holds stays as it is.
        if (!m_ownLayout || m_ownLayout.use_count() > 1) {
            m_ownLayout = std::make_shared<TextLayout>();
        }
        typesetter.LayInto(m_text, Style(), glm::max(box, Vec2(0)), density, *m_ownLayout);
        m_layout = m_ownLayout;
    } else {
        m_layout = typesetter.Lay(m_text, Style(), glm::max(box, Vec2(0)), density);
    }
    // The box is stored as it was asked for, not as clamped to 0, so a rectangle of negative size
    // still matches on the next call.
    m_layoutBox = box;
    m_layoutDensity = density;
    m_layoutLanguage = g_playerLanguageRevision;
    return m_layout;
}

std::shared_ptr<const TextLayout> Label::CurrentLayout() const {
    return LayIn(GetNode().LocalRect().size);
}

void Label::Paint(GraphicPainter& painter) {
    const Rect rect = GetNode().LocalRect();
    const std::shared_ptr<const TextLayout> layout = CurrentLayout();
    // Glyphs lie on whole pixels from the box's corner, so the corner goes on one too.
    const Vec2 corner = rect.min + painter.SnapOffset(rect.min);
    const Color tint = Tint();
    const Color text = GetColor();
    CanvasSystem& system = CanvasSystem::Instance();
    int page = -1;
    for (const GlyphQuad& quad : layout->quads) {
        if (quad.page != page) {
            page = quad.page;
            painter.SetTexture(system.GlyphPage(quad.page));
        }
        Color color = text;
        if (quad.outline) {
            // The text's alpha scales outline and markup colours too, so fading the text fades all
            // its glyphs: 0.8 at a text alpha of 0.5 gives 0.4.
            color = m_outlineColor.WithAlpha(m_outlineColor.a * text.a);
        } else if (quad.color) {
            color = quad.color->WithAlpha(quad.color->a * text.a);
        }
        const Rect place{corner + quad.place.min, quad.place.size};
        // The v values trade places while u stays: lower left (0.1, 0.4) and upper right (0.2,
        // 0.3) become the corners (0.1, 0.3) and (0.2, 0.4).
        const Rect uv = Rect::FromCorners({quad.uvLowerLeft.x, quad.uvUpperRight.y},
                                          {quad.uvUpperRight.x, quad.uvLowerLeft.y});
        painter.AddRect(place, uv, color * tint);
    }
}

float Label::PreferredWidth() const {
    TextStyle style = Style();
    style.wrap = false;
    // With best fit this measures at the largest size. The outline counts on both sides: an extent
    // of 100 with an outline of 2 gives 104.
    style.shrinkToFit = false;
    return Typesetter::Instance().Lay(m_text, style, {kUnbounded, kUnbounded})->extent.size.x +
           2 * style.outlineWidth;
}

float Label::PreferredHeight() const {
    TextStyle style = Style();
    style.shrinkToFit = false;
    // With wrapping the height depends on the rectangle's present width, so the width has to be
    // settled before this is asked.
    const float width = m_style.wrap ? GetNode().LocalRect().size.x : kUnbounded;
    return Typesetter::Instance().Lay(m_text, style, {width, kUnbounded})->extent.size.y +
           2 * style.outlineWidth;
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", m_text);
    fields.Add("language", m_style.language);
    fields.Add("fontSize", m_fontSize);
    fields.Add("bestFit", m_bestFit);
    fields.Add("minSize", m_minSize);
    fields.Add("maxSize", m_maxSize);
    fields.AddEnum("alignment", m_alignment,
                   {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
    fields.Add("lineSpacing", m_style.lineSpacing);
    fields.Add("wrap", m_style.wrap);
    fields.Add("markup", m_style.markup);
    fields.Add("bold", m_style.bold);
    fields.Add("italic", m_style.italic);
    fields.Add("outlineColor", m_outlineColor);
    fields.Add("outlineWidth", m_style.outlineWidth);
}

}  // namespace plume
