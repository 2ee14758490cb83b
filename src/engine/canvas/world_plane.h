#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace plume {

class Camera;
class CanvasDrawList;
class Node;

/// How a flat thing placed in the scene turns.
enum class Facing {
    /// Square to the screen wherever it stands, upright, sized by its distance.
    Camera,
    /// In its node's x-y plane, turned and tilted with the node.
    Fixed,
};

/// Carries shapes drawn in a node's plane, in the node's units with y up, to the screen through a
/// camera: what the label and the bar placed in the scene share. Cheap to make each frame.
class WorldPlane {
public:
    /// Nothing is in view if the node stands behind the camera.
    WorldPlane(const Node& node, const Camera& camera, Facing facing);

    bool InView() const { return m_inView; }
    /// Screen pixels a unit of the node's plane at the node, for text that is rendered at the
    /// density at which it is seen.
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    Vec2 ToScreen(Vec2 local) const;

    /// A rectangle of the plane; `uv` as the texture's own, `uv.min` at the rectangle's lower left.
    void AddRect(CanvasDrawList& list, const Rect& place, Vec2 uvLowerLeft, Vec2 uvUpperRight,
                 std::uint32_t color) const;

private:
    const Node& m_node;
    const Camera& m_camera;
    Facing m_facing;
    Vec2 m_middle{0};
    float m_pixelsPerUnit = 0;
    bool m_inView = false;
};

/// Sums what a drawing in the scene depends on, to tell whether it must be made again.
class ChangeHash {
public:
    void Add(float value);
    void Add(std::uint64_t value);
    void Add(const Mat4& matrix);
    /// What every drawing placed in the scene depends on: the node's placement and layer, the
    /// camera that sees it and the screen's size.
    void AddPlacement(const Node& node, const Camera* camera);
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xCBF29CE484222325ULL;
};

}  // namespace plume
