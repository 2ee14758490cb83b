/*
 * Turns pointer presses and drags into a value from 0 to 1 and shows that value by anchoring the
 * handle within its parent. A press or the start of a drag first fixes `m_grab`, then `MoveTo`
 * converts the pointer's place to a value and `Set` stores it, places the handle and notifies.
 * `PlaceHandle` and `MoveTo` are inverses of each other, so a change to the mapping in one needs
 * the same change in the other.
 */
#include "engine/canvas/scrollbar.h"

#include <cmath>

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/screen_rect.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

int Scrollbar::AxisIndex() const {
    return direction == ScrollbarDirection::LeftToRight ||
                   direction == ScrollbarDirection::RightToLeft
               ? 0
               : 1;
}

bool Scrollbar::Reversed() const {
    return direction == ScrollbarDirection::RightToLeft ||
           direction == ScrollbarDirection::TopToBottom;
}

// Clamps before snapping: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. An unchanged result
// returns early, so a drag within one step notifies nobody.
void Scrollbar::Set(float value, bool notify) {
    value = Clamp01(value);
    if (m_steps > 1) {
        const float step = static_cast<float>(m_steps - 1);
        value = std::round(value * step) / step;
    }
    if (value == m_value) return;
    m_value = value;
    PlaceHandle();
    if (notify) onValueChanged(m_value);
}

void Scrollbar::SetSize(float size) {
    size = Clamp01(size);
    if (size == m_size) return;
    m_size = size;
    PlaceHandle();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    m_steps = steps;
    Set(m_value, false);
}

void Scrollbar::PlaceHandle() {
    Node* handle = handleRect.Get();
    if (!handle) return;
    const int axis = AxisIndex();
    float low = m_value * (1 - m_size);
    if (Reversed()) low = 1 - low - m_size;
    Vec2 min{0};
    Vec2 max{1};
    min[axis] = low;
    max[axis] = low + m_size;
    if (min != handle->AnchorMin() || max != handle->AnchorMax()) handle->SetAnchors(min, max);
}

void Scrollbar::MoveTo(const PointerEventData& event) {
    Node* handle = handleRect.Get();
    if (!handle) return;
    const Ref<Node> area = handle->Parent();
    if (!area) return;
    const std::optional<Vec2> local = ScreenRect::ToLocal(*area, event.position);
    if (!local) return;
    const int axis = AxisIndex();
    const Rect rect = area->LocalRect();
    if (rect.size[axis] <= 0) return;
    float along = ((*local)[axis] - rect.min[axis]) / rect.size[axis];
    if (Reversed()) along = 1 - along;
    const float room = 1 - m_size;
    // Takes off the part of the handle below the grab point, then scales by the free room: along
    // 0.7, grab 0.5 and size 0.2 give (0.7 - 0.1) / 0.8 = 0.75. A handle that fills the bar has no
    // room, which would divide by zero.
    Set(room > 0 ? (along - m_grab * m_size) / room : 0, true);
}

void Scrollbar::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (event.button != PointerButton::Left || !IsInteractable()) return;
    Node* handle = handleRect.Get();
    // A press on the handle itself moves nothing; beside it, the handle's middle goes to the
    // pointer as far as the ends allow.
    if (handle && !ScreenRect::Contains(*handle, event.position)) {
        m_grab = 0.5F;
        MoveTo(event);
    }
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& event) {
    event.useDragThreshold = false;
    Node* handle = handleRect.Get();
    m_grab = 0.5F;
    if (!handle) return;
    const std::optional<Vec2> local = ScreenRect::ToLocal(*handle, event.position);
    const Rect rect = handle->LocalRect();
    const int axis = AxisIndex();
    if (local && ScreenRect::Contains(*handle, event.position) && rect.size[axis] > 0) {
        // Remembering the grabbed spot keeps the handle from jumping to centre itself under the
        // pointer when the drag starts.
        m_grab = Clamp01(((*local)[axis] - rect.min[axis]) / rect.size[axis]);
        if (Reversed()) m_grab = 1 - m_grab;
    }
}

void Scrollbar::OnBeginDrag(PointerEventData& /*event*/) {}

void Scrollbar::OnDrag(PointerEventData& event) {
    if (event.button == PointerButton::Left && IsActive() && IsInteractable()) MoveTo(event);
}

void Scrollbar::Enabled() {
    Selectable::Enabled();
    // `direction` and `handleRect` are plain fields that place nothing when assigned, so the
    // handle is placed here from their present values.
    PlaceHandle();
}

void Scrollbar::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("handleRect", handleRect);
    fields.AddEnum("direction", direction,
                   {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    fields.Add("value", m_value);
    fields.Add("size", m_size);
    fields.Add("numberOfSteps", m_steps);
}

}  // namespace plume
