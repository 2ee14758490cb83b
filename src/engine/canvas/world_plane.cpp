/*
 * Maps points of a node's plane to the screen, and hashes what a drawing depends on. The
 * constructor projects the node once and derives a scale; `ToScreen` then either offsets from that
 * middle or projects each point anew, depending on the facing. `ChangeHash` works apart from this,
 * and its value depends on the order of the `Add` calls.
 */
#include "engine/canvas/world_plane.h"

#include <bit>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/scene/node.h"

namespace plume {

WorldPlane::WorldPlane(const Node& node, const Camera& camera, Facing facing)
    : m_node(node), m_camera(camera), m_facing(facing) {
    const Vec3 at = node.Position();
    const Vec3 screen = camera.WorldToScreenPoint(at);
    // Only depth counts: a node past the screen's edge is still in view.
    m_inView = screen.z > 0;
    m_middle = Vec2(screen);
    // A unit step along the camera's right keeps the node's depth, so its length on screen is the
    // pixels of a world unit there: 80 pixels at a node scale of 0.5 give 40.
    const Vec3 across = camera.GetNode().Rotation() * kRight;
    const Vec2 aside = Vec2(camera.WorldToScreenPoint(at + across));
    m_pixelsPerUnit = glm::length(aside - m_middle) * node.WorldScale().x;
}

Vec2 WorldPlane::ToScreen(Vec2 local) const {
    // Both axes take the one scale, from the node's x, and the node's rotation plays no part.
    if (m_facing == Facing::Camera) return m_middle + local * m_pixelsPerUnit;
    return Vec2(m_camera.WorldToScreenPoint(m_node.LocalToWorld(Vec3(local, 0))));
}

void WorldPlane::AddRect(CanvasDrawList& list, const Rect& place, Vec2 uvLowerLeft,
                         Vec2 uvUpperRight, std::uint32_t color) const {
    const Vec2 low = place.min;
    const Vec2 high = place.Max();
    list.AddQuad({ToScreen(low), uvLowerLeft, color},
                 {ToScreen({high.x, low.y}), {uvUpperRight.x, uvLowerLeft.y}, color},
                 {ToScreen(high), uvUpperRight, color},
                 {ToScreen({low.x, high.y}), {uvLowerLeft.x, uvUpperRight.y}, color});
}

void ChangeHash::Add(std::uint64_t value) {
    // FNV-1a over the bytes.
    for (int i = 0; i < 8; ++i) {
        m_value ^= (value >> (i * 8)) & 0xFF;
        m_value *= 0x100000001B3ULL;
    }
}

void ChangeHash::Add(float value) {
    Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

void ChangeHash::Add(const Mat4& matrix) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) Add(matrix[column][row]);
    }
}

void ChangeHash::AddPlacement(const Node& node, const Camera* camera) {
    // The address serves only as identity, so a switch to another camera, or to none, changes the
    // sum.
    Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(camera)));
    Add(node.WorldMatrix());
    if (camera) {
        Add(camera->ProjectionMatrix() * camera->ViewMatrix());
        Add(static_cast<std::uint64_t>(camera->cullingMask));
    }
    Add(static_cast<std::uint64_t>(node.Layer()));
    // The width fills the upper half, so 1920 by 1080 differs from 1080 by 1920.
    Add(static_cast<std::uint64_t>(Screen::Width()) << 32 | Screen::Height());
}

}  // namespace plume
