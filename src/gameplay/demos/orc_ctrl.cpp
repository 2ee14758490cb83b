/*
 * Runs a character's states, each setting an animator integer on entry; the attack counts its own
 * time and then asks through a callback for idle.
 */
#include "gameplay/demos/orc_ctrl.h"

#include "engine/canvas/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace plume {

void OrcState::OnEnter() {
    if (animator) animator->SetInteger(kParameter, m_pose);
}

void OrcAttack::OnEnter() {
    // Reset on entry, since the same state object is used again and may have been left midway.
    TimeCount = 0;
    OrcState::OnEnter();
}

void OrcAttack::Update() {
    TimeCount += Time::DeltaTime();
    if (TimeCount <= kDuration) return;
    TimeCount = 0;
    if (CallBacke) CallBacke(OrcCtrl::Idle);
}

void OrcCtrl::Started() {
    fsmManager = std::make_unique<FsmManager>(kStateCount);
    const Ref<Animator> animator = GetNode().GetComponent<Animator>();
    // The states carry no index of their own, so they are added in the order of `StateIndex`; pose
    // numbers differ from it, as Run is index 2 but pose 4.
    fsmManager->AddState(std::make_unique<OrcIdle>(animator));
    fsmManager->AddState(std::make_unique<OrcJum>(animator));
    fsmManager->AddState(std::make_unique<OrcRun>(animator));
    fsmManager->AddState(std::make_unique<OrcWalk>(animator));
    fsmManager->AddState(std::make_unique<OrcAttack>(
        animator,
        Delegate<void(std::int8_t)>(this, [this](std::int8_t index) { ChangeState(index); })));
}

void OrcCtrl::Tick() {
    if (!fsmManager) return;
    if (Input::Instance().WasKeyPressed(Key::A)) ChangeState(Run);
    fsmManager->Update();
}

void OrcCtrl::ChangeState(int stateIndex) {
    if (fsmManager) fsmManager->ChangeState(static_cast<std::int8_t>(stateIndex));
}

}  // namespace plume
