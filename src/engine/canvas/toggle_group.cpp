/*
 * Holds the active toggles of a group and turns the others off when one goes on. The toggles enter
 * and leave by themselves; the group changes them through Toggle::Set, whose refusal to turn off
 * the last one it lifts for the moment by raising allowSwitchOff.
 */
#include "engine/canvas/toggle_group.h"

#include <algorithm>

#include "engine/canvas/toggle.h"
#include "engine/scene/fields.h"

namespace plume {

void ToggleGroup::Add(Toggle& toggle) {
    if (std::find(m_toggles.begin(), m_toggles.end(), Ref<Toggle>(toggle)) == m_toggles.end()) {
        m_toggles.emplace_back(toggle);
    }
}

void ToggleGroup::Remove(Toggle& toggle) {
    // Clears out references whose toggle is gone along the way.
    std::erase_if(m_toggles,
                  [&](const Ref<Toggle>& held) { return !held || held.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // A copy, since listeners called by Set may enable or disable toggles and so change m_toggles
    // during the loop.
    const std::vector<Ref<Toggle>> toggles = m_toggles;
    for (const Ref<Toggle>& other : toggles) {
        if (other && other.Get() != &toggle && other->IsOn()) {
            const bool allowed = allowSwitchOff;
            allowSwitchOff = true;
            other->Set(false, true);
            allowSwitchOff = allowed;
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return static_cast<bool>(FirstActiveToggle());
}

Ref<Toggle> ToggleGroup::FirstActiveToggle() const {
    // In the order of joining, which need not be the order in the scene.
    for (const Ref<Toggle>& toggle : m_toggles) {
        if (toggle && toggle->IsOn()) return toggle;
    }
    return {};
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // With the flag false, the last toggle that is on would refuse to turn off.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> toggles = m_toggles;
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle) toggle->Set(false, notify);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::Describe(Fields& fields) {
    fields.Add("allowSwitchOff", allowSwitchOff);
}

}  // namespace plume
