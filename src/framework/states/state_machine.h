#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/states/state.h"

namespace plume {

/// States registered by name on a stack whose top is the current state. The machine holds the
/// states but does not own them: their owner keeps them alive while they are registered.
/// Main thread only.
class StateMachine {
public:
    int Count() const { return static_cast<int>(_stateStack.size()); }

    /// A name that is taken already keeps its state; a null state is not registered.
    void RegisterState(std::string_view name, IState* state);
    /// The state that was registered under the name, or null.
    IState* UnregisterState(std::string_view name);
    IState* GetState(std::string_view name) const;
    /// The name under which this very state is registered; none if it is not.
    std::optional<std::string> GetStateName(const IState* state) const;

    /// Tells the current state that it is overridden, then enters the new one.
    void Push(IState* state);
    void Push(std::string_view name);
    /// Leaves the current state and resumes the one below; answers the one that was left.
    IState* PopState();
    /// Leaves the current state and enters the new one; the states below are told nothing.
    /// Answers the state that was left.
    IState* ChangeState(IState* state);
    /// An unregistered name is logged and changes nothing.
    IState* ChangeState(std::string_view name);

    IState* TopState() const { return _stateStack.empty() ? nullptr : _stateStack.back(); }
    std::optional<std::string> TopStateName() const { return GetStateName(TopState()); }
    /// The state last passed to `ChangeState`.
    IState* tarState() const { return m_targetState; }

    /// Leaves every state, the top one first.
    void Clear();

private:
    std::map<std::string, IState*, std::less<>> _registedState;
    std::vector<IState*> _stateStack;
    IState* m_targetState = nullptr;
};

}  // namespace plume
