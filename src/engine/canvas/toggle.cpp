/*
 * Keeps a toggle's state, its check graphic and its group in agreement. Clicks and SetIsOn go
 * through Set, which asks the group's rule first, then stores the state, shows it, tells the group
 * and last calls the listeners. A toggle is on its group's list just while it is active: Enabled
 * and SetGroup add it, Disabled and SetGroup take it off.
 */
#include "engine/canvas/toggle.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/toggle_group.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void Toggle::Set(bool on, bool notify) {
    // Also ends the round trip through the group, whose NotifyToggleOn calls Set on the others.
    if (on == m_isOn) return;
    // The one that is on in a group that must keep one stays on.
    ToggleGroup* group = m_group.Get();
    if (!on && group && IsActive() && !group->allowSwitchOff) {
        bool another = false;
        for (const Ref<Toggle>& toggle : group->Toggles()) {
            another = another || (toggle.Get() != this && toggle && toggle->IsOn());
        }
        if (!another) return;
    }
    // Stored before the group hears of it. When B is turned on while A is on, A's listeners get
    // false before B's get true, and they get it even if B was set without notice.
    m_isOn = on;
    ShowCheck();
    if (on && group && IsActive()) group->NotifyToggleOn(*this);
    if (notify) onValueChanged(m_isOn);
}

void Toggle::SetCheckGraphic(Ref<Graphic> graphic) {
    m_graphic = std::move(graphic);
    ShowCheck();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (ToggleGroup* old = m_group.Get()) old->Remove(*this);
    m_group = std::move(group);
    // An inactive toggle just remembers the group and joins it in Enabled.
    if (ToggleGroup* now = m_group.Get(); now && IsActive()) {
        now->Add(*this);
        if (m_isOn) now->NotifyToggleOn(*this);
    }
}

void Toggle::ShowCheck() {
    if (Graphic* graphic = m_graphic.Get()) {
        // Changes the tint's alpha and keeps its colour, so the graphic itself stays enabled.
        graphic->SetTint(graphic->Tint().WithAlpha(m_isOn ? 1.0F : 0.0F));
    }
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    Set(!m_isOn, true);
}

void Toggle::Created() {
    Selectable::Created();
    ShowCheck();
}

void Toggle::Enabled() {
    Selectable::Enabled();
    if (ToggleGroup* group = m_group.Get()) {
        group->Add(*this);
        // Of two toggles that are both on, the one enabled later stays on and turns the earlier
        // off.
        if (m_isOn) group->NotifyToggleOn(*this);
    }
    ShowCheck();
}

void Toggle::Disabled() {
    Selectable::Disabled();
    // The state is kept, but while disabled this toggle no longer counts as the one its group must
    // keep.
    if (ToggleGroup* group = m_group.Get()) group->Remove(*this);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("isOn", m_isOn);
    fields.Add("graphic", m_graphic);
    fields.Add("group", m_group);
}

}  // namespace plume
