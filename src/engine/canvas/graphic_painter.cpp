/*
 * Carries shapes from a node's own space through the world to the screen and adds them to the
 * canvas's draw list. `Begin` stores the matrix, shift and alpha that the later calls use, so it
 * has to run for a graphic before its shapes are added.
 */
#include "engine/canvas/graphic_painter.h"

#include "engine/canvas/canvas.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace plume {

GraphicPainter::GraphicPainter(CanvasDrawList& list, Canvas& canvas)
    : m_list(list), m_canvas(canvas) {}

void GraphicPainter::Begin(const Node& node, float alpha, Effect2D effect, std::optional<Rect> clip,
                           Vec3 shift) {
    m_toWorld = node.WorldMatrix();
    m_shift = shift;
    m_alpha = alpha;
    m_list.SetEffect(effect);
    m_list.SetClip(clip);
    // Drops the texture of the graphic before, which would otherwise cover a graphic that sets
    // none.
    m_list.SetTexture(nullptr);
}

void GraphicPainter::SetTexture(std::shared_ptr<const Texture> texture) {
    m_list.SetTexture(std::move(texture));
}

Vertex2D GraphicPainter::ToScreen(const LocalVertex& vertex) const {
    // The shift is added after the matrix, so it is in world units and the node's own rotation and
    // scale do not affect it.
    const Vec3 world = Vec3(m_toWorld * Vec4(vertex.position, 0, 1)) + m_shift;
    return {m_canvas.ToScreen(world), vertex.uv,
            PackColor(vertex.color.WithAlpha(vertex.color.a * m_alpha))};
}

Vec2 GraphicPainter::SnapOffset(Vec2 local) const {
    const Vec2 at = ToScreen({local}).position;
    // `across` and `up` are the screen steps of one local unit along x and y, the two columns of
    // the local-to-screen map around this point.
    const Vec2 across = ToScreen({local + Vec2(1, 0)}).position - at;
    const Vec2 up = ToScreen({local + Vec2(0, 1)}).position - at;
    const float determinant = across.x * up.y - across.y * up.x;
    // A determinant of 0 means the node is flattened to a line or point on the screen, where the
    // steps cannot be inverted.
    if (determinant == 0 || m_surfaceScale <= 0) return Vec2(0);
    // With a surface scale of 2, a coordinate of 10.3 goes to round(20.6) / 2 = 10.5, so 0.2 is
    // wanted.
    const Vec2 wanted = glm::round(at * m_surfaceScale) / m_surfaceScale - at;
    // The local step that moves the screen point by `wanted`.
    return {(wanted.x * up.y - wanted.y * up.x) / determinant,
            (across.x * wanted.y - across.y * wanted.x) / determinant};
}

void GraphicPainter::AddQuad(const LocalVertex& a, const LocalVertex& b, const LocalVertex& c,
                             const LocalVertex& d) {
    m_list.AddQuad(ToScreen(a), ToScreen(b), ToScreen(c), ToScreen(d));
}

void GraphicPainter::AddTriangle(const LocalVertex& a, const LocalVertex& b, const LocalVertex& c) {
    m_list.AddTriangle(ToScreen(a), ToScreen(b), ToScreen(c));
}

void GraphicPainter::AddRect(const Rect& rect, const Rect& uv, const Color& color) {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    const Vec2 low = rect.min;
    const Vec2 high = rect.Max();
    // uv's min is the upper left of the bitmap, which is drawn at the rectangle's upper left.
    const Vec2 uvLow = uv.min;
    const Vec2 uvHigh = uv.Max();
    // Corners run lower left, upper left, upper right, lower right. Local y grows upwards and v
    // downwards, so the low y takes the high v.
    AddQuad({low, {uvLow.x, uvHigh.y}, color}, {{low.x, high.y}, uvLow, color},
            {high, {uvHigh.x, uvLow.y}, color}, {{high.x, low.y}, uvHigh, color});
}

}  // namespace plume
