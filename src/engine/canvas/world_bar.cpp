/*
 * Draws a bar as two stretched sprites on a plane in the scene, a track and over it a fill whose
 * width follows the fill amount. The setters store a value and call Changed; the geometry is made
 * afresh in Draw, where both parts go through AddSlices.
 */
#include "engine/canvas/world_bar.h"

#include <algorithm>

#include "engine/canvas/sprite_field.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

/// A sprite over a rectangle, its left and right borders kept at the height's scale and the
/// middle stretched; a width below the two borders shrinks them alike. A horizontal three-slice:
/// bars are long and flat.
void AddSlices(CanvasDrawList& list, const WorldPlane& plane, const Rect& place,
               const Sprite* sprite, std::uint32_t color) {
    // An empty place adds nothing, as for the fill of an empty bar.
    if (place.size.x <= 0 || place.size.y <= 0) return;
    if (!sprite) {
        list.SetTexture(nullptr);
        plane.AddRect(list, place, {0, 0}, {1, 1}, color);
        return;
    }
    list.SetTexture(sprite->page);
    const Vec4 uv = sprite->uv;  // left, bottom, right, top
    // The height sets the scale of the ends. A sprite 32 pixels high on a bar 0.3 high gives
    // 0.009375 units a pixel, so a border of 16 pixels becomes 0.15 wide, half the height, and
    // keeps its shape.
    const float unitsPerPixel = place.size.y / static_cast<float>(sprite->rect.height);
    float left = sprite->border.x * unitsPerPixel;
    float right = sprite->border.z * unitsPerPixel;
    if (left + right > place.size.x) {
        // Ends of 0.15 each in a width of 0.2 are scaled by 0.2 / 0.3 to 0.1 each, and the middle
        // piece gets no width.
        const float shrink = place.size.x / (left + right);
        left *= shrink;
        right *= shrink;
    }
    const float uvPerPixel = (uv.z - uv.x) / static_cast<float>(sprite->rect.width);
    // The uv cuts use the unshrunk borders, so a short fill shows its ends narrowed rather than
    // cropped.
    const float uvLeft = uv.x + sprite->border.x * uvPerPixel;
    const float uvRight = uv.z - sprite->border.z * uvPerPixel;
    const float x0 = place.min.x;
    const float x1 = x0 + left;
    const float x2 = place.Max().x - right;
    const float y = place.min.y;
    const float height = place.size.y;
    plane.AddRect(list, {{x0, y}, {left, height}}, {uv.x, uv.y}, {uvLeft, uv.w}, color);
    plane.AddRect(list, {{x1, y}, {x2 - x1, height}}, {uvLeft, uv.y}, {uvRight, uv.w}, color);
    plane.AddRect(list, {{x2, y}, {right, height}}, {uvRight, uv.y}, {uv.z, uv.w}, color);
}

}  // namespace

WorldBar::WorldBar() : WorldDrawing(Facing::Fixed) {}

void WorldBar::SetFill(float fill) {
    // Clamped before the comparison, so setting more than 1 on a full bar is no change.
    fill = std::clamp(fill, 0.0F, 1.0F);
    if (fill == m_fill) return;
    m_fill = fill;
    Changed();
}

void WorldBar::SetSize(Vec2 size) {
    m_size = size;
    Changed();
}

void WorldBar::SetInset(float inset) {
    m_inset = inset;
    Changed();
}

void WorldBar::SetTrack(std::shared_ptr<const Sprite> sprite, const Color& color) {
    m_trackSprite = std::move(sprite);
    m_trackColor = color;
    Changed();
}

void WorldBar::SetFillLook(std::shared_ptr<const Sprite> sprite, const Color& color) {
    m_fillSprite = std::move(sprite);
    m_fillColor = color;
    Changed();
}

void WorldBar::Draw(CanvasDrawList& list, const WorldPlane& plane) {
    const Rect track{-m_size * 0.5F, m_size};
    // Added before the fill, which therefore lies on top.
    AddSlices(list, plane, track, m_trackSprite.get(), PackColor(m_trackColor));
    // The inset is taken from both sides and stops at zero. For the default 3 by 0.3 with an inset
    // of 0.04, this is 2.92 by 0.22; at a fill of 0.5 the fill runs from x = -1.46 to 0, the bar's
    // middle.
    const Vec2 inner = glm::max(m_size - 2 * m_inset, Vec2(0));
    const Rect fill{track.min + m_inset, {inner.x * m_fill, inner.y}};
    AddSlices(list, plane, fill, m_fillSprite.get(), PackColor(m_fillColor));
}

void WorldBar::Describe(Fields& fields) {
    fields.Add("fill", m_fill);
    fields.Add("size", m_size);
    fields.Add("inset", m_inset);
    fields.Add("trackSprite", m_trackSprite);
    fields.Add("trackColor", m_trackColor);
    fields.Add("fillSprite", m_fillSprite);
    fields.Add("fillColor", m_fillColor);
    // Adds the shared fields and calls Changed, so values read here count as a change too.
    DescribeShared(fields);
}

}  // namespace plume
