#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace plume {

class Camera;
class GraphicRaycaster;

/// One thing under a pointer, as a raycaster found it.
struct RaycastResult {
    Ref<Node> node;
    /// The raycaster that found it.
    Ref<GraphicRaycaster> module;
    /// From the event camera, in world units; 0 on an overlay.
    float distance = 0;
    /// How many results were in the list before it.
    float index = 0;
    /// The graphic's place in its canvas's drawing order.
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Whether the canvas is an overlay, which is drawn over every camera.
    bool overlay = true;
    /// The depth of the camera that draws the canvas; 0 for an overlay.
    float cameraDepth = 0;
    Vec3 worldPosition{0};
    Vec3 worldNormal{0};
    Vec2 screenPosition{0};
    int displayIndex = 0;

    bool IsValid() const { return static_cast<bool>(node); }
};

enum class PointerButton { Left, Right, Middle };

/// What the event system knows of one pointer, handed to every handler of its events. Handlers
/// may read everything and change what the comments say they may.
struct PointerEventData {
    /// `PointerInput::kMouse`, or a finger's number from 0.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    /// Screen pixels from the lower left.
    Vec2 position{0};
    /// How far it moved since the last event, in screen pixels.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Wheel notches, for scroll events; up and right are positive.
    Vec2 scrollDelta{0};

    /// The topmost thing under it now, and where it was pressed.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    /// The node under it that was sent the enter event.
    Ref<Node> pointerEnter;
    /// The node that took the press (a down or a click handler), and the one hit at the press.
    Ref<Node> pointerPress;
    Ref<Node> rawPointerPress;
    /// The node that takes the drag.
    Ref<Node> pointerDrag;

    /// Whether a release here would still be a click; a drag ends that.
    bool eligibleForClick = false;
    bool dragging = false;
    /// Whether dragging waits for the pointer to move the event system's threshold. A handler of
    /// the press may clear it to drag at once.
    bool useDragThreshold = true;
    /// Presses in quick succession, counted by the event system.
    int clickCount = 0;
    /// Game time of the last click, in seconds.
    double clickTime = 0;

    /// Whether the pointer is held down.
    bool IsPressed() const { return m_pressed; }
    bool IsPointerMoving() const { return delta != Vec2(0); }

    /// The camera of the canvas under the pointer, or null for an overlay.
    Camera* EnterEventCamera() const;
    Camera* PressEventCamera() const;

private:
    friend class EventSystem;
    bool m_pressed = false;
};

}  // namespace plume
