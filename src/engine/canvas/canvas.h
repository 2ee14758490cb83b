#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Camera;
class CanvasDrawList;
class Graphic;
class Node;

/// Where a canvas is drawn.
enum class RenderMode {
    /// Over everything, in screen pixels; the canvas fills the screen.
    ScreenOverlay,
    /// By its camera, on a plane `planeDistance` in front of it, filling the camera's view. With
    /// no camera it is drawn as an overlay.
    ScreenCamera,
    /// Where its node stands in the world, by its camera.
    World,
};

/// The root of a tree of graphics that is drawn as one list. A root canvas, one with no canvas
/// above it, places its node so that its rectangle fills the screen (or its camera's view), in
/// canvas units of `ScaleFactor()` screen pixels each; a `CanvasScaler` beside it chooses that
/// factor. A canvas further down only matters when it overrides the sorting order: its subtree
/// then gets a list of its own, drawn with the root's mode and camera.
///
/// The list is made again only when something in it changed: a graphic, a rectangle, a group's
/// alpha or the camera. Building it needs no graphics context, and nothing allocates while the
/// canvas is at rest. Main thread only.
class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    RenderMode Mode() const { return m_mode; }
    void SetMode(RenderMode mode);
    /// The camera of `ScreenCamera` and `World`; the one that hit tests see through.
    const Ref<Camera>& GetCamera() const { return m_camera; }
    void SetCamera(Ref<Camera> camera);
    /// World units in front of the camera, in `ScreenCamera` mode.
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance);

    /// Higher orders are drawn later, so on top, and are hit first.
    int SortingOrder() const;
    void SetSortingOrder(int order);
    /// Whether a nested canvas draws with its own order rather than inside its parent's list.
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool override);

    /// Whether it draws a list of its own: a root canvas, or a nested one that overrides sorting.
    bool IsRootOrOverriding() const;
    /// The canvas whose list and mode this one uses: itself if it has its own list.
    Canvas& ListOwner();
    /// The root canvas above or at this one, which holds the mode and camera.
    Canvas& RootCanvas();

    /// Screen pixels a canvas unit, from the scaler beside it; 1 with none.
    float ScaleFactor();
    /// Whether it is drawn as an overlay: in that mode, or in camera mode without a camera.
    bool IsOverlay();
    /// The camera through which its points reach the screen; null for an overlay.
    Camera* ViewCamera();

    /// The screen point of a world point on the canvas, in pixels from the lower left.
    Vec2 ToScreen(Vec3 world);

    /// Places the node, if it is a root, and makes the list again if anything in it changed.
    /// The engine calls it each frame; hit tests call it first too.
    void Refresh();
    /// Forces the next `Refresh` to make the list again.
    void SetDirty() { m_dirty = true; }

    /// The graphics in the order in which they were drawn; their `Depth()` is their index here.
    std::span<const Ref<Graphic>> DrawnGraphics() const { return m_graphics; }
    const CanvasDrawList& DrawList() const { return *m_list; }

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    friend class CanvasPainter;

    void Place();
    std::uint64_t Signature();
    void Rebuild();

    RenderMode m_mode = RenderMode::ScreenOverlay;
    Ref<Camera> m_camera;
    float m_planeDistance = 100;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;

    std::unique_ptr<CanvasDrawList> m_list;
    std::vector<Ref<Graphic>> m_graphics;
    std::optional<std::uint64_t> m_builtSignature;
    bool m_dirty = true;
};

}  // namespace plume
