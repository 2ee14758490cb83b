/*
 * Passes one drag to two scroll views and enables the one that suits the movement. The direction
 * is chosen again on each drag event, so a drag can change views midway; both therefore get the
 * begin and end events.
 */
#include "ui/lists/double_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/scene/fields.h"

namespace plume {

void UIDoubleScrollRect::Describe(Fields& fields) {
    fields.Add("hScroll", hScroll);
    fields.Add("vScroll", vScroll);
}

void UIDoubleScrollRect::OnBeginDrag(PointerEventData& event) {
    if (ScrollRect* view = hScroll.Get()) view->OnBeginDrag(event);
    if (ScrollRect* view = vScroll.Get()) view->OnBeginDrag(event);
}

void UIDoubleScrollRect::OnDrag(PointerEventData& event) {
    const float length = glm::length(event.delta);
    // The angle is measured from straight up: (4, 3) gives acos(0.6), about 53 degrees, and is
    // sideways, while no movement counts as vertical. The clamp keeps a rounding error from making
    // acos return NaN.
    const float angle =
        length == 0 ? 0 : glm::degrees(std::acos(std::clamp(event.delta.y / length, -1.0F, 1.0F)));
    const bool sideways = angle > 45 && angle < 135;
    if (ScrollRect* view = hScroll.Get()) view->SetEnabled(sideways);
    if (ScrollRect* view = vScroll.Get()) view->SetEnabled(!sideways);
    if (ScrollRect* view = hScroll.Get()) view->OnDrag(event);
    if (ScrollRect* view = vScroll.Get()) view->OnDrag(event);
}

void UIDoubleScrollRect::OnEndDrag(PointerEventData& event) {
    if (ScrollRect* view = hScroll.Get()) view->OnEndDrag(event);
    if (ScrollRect* view = vScroll.Get()) view->OnEndDrag(event);
    // Undoes the last choice, so the next drag starts with both views enabled.
    if (ScrollRect* view = hScroll.Get()) view->SetEnabled(true);
    if (ScrollRect* view = vScroll.Get()) view->SetEnabled(true);
}

}  // namespace plume
