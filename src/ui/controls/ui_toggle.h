#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/selectable.h"
#include "engine/core/signal.h"

namespace plume {

/// An on and off control that shows `onGroups` while it is on and `offGroups` while it is off.
/// A left click or a tap flips it while it is interactable.
class CUIToggle : public Selectable, public PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "CUIToggle";
    using ToggleEvent = Signal<bool>;

    std::vector<Ref<Node>> onGroups;
    std::vector<Ref<Node>> offGroups;
    /// Told the new state.
    ToggleEvent onValueChanged;

    bool isOn() const { return m_IsOn; }
    void isOn(bool value) { Set(value, true); }
    void Set(bool value) { Set(value, true); }
    /// Changes the state and the groups; with `sendCallback`, tells `onValueChanged`.
    void Set(bool value, bool sendCallback);
    void SetGroups();

    void OnPointerClick(PointerEventData& event) override;
    void Describe(Fields& fields) override;

protected:
    void Started() override;

private:
    bool m_IsOn = false;
};

}  // namespace plume
