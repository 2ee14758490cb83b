#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace plume {

class Camera;
class Texture;

/// A corner of a flat shape on the screen.
struct Vertex2D {
    /// Screen pixels from the lower left, as `Screen::Size()` counts them.
    Vec2 position{0};
    /// Where in the texture: (0, 0) is the upper left corner of its bitmap, (1, 1) the lower
    /// right, so v grows with the bitmap's rows while y on the screen grows upward.
    Vec2 uv{0};
    /// 0xRRGGBBAA in sRGB with straight alpha; it multiplies the texture.
    std::uint32_t color = 0xFFFFFFFF;
};

/// Packs a colour as `Vertex2D::color` wants it.
std::uint32_t PackColor(const Color& color);

/// How a run of shapes is coloured.
enum class Effect2D : std::uint8_t {
    Normal,
    /// Greyed out, as a locked button is: the texture's colour reduced to its lightness.
    Grey,
    /// Adds its light to what lies behind, by its alpha: sparks and glows.
    Additive,
    /// The texture softened over a few of its pixels, as behind a frosted panel.
    Blur,
};

/// The flat shapes of one canvas, in the order in which they are drawn, kept by their owner and
/// drawn every frame for as long as they live. This is what the canvas hands to the renderer.
///
/// The owner fills it whenever its picture changes: `Clear`, then shapes, each drawn with the
/// texture, clip and effect set last. Consecutive shapes with the same state are drawn at once,
/// so the cheapest list changes state rarely. A list that does not change costs no upload.
///
/// Where it is drawn: a list with a camera is drawn when that camera draws, among its 3D
/// renderers and its other lists by sorting order (a 3D renderer before a list of the same
/// order), with the depth buffer ignored. A list without a camera is an overlay: it is drawn
/// after every camera, above everything. Among lists of the same camera and order, the one made
/// first is drawn first. Blending is "over", in sRGB.
///
/// The renderer only reads the list; with no graphics context nothing reads it. Main thread only.
class CanvasDrawList {
public:
    CanvasDrawList();
    CanvasDrawList(const CanvasDrawList&) = delete;
    CanvasDrawList& operator=(const CanvasDrawList&) = delete;
    ~CanvasDrawList();

    /// Empty: an overlay.
    void SetCamera(Ref<Camera> camera);
    const Ref<Camera>& GetCamera() const { return m_camera; }
    /// Higher orders are drawn later, so on top.
    void SetSortingOrder(int order);
    int SortingOrder() const { return m_sortingOrder; }
    /// A hidden list keeps its shapes and is not drawn.
    void SetVisible(bool visible);
    bool IsVisible() const { return m_visible; }

    /// Removes all shapes; the state set for them is kept.
    void Clear();

    /// Null draws the shapes in their vertex colours alone.
    void SetTexture(std::shared_ptr<const Texture> texture);
    /// Screen pixels outside the rectangle stay untouched; none clips nothing.
    void SetClip(std::optional<Rect> clip);
    void SetEffect(Effect2D effect);

    /// A quadrilateral with its corners in order around it, either way round.
    void AddQuad(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const Vertex2D& d);
    void AddTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c);
    /// Three vertices a triangle, as radial fills make them.
    void AddTriangles(std::span<const Vertex2D> vertices);

    // What the renderer reads.

    /// A stretch of `Vertices()` that is drawn with one state.
    struct Run {
        std::shared_ptr<const Texture> texture;
        std::optional<Rect> clip;
        Effect2D effect = Effect2D::Normal;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
    };
    std::span<const Vertex2D> Vertices() const { return m_vertices; }
    std::span<const Run> Runs() const { return m_runs; }
    /// Changes with every change of the shapes or of where they are drawn.
    std::uint32_t Revision() const { return m_revision; }
    /// Lower for lists made earlier.
    std::uint64_t Serial() const { return m_serial; }

    /// Every living list, the oldest first.
    static std::span<CanvasDrawList* const> All();

private:
    /// The run that the next vertices join.
    Run& OpenRun();
    void Touch() { ++m_revision; }

    Ref<Camera> m_camera;
    int m_sortingOrder = 0;
    bool m_visible = true;

    std::shared_ptr<const Texture> m_texture;
    std::optional<Rect> m_clip;
    Effect2D m_effect = Effect2D::Normal;

    std::vector<Vertex2D> m_vertices;
    std::vector<Run> m_runs;
    std::uint32_t m_revision = 0;
    std::uint64_t m_serial;
};

}  // namespace plume
