/*
 * Keeps states in a fixed row of places, filled from the front, and forwards updates to the
 * current one. Nothing is current until the first `ChangeState`.
 */
#include "framework/states/index_state_machine.h"

#include "engine/core/failure.h"

namespace plume {

FsmManager::FsmManager(std::uint8_t stateCount) : allState(stateCount) {}

void FsmManager::AddState(std::unique_ptr<FsmBase> state) {
    if (stateIndex + 1 >= static_cast<int>(allState.size())) return;
    ++stateIndex;
    allState[static_cast<std::size_t>(stateIndex)] = std::move(state);
}

void FsmManager::ChangeState(std::int8_t stateNuber) {
    const int count = static_cast<int>(allState.size());
    Expect(count > 0, "a state machine without places has no state to change to");
    // A negative number counts back from the end.
    const int index = ((stateNuber % count) + count) % count;
    FsmBase* next = allState[static_cast<std::size_t>(index)].get();
    Expect(next != nullptr, "a state machine changes only to a state that was added");
    if (curIndex != -1) allState[static_cast<std::size_t>(curIndex)]->OnLeave();
    // Set between leaving and entering, so `OnEnter` already sees its own index.
    curIndex = static_cast<std::int8_t>(index);
    next->OnEnter();
}

void FsmManager::Update() {
    if (curIndex != -1) allState[static_cast<std::size_t>(curIndex)]->Update();
}

}  // namespace plume
