#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/states/index_state_machine.h"

namespace plume {

class Animator;

/// A state of the character that only tells its animator which pose to play: entering it sets
/// the animator's "StateIndex" to the state's pose number.
class OrcState : public FsmBase {
public:
    static constexpr std::string_view kParameter = "StateIndex";

    OrcState(Ref<Animator> animator, int poseIndex) : animator(animator), m_pose(poseIndex) {}

    void OnEnter() override;
    void OnLeave() override {}
    void Update() override {}

protected:
    Ref<Animator> animator;

private:
    int m_pose;
};

class OrcIdle final : public OrcState {
public:
    explicit OrcIdle(Ref<Animator> animator) : OrcState(animator, 1) {}
};

class OrcJum final : public OrcState {
public:
    explicit OrcJum(Ref<Animator> animator) : OrcState(animator, 2) {}
};

class OrcRun final : public OrcState {
public:
    explicit OrcRun(Ref<Animator> animator) : OrcState(animator, 4) {}
};

class OrcWalk final : public OrcState {
public:
    explicit OrcWalk(Ref<Animator> animator) : OrcState(animator, 3) {}
};

/// The attack, which lasts a little over a second and then hands the character on through its
/// callback, with the index of the idle state.
class OrcAttack final : public OrcState {
public:
    /// Seconds of game time that an attack lasts.
    static constexpr float kDuration = 1.0F;

    OrcAttack(Ref<Animator> animator, Delegate<void(std::int8_t)> callBacke)
        : OrcState(animator, 5), CallBacke(std::move(callBacke)) {}

    void OnEnter() override;
    void Update() override;

    /// Seconds since the attack began.
    float TimeCount = 0;
    Delegate<void(std::int8_t)> CallBacke;
};

/// A character driven by a five-state machine over its animator: idle, jump, run, walk and
/// attack, by index 0 to 4. The A key sets it running; other states are entered through
/// `ChangeState`. Until the first change it stays in its animator's own default.
class OrcCtrl final : public Component {
public:
    static constexpr std::string_view kTypeName = "OrcCtrl";
    enum StateIndex : std::int8_t { Idle = 0, Jump = 1, Run = 2, Walk = 3, Attack = 4 };
    static constexpr std::uint8_t kStateCount = 5;

    void ChangeState(int stateIndex);

    /// Empty until the component has started.
    FsmManager* Machine() const { return fsmManager.get(); }

protected:
    void Started() override;
    void Tick() override;

private:
    std::unique_ptr<FsmManager> fsmManager;
};

}  // namespace plume
