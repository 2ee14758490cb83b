#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/scene/component.h"

namespace plume {

class Canvas;
class GraphicPainter;
class Material;

/// Something drawn on a canvas over its node's rectangle, and a target that the pointer can hit
/// there. The base draws nothing, so a class that adds nothing to it is an unseen hit area.
///
/// A subclass draws in `Paint` and calls `SetDirty` whenever what it would draw changes; the
/// canvas keeps its list until then. Rectangles, groups and masks are watched by the canvas.
class Graphic : public Component {
public:
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    /// A second colour that multiplies the first, for controls that tint their graphic by state.
    const Color& Tint() const { return m_tint; }
    void SetTint(const Color& tint);
    /// Whether the pointer can hit it.
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    /// `Effect2D::Grey` draws it greyed out, as a locked button is.
    Effect2D GetEffect() const { return m_effect; }
    void SetEffect(Effect2D effect);

    /// A material whose shader says how it is drawn: "UI/Default_Grey" and "Unlit/UIGrayScale"
    /// grey it, "Custom/UISimpleBlurEffect" blurs it, the others draw it as it is. The effect is
    /// read from the shader when the material is set; null goes back to plain drawing.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material);

    /// Makes the canvas draw it anew.
    void SetDirty() { ++m_revision; }
    std::uint32_t Revision() const { return m_revision; }

    /// The canvas that draws it: the nearest one above, or null.
    Canvas* GetCanvas() const;
    /// Its place in its canvas's drawing order, later ones on top; -1 if it was not drawn.
    int Depth() const { return m_depth; }
    /// The screen rectangle outside which the masks above hide it; none if no mask does.
    const std::optional<Rect>& ScreenClip() const { return m_screenClip; }

    /// Draws it in its node's rectangle space.
    virtual void Paint(GraphicPainter& /*painter*/) {}
    /// Whether a point of its rectangle, in its node's space, counts as a hit. Only points
    /// inside the rectangle are asked.
    virtual bool IsHitAt(Vec2 /*local*/) const { return true; }

    void Describe(Fields& fields) override;

protected:
    void Enabled() override { SetDirty(); }
    void Disabled() override { SetDirty(); }

private:
    friend class Canvas;
    friend class CanvasPainter;

    Color m_color = kWhite;
    Color m_tint = kWhite;
    bool m_raycastTarget = true;
    Effect2D m_effect = Effect2D::Normal;
    std::shared_ptr<Material> m_material;
    std::uint32_t m_revision = 0;
    int m_depth = -1;
    std::optional<Rect> m_screenClip;
};

}  // namespace plume
