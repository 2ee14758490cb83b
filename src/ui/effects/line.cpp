/*
 * Draws one fixed test line through ScreenLine, under lineTrans or, failing that, the canvas's
 * node; with neither, no line is made.
 */
#include "ui/effects/line.h"

#include "engine/canvas/canvas.h"
#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "ui/effects/screen_line.h"

namespace plume {

void Line::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("canvas", canvas);
    fields.Add("lineTrans", lineTrans);
    fields.Add("segments", segments);
}

void Line::Started() {
    // Halved as floats. A 1080 by 1920 screen gives the points (540, 960), (540, 1060) and (40,
    // 960).
    const Vec2 middle = Vec2(Screen::Size()) / 2.0F;
    Ref<Node> parent = lineTrans ? lineTrans : (canvas ? Ref<Node>(&canvas->GetNode()) : nullptr);
    if (!parent) return;
    m_line = ScreenLine::Make("LineTest", parent,
                              {middle, middle + Vec2(0, 100), middle + Vec2(-500, 0)}, 2,
                              LineType::Continuous);
    m_line->Draw();
}

}  // namespace plume
