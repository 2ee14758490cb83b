/*
 * Keeps one flag and mirrors it in two lists of nodes, with clicks and code both going through
 * Set.
 */
#include "ui/controls/ui_toggle.h"

#include "engine/canvas/pointer_event.h"
#include "engine/scene/fields.h"
#include "framework/utilities/scene_utility.h"

namespace plume {

void CUIToggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("onGroups", onGroups);
    fields.Add("offGroups", offGroups);
    fields.Add("m_IsOn", m_IsOn);
}

void CUIToggle::Set(bool value, bool sendCallback) {
    // Setting the present value neither touches the groups nor tells listeners.
    if (value == m_IsOn) return;
    m_IsOn = value;
    // The groups switch first, so listeners find them already matching the new state.
    SetGroups();
    if (sendCallback) onValueChanged(m_IsOn);
}

void CUIToggle::SetGroups() {
    for (const Ref<Node>& group : onGroups) Utility::SetActiveEx(group, m_IsOn);
    for (const Ref<Node>& group : offGroups) Utility::SetActiveEx(group, !m_IsOn);
}

// A state filled in through Describe bypasses Set, so the groups are matched to it here, without a
// callback.
void CUIToggle::Started() {
    SetGroups();
}

void CUIToggle::OnPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    Set(!m_IsOn, true);
}

}  // namespace plume
