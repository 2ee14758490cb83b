#pragma once

#include <array>
#include <optional>

#include "engine/canvas/event_handlers.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Node;

/// Turns touches on the board into item actions: a press outlines the item under the finger,
/// holding it enlarges it, dragging moves the highlight from item to item, and a release over an
/// item sends it to the slot row. It sits on a full-screen input surface over the board, under
/// the in-level screen's buttons. A pick tries the touch point and four points 40 pixels around
/// it, and takes the first that shows a settled item.
class TouchEvent final : public Component,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public BeginDragHandler,
                         public DragHandler {
public:
    /// Screen pixels from the touch to each of the four further pick points.
    static constexpr float kPickOffset = 40;
    /// Units of a pick ray.
    static constexpr float kRayLength = 200;
    static constexpr float kLongPressSeconds = 0.2F;
    static constexpr float kTapScale = 1.1F;
    static constexpr float kTapSeconds = 0.02F;
    /// Seconds after the last release at which the end-game press flag clears.
    static constexpr float kEliminatingSeconds = 2;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    void InvokLangTouch();
    void LangTouchUp();
    void EliminatingFalse();

    /// The item that the five-point pick finds at a screen point; empty for none.
    Ref<Node> Pick(Vec2 screenPoint);
    /// A screen point at which a tap takes the item, if a finger can reach it at all: its middle
    /// or a point around it that nothing else covers. For scripted players and tests.
    std::optional<Vec2> ReachPoint(const Ref<Node>& item);

    Ref<Node> nowTuchGo;
    bool isLangTuoch = false;
    std::array<Vec2, 5> RayVector{};
};

}  // namespace plume
