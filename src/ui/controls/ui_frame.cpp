/*
 * Runs a stack of states drawn from a registry by id. Pushing pauses the old top before the new
 * one enters or resumes; popping exits the top before the one below resumes. Registry and stack
 * share ownership, so a state outlives its removal from either one while the other holds it.
 */
#include "ui/controls/ui_frame.h"

#include <fmt/core.h>

#include "framework/core/framework_log.h"

namespace plume {

UIConfigLegacy& UIFrame::uiConfig() {
    if (!_uiConfig) _uiConfig.emplace(Ref<Node>(GetNode()), std::nullopt);
    return *_uiConfig;
}

void UIFrame::Created() {
    OnInitState();
}

void UIFrame::RegisterState(std::uint32_t stateID, std::shared_ptr<UIState> state) {
    if (!state) return;
    // For a taken id the earlier state stays, and the refused one gets no OnRegister.
    const auto [at, added] = m_registedState.try_emplace(stateID, std::move(state));
    if (added) at->second->OnRegister();
}

void UIFrame::UnregisterState(std::uint32_t stateID) {
    const auto found = m_registedState.find(stateID);
    if (found == m_registedState.end()) return;
    // The local pointer keeps the state alive through OnRemove, and erasing first means the id is
    // already free when that callback runs.
    const std::shared_ptr<UIState> state = std::move(found->second);
    m_registedState.erase(found);
    state->OnRemove();
}

UIState* UIFrame::PushState(std::uint32_t stateID) {
    const auto found = m_registedState.find(stateID);
    if (found == m_registedState.end()) {
        LOG::Error(fmt::format("未注册UIState:stateID = {}", stateID));
        return nullptr;
    }
    const std::shared_ptr<UIState>& state = found->second;
    if (UIState* top = GetTopState()) top->OnPause();
    m_stateStack.push_back(state);
    // A state may be on the stack more than once: pushing A, B, A leaves three entries, and the
    // second push of A calls OnResume, not OnEnter.
    if (state->IsEnter()) {
        state->OnResume();
    } else {
        state->IsEnter(true);
        state->OnEnter();
    }
    return state.get();
}

std::shared_ptr<UIState> UIFrame::PopState() {
    if (m_stateStack.empty()) return nullptr;
    std::shared_ptr<UIState> state = m_stateStack.back();
    m_stateStack.pop_back();
    // The state is off the stack and its flag cleared before OnExit, so the callback sees the
    // frame without this entry.
    state->IsEnter(false);
    state->OnExit();
    if (UIState* top = GetTopState()) top->OnResume();
    return state;
}

void UIFrame::Destroyed() {
    CUIComponent::Destroyed();
    // The stack goes before the registry, so OnExit precedes OnRemove. With A below B, the calls
    // are B's OnExit, A's OnResume, A's OnExit, then the removals.
    while (PopState()) {
    }
    for (auto& [id, state] : m_registedState) state->OnRemove();
    m_registedState.clear();
}

}  // namespace plume
