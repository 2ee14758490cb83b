#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/signal.h"

namespace plume {

class Node;

/// Which way a scrollbar's value grows.
enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A bar with a handle that shows and sets where a view is: the handle covers `Size()` of the
/// bar and stands at `Value()` along it. Dragging the handle or pressing the bar beside it moves
/// the value.
class Scrollbar final : public Selectable,
                        public BeginDragHandler,
                        public DragHandler,
                        public InitializePotentialDragHandler {
public:
    /// The handle, a child of the bar's sliding area (by default the bar itself).
    Ref<Node> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;

    /// Called with the new value whenever it changes, unless set without notice.
    Signal<float> onValueChanged;

    /// From 0 to 1.
    float Value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void Set(float value, bool notify);
    /// The part of the bar that the handle covers, from 0 to 1.
    float Size() const { return m_size; }
    void SetSize(float size);
    /// With 2 or more, the value snaps to that many evenly spaced steps; 0 is smooth.
    int NumberOfSteps() const { return m_steps; }
    void SetNumberOfSteps(int steps);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;

private:
    int AxisIndex() const;
    bool Reversed() const;
    void PlaceHandle();
    void MoveTo(const PointerEventData& event);

    float m_value = 0;
    float m_size = 0.2F;
    int m_steps = 0;
    /// Where in the handle the pointer took it, as a fraction of the handle.
    float m_grab = 0.5F;
};

}  // namespace plume
