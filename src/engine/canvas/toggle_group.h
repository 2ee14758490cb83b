#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Toggle;

/// Toggles of which at most one is on; unless `allowSwitchOff`, also at least one, so the one
/// that is on cannot be clicked off.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    /// Turns the others off, with notice.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    /// The first that is on; empty if none is.
    Ref<Toggle> FirstActiveToggle() const;
    /// Turns them all off; with `allowSwitchOff` false, that is undone by the next click.
    void SetAllTogglesOff(bool notify = true);

    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    const std::vector<Ref<Toggle>>& Toggles() const { return m_toggles; }

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace plume
