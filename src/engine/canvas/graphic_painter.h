#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/canvas_draw_list.h"

namespace plume {

class Canvas;
class Node;
class Texture;

/// A corner of a graphic's shape, in its node's own rectangle space.
struct LocalVertex {
    Vec2 position{0};
    /// As `Vertex2D::uv` has it: (0, 0) at the upper left of the texture's bitmap.
    Vec2 uv{0};
    Color color = kWhite;
};

/// What a graphic draws into: it takes the graphic's points to the screen, multiplies their
/// colours by the groups' alpha and sets the clip of the masks above. A graphic calls it from
/// `Graphic::Paint` only.
class GraphicPainter {
public:
    GraphicPainter(CanvasDrawList& list, Canvas& canvas);

    /// Null draws in vertex colours alone. The texture stays set for the shapes that follow.
    void SetTexture(std::shared_ptr<const Texture> texture);
    void AddQuad(const LocalVertex& a, const LocalVertex& b, const LocalVertex& c,
                 const LocalVertex& d);
    void AddTriangle(const LocalVertex& a, const LocalVertex& b, const LocalVertex& c);
    /// A rectangle of one colour over a part of the texture; `uv` as `LocalVertex::uv`.
    void AddRect(const Rect& rect, const Rect& uv, const Color& color);

    /// Screen pixels a canvas unit, times the surface's pixels a screen pixel: the density at
    /// which text is set so that it is never blurred.
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// How far to move a point of the graphic, in its own space, for it to fall on a whole pixel
    /// of the surface: text set on whole pixels stays sharp.
    Vec2 SnapOffset(Vec2 local) const;

    // What the canvas sets between graphics.

    /// `shift` moves the graphic's world points: the sinking of pressed controls above it.
    void Begin(const Node& node, float alpha, Effect2D effect, std::optional<Rect> clip,
               Vec3 shift);
    void SetPixelsPerUnit(float pixelsPerUnit) { m_pixelsPerUnit = pixelsPerUnit; }
    /// Surface pixels a screen pixel.
    void SetSurfaceScale(float scale) { m_surfaceScale = scale; }

private:
    Vertex2D ToScreen(const LocalVertex& vertex) const;

    CanvasDrawList& m_list;
    Canvas& m_canvas;
    Mat4 m_toWorld{1};
    Vec3 m_shift{0};
    float m_alpha = 1;
    float m_pixelsPerUnit = 1;
    float m_surfaceScale = 1;
};

}  // namespace plume
