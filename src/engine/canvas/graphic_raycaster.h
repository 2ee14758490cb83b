#pragma once

#include <vector>

#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"

namespace plume {

class Canvas;
class Graphic;

/// Finds the graphics of its canvas under a pointer, for the event system. It sits beside a
/// canvas. A graphic is hit where it is a raycast target, active, not under a group that lets
/// rays through, inside the masks above it and inside its rectangle as drawn on the screen,
/// which stays true when the node is flattened to a z scale of 0.
///
/// Subclasses choose what can be hit, by overriding `Accepts`, or test in their own way by
/// overriding `Raycast`; `Hits` and `AppendResult` are the parts they build on.
class GraphicRaycaster : public Component {
public:
    /// Whether graphics turned away from the viewer are passed over.
    bool ignoreReversedGraphics = true;

    /// Appends what lies under the pointer, the topmost first.
    virtual void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results);

    /// The canvas beside it; null if there is none.
    Canvas* GetCanvas() const;
    /// The camera through which the canvas is seen; null for an overlay.
    Camera* EventCamera() const;
    /// The draw order of its canvas: sorting order, and camera depth.
    int SortingOrder() const;

    /// Whether the graphic counts for this raycaster at all. The base takes every graphic.
    virtual bool Accepts(const Graphic& graphic) const;
    /// Whether the graphic is hit at the screen point: everything but `Accepts`.
    bool Hits(const Graphic& graphic, Vec2 screen) const;
    /// Appends a record of the graphic, with its distance from the camera; false if it is
    /// passed over as turned away or behind the camera.
    bool AppendResult(const Graphic& graphic, std::vector<RaycastResult>& results) const;

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    std::vector<const Graphic*> m_hits;
};

}  // namespace plume
