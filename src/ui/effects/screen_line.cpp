/*
 * Turns screen points into quads on a canvas. Make builds a node that fills its parent, and Paint
 * converts the points to that node's local space on each call and hands pairs of them to Stroke.
 * The stored points stay in screen pixels throughout.
 */
#include "ui/effects/screen_line.h"

#include <glm/geometric.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic_painter.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "ui/forms/ui_utility.h"

namespace plume {

void ScreenLine::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("points", points);
    fields.Add("lineWidth", lineWidth);
    fields.AddEnum("lineType", lineType, {"Continuous", "Discrete"});
}

Ref<ScreenLine> ScreenLine::Make(std::string name, const Ref<Node>& parent,
                                 std::vector<Vec2> points, float width, LineType type) {
    Ref<Node> node = Node::Create(std::move(name), parent);
    node->SetAnchors({0, 0}, {1, 1});
    node->SetSizeDelta({0, 0});
    Ref<ScreenLine> line = node->AddComponent<ScreenLine>();
    line->points = std::move(points);
    line->lineWidth = width;
    line->lineType = type;
    line->SetRaycastTarget(false);
    return line;
}

void ScreenLine::Stroke(GraphicPainter& painter, Vec2 from, Vec2 to, float halfWidth) const {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    // Two equal points have no direction, and dividing by their length would be a division by
    // zero.
    if (length <= 0) return;
    const Vec2 unit = along / length;
    // Square ends half a width long close the corners where strokes meet.
    const Vec2 side = Vec2(-unit.y, unit.x) * halfWidth;
    // From (0, 0) to (10, 0) with a half width of 1, the quad runs from (-1, -1) to (11, 1).
    // Strokes therefore overlap where they meet, and a translucent colour is laid down twice
    // there.
    const Vec2 a = from - unit * halfWidth;
    const Vec2 b = to + unit * halfWidth;
    const Color color = GetColor();
    painter.AddQuad({a - side, {0, 0}, color}, {b - side, {0, 0}, color}, {b + side, {0, 0}, color},
                    {a + side, {0, 0}, color});
}

void ScreenLine::Paint(GraphicPainter& painter) {
    Canvas* canvas = GetCanvas();
    if (!canvas || points.size() < 2) return;
    const Camera* camera =
        canvas->RootCanvas().IsOverlay() ? nullptr : canvas->RootCanvas().GetCamera().Get();
    std::vector<Vec2> local;
    local.reserve(points.size());
    for (const Vec2 point : points)
        local.push_back(CUIUtility::Screen_To_Kord_LocalPoint(camera, point, GetNode()));
    const float scale = canvas->ScaleFactor();
    // Divided by the canvas scale, which later multiplies it back: a width of 2 at scale 2 is 1
    // unit, so half is 0.5.
    const float halfWidth = lineWidth / (scale > 0 ? scale : 1) / 2;
    painter.SetTexture(nullptr);
    const std::size_t step = lineType == LineType::Continuous ? 1 : 2;
    // In discrete mode an odd last point has no partner and is not drawn: five points give 0 to 1
    // and 2 to 3.
    for (std::size_t i = 0; i + 1 < local.size(); i += step)
        Stroke(painter, local[i], local[i + 1], halfWidth);
}

}  // namespace plume
