#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/world_plane.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace plume {

class Camera;
class CanvasDrawList;
struct TextLayout;

/// A line of text standing in the 3D scene, such as the combo count over the slot row: set by the
/// typesetter at the density at which the camera sees it, so it stays sharp at any distance, and
/// drawn by the renderer among the camera's renderers and canvases by `SortingOrder()`. Sizes
/// are in the node's units. Its list is made again only when the text, its look, the node or the
/// camera changed.
class WorldLabel final : public Component {
public:
    WorldLabel();
    ~WorldLabel() override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    /// The em size, in the node's units.
    float FontSize() const { return m_style.size; }
    void SetFontSize(float size);
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    /// A width of 0 draws no outline.
    void SetOutline(const Color& color, float width);
    void SetBold(bool bold);
    /// Which point of the text's box stands at the node, in fractions from its lower left.
    void SetPivot(Vec2 pivot);
    void SetFacing(Facing facing);
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);
    /// Empty: the main camera.
    void SetCamera(Ref<Camera> camera);

    /// The text's size in the node's units, as it is set now.
    Vec2 Size() const;

    void Describe(Fields& fields) override;

    // What the renderer reads.
    const CanvasDrawList& DrawList() const { return *m_list; }

protected:
    void Enabled() override;
    void Disabled() override;
    void LateTick() override;

private:
    Camera* ViewCamera() const;
    std::shared_ptr<const TextLayout> Layout(float pixelsPerUnit) const;
    void Changed() { ++m_revision; }

    std::string m_text;
    TextStyle m_style;
    Color m_color = kWhite;
    Color m_outlineColor = kBlack;
    Vec2 m_pivot{0.5F};
    Facing m_facing = Facing::Camera;
    int m_sortingOrder = 0;
    Ref<Camera> m_camera;

    std::unique_ptr<CanvasDrawList> m_list;
    std::uint64_t m_revision = 0;
    std::optional<std::uint64_t> m_built;
};

}  // namespace plume
