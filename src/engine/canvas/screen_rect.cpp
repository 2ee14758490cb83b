#include "engine/canvas/screen_rect.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace plume::ScreenRect {

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::array<Vec2, 4> Corners(const Node& node) {
    const std::array<Vec3, 4> world = node.WorldCorners();
    const Ref<Canvas> canvas = node.GetComponentInParents<Canvas>();
    std::array<Vec2, 4> screen;
    for (std::size_t i = 0; i < 4; ++i) {
        screen[i] = canvas ? canvas->ToScreen(world[i]) : Vec2(world[i]);
    }
    return screen;
}

Rect Bounds(const Node& node) {
    const std::array<Vec2, 4> corners = Corners(node);
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Rect::FromCorners(low, high);
}

std::optional<Vec2> ToLocal(const Node& node, Vec2 screen) {
    // The rectangle as drawn: its lower left corner and the images of its two edges. Working on
    // the screen rather than inverting the node's matrix keeps a flattened depth harmless.
    const std::array<Vec2, 4> corners = Corners(node);
    const Vec2 across = corners[3] - corners[0];
    const Vec2 up = corners[1] - corners[0];
    const float area = Cross(across, up);
    if (area == 0) return std::nullopt;
    const Vec2 offset = screen - corners[0];
    const float u = Cross(offset, up) / area;
    const float v = Cross(across, offset) / area;
    const Rect rect = node.LocalRect();
    return rect.At({u, v});
}

bool Contains(const Node& node, Vec2 screen) {
    const std::optional<Vec2> local = ToLocal(node, screen);
    if (!local) return false;
    const Rect rect = node.LocalRect();
    const Vec2 max = rect.Max();
    // The upper and right edges count too, so a pointer on the screen's edge hits what fills it.
    return local->x >= rect.min.x && local->y >= rect.min.y && local->x <= max.x &&
           local->y <= max.y;
}

bool FacesViewer(const Node& node) {
    // By turning only: a mirroring scale shows the picture mirrored, not its back.
    const Ref<Canvas> canvas = node.GetComponentInParents<Canvas>();
    const Camera* camera = canvas ? canvas->ViewCamera() : nullptr;
    const Vec3 view = camera ? camera->GetNode().Rotation() * kForward : kForward;
    return glm::dot(node.Rotation() * kForward, view) > 0;
}

}  // namespace plume::ScreenRect
