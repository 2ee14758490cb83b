/*
 * Passes pointer events on to delegates. The held flag changes before they are called, so a
 * listener already reads the new state.
 */
#include "ui/controls/repeat_button.h"

namespace plume {

void CUIRepeatButton::OnPointerDown(PointerEventData& /*event*/) {
    b_isDown = true;
    onButtonDown();
    onButtonBegin();
}

void CUIRepeatButton::OnPointerUp(PointerEventData& /*event*/) {
    b_isDown = false;
    onButtonUp();
    onButtonEnd();
}

// No press is needed, so a pointer merely passing over reports onButtonEnd without onButtonBegin.
void CUIRepeatButton::OnPointerExit(PointerEventData& /*event*/) {
    b_isDown = false;
    onButtonExit();
    onButtonEnd();
}

void CUIRepeatButton::OnPointerClick(PointerEventData& /*event*/) {
    onButtonClick();
}

void CUIRepeatButton::Tick() {
    onButtonUpdate(b_isDown);
}

}  // namespace plume
