/*
 * Turns a string into glyph quads in the node's plane. The setters only store values and call
 * `Changed()`; layout waits until `Draw` runs. `Draw` takes its density from the plane, gets a
 * layout for it from `Layout` and sends the quads through the plane in order. `AddDependencies`
 * reports the surface's scale and the atlas generation, which no setter sees.
 */
#include "engine/canvas/world_label.h"

#include "engine/canvas/canvas_system.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/typesetter.h"

namespace plume {

namespace {

/// A box larger than any line, for measuring.
constexpr float kUnbounded = 1e5F;

}  // namespace

WorldLabel::WorldLabel() : WorldDrawing(Facing::Camera) {
    m_style.wrap = false;
    m_style.size = 1;
}

void WorldLabel::SetText(std::string_view text) {
    // The same text again keeps the list as it is; the other setters mark it even for an equal
    // value.
    if (text == m_text) return;
    m_text = text;
    Changed();
}

void WorldLabel::SetFontSize(float size) {
    m_style.size = size;
    Changed();
}

void WorldLabel::SetColor(const Color& color) {
    m_color = color;
    Changed();
}

void WorldLabel::SetOutline(const Color& color, float width) {
    m_outlineColor = color;
    // The width sits in the style because the box grows by it; the colour is applied only in
    // `Draw`.
    m_style.outlineWidth = width;
    Changed();
}

void WorldLabel::SetBold(bool bold) {
    m_style.bold = bold;
    Changed();
}

void WorldLabel::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Changed();
}

std::shared_ptr<const TextLayout> WorldLabel::Layout(float pixelsPerUnit) const {
    Typesetter& typesetter = Typesetter::Instance();
    // Measured alone, then set in a box of its own size, so that alignment has a box to work in.
    const Vec2 size =
        typesetter.Lay(m_text, m_style, {kUnbounded, kUnbounded}, pixelsPerUnit)->extent.size;
    return typesetter.Lay(m_text, m_style, size + m_style.outlineWidth * 2, pixelsPerUnit);
}

Vec2 WorldLabel::Size() const {
    // The outline counts on both sides: an extent of 4 by 1 with an outline of 0.1 gives 4.2 by
    // 1.2.
    return Typesetter::Instance().Lay(m_text, m_style, {kUnbounded, kUnbounded})->extent.size +
           m_style.outlineWidth * 2;
}

void WorldLabel::AddDependencies(ChangeHash& hash) const {
    if (const Renderer* renderer = Renderer::Existing()) hash.Add(renderer->SurfaceScale());
    hash.Add(static_cast<std::uint64_t>(Typesetter::Instance().Atlas().Generation()));
}

void WorldLabel::Draw(CanvasDrawList& list, const WorldPlane& plane) {
    // A node scaled to zero leaves no density to set text at.
    if (plane.PixelsPerUnit() <= 0) return;
    const Renderer* renderer = Renderer::Existing();
    const float density = plane.PixelsPerUnit() * (renderer ? renderer->SurfaceScale() : 1);
    const std::shared_ptr<const TextLayout> layout = Layout(density);
    const Vec2 box = layout->extent.size + m_style.outlineWidth * 2;
    // Quad places count from the box's lower left: a box of 4 by 1 with pivot (0.5, 0.5) has that
    // corner at (-2, -0.5).
    const Vec2 corner = -box * m_pivot;
    CanvasSystem& system = CanvasSystem::Instance();
    int page = -1;
    for (const GlyphQuad& quad : layout->quads) {
        // Quads keep their order, so pages 0, 0, 1, 0 set the texture three times.
        if (quad.page != page) {
            page = quad.page;
            list.SetTexture(system.GlyphPage(quad.page));
        }
        // The text's alpha scales outline and coloured glyphs too, so one fade takes all: 0.5 over
        // an outline of 0.5 gives 0.25.
        Color color = m_color;
        if (quad.outline) {
            color = m_outlineColor.WithAlpha(m_outlineColor.a * m_color.a);
        } else if (quad.color) {
            color = quad.color->WithAlpha(quad.color->a * m_color.a);
        }
        plane.AddRect(list, {corner + quad.place.min, quad.place.size}, quad.uvLowerLeft,
                      quad.uvUpperRight, PackColor(color));
    }
}

void WorldLabel::Describe(Fields& fields) {
    fields.Add("text", m_text);
    fields.Add("fontSize", m_style.size);
    fields.Add("color", m_color);
    fields.Add("outlineColor", m_outlineColor);
    fields.Add("outlineWidth", m_style.outlineWidth);
    fields.Add("bold", m_style.bold);
    fields.Add("pivot", m_pivot);
    DescribeShared(fields);
}

}  // namespace plume
