#pragma once

#include <array>
#include <optional>

#include "engine/canvas/event_handlers.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace plume {

class Node;
class Scrollbar;

/// What a scroll view does at the ends of its content.
enum class MovementType {
    /// The content moves freely.
    Unrestricted,
    /// It may be pulled past an end and springs back.
    Elastic,
    /// It stops at the ends.
    Clamped,
};

/// A view of content larger than itself, moved by dragging, flicking and the wheel. The content
/// is a child of the viewport (by default the view's own node) whose anchored position scrolls.
/// After a flick it glides on, slowing down by `decelerationRate` a second; with `Elastic` it
/// springs back from past the ends in about `elasticity` seconds.
///
/// The drag and scroll handlers are public so that views built on it, or that forward a gesture
/// to it, can call them; a disabled view ignores them.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Ref<Node> content;
    /// The visible area; the view's own node when empty.
    Ref<Node> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds in which the content springs back, roughly.
    float elasticity = 0.1F;
    bool inertia = true;
    /// The part of its speed that a gliding content keeps after a second.
    float decelerationRate = 0.135F;
    /// Canvas units that one notch of the wheel moves.
    float scrollSensitivity = 40;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    /// Called with the normalized position whenever the content moves.
    Signal<Vec2> onValueChanged;

    /// Canvas units a second.
    Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = Vec2(0); }

    /// Where the view is along the content: (0, 0) shows the lower left end, (1, 1) the upper
    /// right. An axis on which the content fits the view reads 0.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    /// Whether a drag is moving the content now.
    bool IsDragging() const { return m_dragging; }
    /// The viewport's node: `viewport`, or the view's own.
    Node& ViewNode() const;

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Disabled() override;
    /// Glides, springs back and keeps the scrollbars in step.
    void LateTick() override;

private:
    /// The content's and the view's rectangles in the view's space.
    struct Bounds {
        Rect content;
        Rect view;
    };
    Bounds CurrentBounds() const;
    /// How far the content lies past the view's ends if moved by `delta`; 0 where it does not.
    Vec2 Offset(const Bounds& bounds, Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalized(int axis, float value);
    void UpdateScrollbars();
    /// Listens to the scrollbars that are set now, and to no others.
    void SubscribeScrollbars();
    void ScrollbarMoved(int axis, float value);
    std::optional<Vec2> LocalPointer(const PointerEventData& event) const;

    Vec2 m_velocity{0};
    bool m_dragging = false;
    Vec2 m_pointerStart{0};
    Vec2 m_contentStart{0};
    Vec2 m_lastPosition{0};
    std::optional<Vec2> m_lastNormalized;
    bool m_updatingBars = false;
    std::array<Ref<Scrollbar>, 2> m_subscribed;
    std::array<Delegate<void(float)>, 2> m_barListeners;
};

}  // namespace plume
