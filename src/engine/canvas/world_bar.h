#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/canvas/world_plane.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Camera;
class CanvasDrawList;
struct Sprite;

/// A bar standing in the 3D scene that fills from the left, such as the combo's time running out
/// over the slot row. Its track and fill are sprites stretched between the left and right edges of
/// their borders, so rounded ends stay round; without sprites they are plain colours. It is
/// centred on its node, in the node's units, and drawn by the renderer among the camera's
/// renderers and canvases by `SortingOrder()`. Its list is made again only when something changed.
class WorldBar final : public Component {
public:
    WorldBar();
    ~WorldBar() override;

    /// From 0 (empty) to 1 (full); clamped.
    float Fill() const { return m_fill; }
    void SetFill(float fill);
    /// The track's size, in the node's units.
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);
    /// The space between the track's edge and the fill, in the node's units.
    void SetInset(float inset);
    void SetTrack(std::shared_ptr<const Sprite> sprite, const Color& color);
    void SetFillLook(std::shared_ptr<const Sprite> sprite, const Color& color);
    void SetFacing(Facing facing);
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);
    /// Empty: the main camera.
    void SetCamera(Ref<Camera> camera);

    void Describe(Fields& fields) override;

    // What the renderer reads.
    const CanvasDrawList& DrawList() const { return *m_list; }

protected:
    void Enabled() override;
    void Disabled() override;
    void LateTick() override;

private:
    Camera* ViewCamera() const;
    void Changed() { ++m_revision; }

    float m_fill = 1;
    Vec2 m_size{3, 0.3F};
    float m_inset = 0.04F;
    std::shared_ptr<const Sprite> m_trackSprite;
    Color m_trackColor = Color::FromHex(0x4A2C18);
    std::shared_ptr<const Sprite> m_fillSprite;
    Color m_fillColor = Color::FromHex(0xFFC83A);
    Facing m_facing = Facing::Fixed;
    int m_sortingOrder = 0;
    Ref<Camera> m_camera;

    std::unique_ptr<CanvasDrawList> m_list;
    std::uint64_t m_revision = 0;
    std::optional<std::uint64_t> m_built;
};

}  // namespace plume
