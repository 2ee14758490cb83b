#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/ui_config_legacy.h"
#include "ui/controls/ui_state.h"
#include "ui/forms/ui_component.h"

namespace plume {

/// The base of widgets that run a stack of states: a derived frame registers its states in
/// `OnInitState`, pushes and pops them by id, and finds its nodes by path through `uiConfig`.
/// The states belong to the frame; the top of the stack is the active one.
class UIFrame : public CUIComponent {
public:
    /// Finds nodes below the frame's own node; made on first use.
    UIConfigLegacy& uiConfig();
    Ref<Node> Get(const std::string& name, bool ignoreNull = false) {
        return uiConfig().Get(name, ignoreNull);
    }
    Ref<Node> operator[](const std::string& name) { return Get(name); }
    template <class T>
    Ref<T> Get(const std::string& name, bool ignoreNull = false) {
        return uiConfig().Get<T>(name, ignoreNull);
    }

    /// Refused for an id that is registered already.
    void RegisterState(std::uint32_t stateID, std::shared_ptr<UIState> state);
    void UnregisterState(std::uint32_t stateID);
    /// Pauses the top state and enters the state, or resumes it if it was entered already;
    /// none, logged, for an unregistered id.
    UIState* PushState(std::uint32_t stateID);
    /// Leaves the top state and resumes the one below; none when the stack is empty.
    std::shared_ptr<UIState> PopState();
    int GetStateCount() const { return static_cast<int>(m_stateStack.size()); }
    UIState* GetTopState() const {
        return m_stateStack.empty() ? nullptr : m_stateStack.back().get();
    }

protected:
    /// Registers the frame's states; called when the frame is created.
    virtual void OnInitState() {}
    /// Only `OnInitState`: the form registers the frame at its first set-up.
    void Created() override;
    void Destroyed() override;

private:
    std::optional<UIConfigLegacy> _uiConfig;
    std::map<std::uint32_t, std::shared_ptr<UIState>> m_registedState;
    /// A state unregistered while on the stack stays on it.
    std::vector<std::shared_ptr<UIState>> m_stateStack;
};

}  // namespace plume
