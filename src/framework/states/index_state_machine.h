#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace plume {

/// A state of an `FsmManager`.
class FsmBase {
public:
    virtual ~FsmBase() = default;

    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    virtual void Update() = 0;
};

/// A small machine that switches among a fixed number of states by their index, for a single
/// character or widget. It owns its states.
class FsmManager {
public:
    explicit FsmManager(std::uint8_t stateCount);

    /// Fills the next free place; once all are filled, a state is ignored.
    void AddState(std::unique_ptr<FsmBase> state);
    /// Leaves the current state, if there is one, and enters the state at the index, taken
    /// modulo the number of places. Changing to the current state leaves and enters it again.
    void ChangeState(std::int8_t stateNuber);
    /// Updates the current state.
    void Update();

    /// -1 while there is no current state.
    int CurrentIndex() const { return curIndex; }

private:
    std::vector<std::unique_ptr<FsmBase>> allState;
    std::int8_t stateIndex = -1;
    std::int8_t curIndex = -1;
};

}  // namespace plume
