#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/canvas/world_plane.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Camera;
class CanvasDrawList;

/// What the label and the bar that stand in the 3D scene share: a draw list in the node's plane,
/// drawn by the renderer among the camera's renderers and canvases by `SortingOrder()`, and made
/// again only when a setter, the node's placement, the camera or `AddDependencies` changed.
class WorldDrawing : public Component {
public:
    ~WorldDrawing() override;

    void SetFacing(Facing facing);
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);
    /// Empty: the main camera.
    void SetCamera(Ref<Camera> camera);

    // What the renderer reads.
    const CanvasDrawList& DrawList() const { return *m_list; }

protected:
    explicit WorldDrawing(Facing facing);

    void Enabled() override;
    void Disabled() override;
    void LateTick() override;

    /// Adds what the drawing depends on beyond its setters and its placement.
    virtual void AddDependencies(ChangeHash& /*hash*/) const {}
    /// False leaves the list empty.
    virtual bool HasContent() const { return true; }
    /// Fills the emptied list through a plane that is in view.
    virtual void Draw(CanvasDrawList& list, const WorldPlane& plane) = 0;

    /// Marks the list to be made again.
    void Changed() { ++m_revision; }
    /// The shared fields, after the drawing's own.
    void DescribeShared(Fields& fields);

private:
    Camera* ViewCamera() const;

    Facing m_facing;
    int m_sortingOrder = 0;
    Ref<Camera> m_camera;

    std::unique_ptr<CanvasDrawList> m_list;
    std::uint64_t m_revision = 0;
    std::optional<std::uint64_t> m_built;
};

}  // namespace plume
