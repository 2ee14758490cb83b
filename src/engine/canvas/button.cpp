/*
 * Passes a left click on to onClick while the button is active and interactable.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/pointer_event.h"

namespace plume {

void Button::OnPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    onClick();
}

}  // namespace plume
