#pragma once

#include <memory>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_source.h"

namespace plume {

struct Sprite;

/// How an image spreads its sprite over its rectangle.
enum class ImageType {
    /// Stretched whole, or fitted with `preserveAspect`.
    Simple,
    /// The sprite's borders keep their size and its middle stretches: panels and buttons.
    Sliced,
    /// Only a part is drawn, by `fillMethod` and `fillAmount`: bars and clocks.
    Filled,
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Where a fill starts. Horizontal fills use `Left` and `Right`, vertical ones `Bottom` and
/// `Top`; a radial 90 turns about a corner, a radial 180 about the middle of an edge and a
/// radial 360 about the centre, starting from that edge.
enum class FillOrigin {
    Bottom = 0,
    Right = 1,
    Top = 2,
    Left = 3,
    BottomLeft = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomRight = 3,
};

/// A sprite drawn over a rectangle: what templates call an "Image". Without a sprite it is a
/// rectangle of its colour.
class SpriteImage : public Graphic, public LayoutSource {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    ImageType Type() const { return m_type; }
    void SetType(ImageType type);
    /// With `Simple`, the sprite keeps its shape, as large as fits, about the pivot.
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve);
    /// With `Sliced`, whether the middle is drawn.
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill);
    /// With `Sliced`, how many sprite pixels make a canvas unit of border.
    float PixelsPerUnitMultiplier() const { return m_pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return static_cast<FillOrigin>(m_fillOrigin & 3); }
    void SetFillOrigin(FillOrigin origin);
    /// From 0 (nothing) to 1 (all).
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    /// Radial fills turn clockwise, as a clock's hand, unless this is false.
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise);

    /// The alpha from 0 to 1 below which the sprite's pixels let the pointer through; 0 makes
    /// the whole rectangle a target. The sprite's page must keep its pixels.
    float alphaHitThreshold = 0;

    /// Sizes the rectangle to the sprite's pixels, one a canvas unit.
    void SetNativeSize();

    void Paint(GraphicPainter& painter) override;
    bool IsHitAt(Vec2 local) const override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

    void Describe(Fields& fields) override;

private:
    /// Where the sprite is drawn within the rectangle, for simple images.
    Rect DrawnRect() const;
    /// The sprite's uv at a point of the rectangle, or none outside what is drawn.
    std::optional<Vec2> UvAt(Vec2 local) const;
    void PaintSimple(GraphicPainter& painter, const Rect& uv, const Color& color);
    void PaintSliced(GraphicPainter& painter, const Rect& uv, const Color& color);
    void PaintFilled(GraphicPainter& painter, const Rect& uv, const Color& color);
    Vec4 BorderUnits(const Rect& rect) const;

    std::shared_ptr<const Sprite> m_sprite;
    ImageType m_type = ImageType::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    float m_pixelsPerUnitMultiplier = 1;
    FillMethod m_fillMethod = FillMethod::Radial360;
    /// A `FillOrigin`, which templates give as its number.
    int m_fillOrigin = 0;
    float m_fillAmount = 1;
    bool m_fillClockwise = true;
};

}  // namespace plume
