#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/signal.h"

namespace plume {

class ToggleGroup;

/// A switch that a click turns on or off. Its `graphic`, a check mark, shows only while it is
/// on. In a group, turning one on turns the others off.
class Toggle final : public Selectable, public PointerClickHandler {
public:
    /// Called with the new state whenever it changes, unless set without notice.
    Signal<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    /// Changes the state; with `notify` false, `onValueChanged` is not called.
    void Set(bool on, bool notify);

    const Ref<Graphic>& CheckGraphic() const { return m_graphic; }
    void SetCheckGraphic(Ref<Graphic> graphic);
    const Ref<ToggleGroup>& Group() const { return m_group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& event) override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void ShowCheck();

    bool m_isOn = false;
    Ref<Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
};

}  // namespace plume
