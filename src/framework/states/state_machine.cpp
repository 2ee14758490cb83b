/*
 * Keeps a name table and a stack of plain state pointers, and tells states about each move on the
 * stack. The name overloads look a state up and pass it to the pointer overloads, which also
 * accept states that were never registered. The stack is altered before a state hears that it was
 * left or entered, so a callback sees the new top.
 */
#include "framework/states/state_machine.h"

#include "framework/core/framework_log.h"

namespace plume {

void StateMachine::RegisterState(std::string_view name, IState* state) {
    if (!state) return;
    _registedState.try_emplace(std::string(name), state);
}

IState* StateMachine::UnregisterState(std::string_view name) {
    const auto found = _registedState.find(name);
    if (found == _registedState.end()) return nullptr;
    IState* state = found->second;
    // Only the name goes: a state that is on the stack stays there and must be kept alive.
    _registedState.erase(found);
    return state;
}

IState* StateMachine::GetState(std::string_view name) const {
    const auto found = _registedState.find(name);
    return found == _registedState.end() ? nullptr : found->second;
}

std::optional<std::string> StateMachine::GetStateName(const IState* state) const {
    if (!state) return std::nullopt;
    for (const auto& [name, registered] : _registedState) {
        // A state registered under several names answers with the first in sorted order.
        if (registered == state) return name;
    }
    return std::nullopt;
}

void StateMachine::Push(IState* state) {
    if (!state) return;
    if (IState* current = TopState()) current->OnStateOverride();
    _stateStack.push_back(state);
    state->OnStateEnter();
}

void StateMachine::Push(std::string_view name) {
    Push(GetState(name));
}

IState* StateMachine::PopState() {
    if (_stateStack.empty()) return nullptr;
    IState* left = _stateStack.back();
    _stateStack.pop_back();
    left->OnStateLeave();
    if (IState* resumed = TopState()) resumed->OnStateResume();
    return left;
}

IState* StateMachine::ChangeState(IState* state) {
    if (!state) return nullptr;
    // Set before `OnStateLeave`, so the state being left can ask where the change leads.
    m_targetState = state;
    IState* left = nullptr;
    if (!_stateStack.empty()) {
        left = _stateStack.back();
        _stateStack.pop_back();
        left->OnStateLeave();
    }
    // With A below B, changing to C leaves A below C. On an empty stack this simply enters C, and
    // the answer is null.
    _stateStack.push_back(state);
    state->OnStateEnter();
    return left;
}

IState* StateMachine::ChangeState(std::string_view name) {
    IState* state = GetState(name);
    if (!state) {
        LOG::Error("未注册State:" + std::string(name));
        return nullptr;
    }
    return ChangeState(state);
}

void StateMachine::Clear() {
    // States underneath are left without being resumed first. The stack is checked again each
    // round, so a state pushed during `OnStateLeave` is left too.
    while (!_stateStack.empty()) {
        IState* left = _stateStack.back();
        _stateStack.pop_back();
        left->OnStateLeave();
    }
}

}  // namespace plume
