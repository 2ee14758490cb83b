/*
 * Builds the declared states, keeps them alive and lets the state machine switch among them by
 * name. The machine holds plain pointers into `m_states`, and declarations must precede
 * `Initialize`, which reads the list once.
 */
#include "framework/states/game_state_manager.h"

namespace plume {

std::vector<GameStateClass>& CGameStateMgr::DeclaredStates() {
    static std::vector<GameStateClass> classes;
    return classes;
}

void CGameStateMgr::DeclareStates(std::span<const GameStateClass> classes) {
    DeclaredStates().assign(classes.begin(), classes.end());
}

void CGameStateMgr::Init() {
    Initialize();
}

void CGameStateMgr::Initialize() {
    for (const GameStateClass& stateClass : DeclaredStates()) {
        std::unique_ptr<IState> state = stateClass.create();
        // The pointer stays valid after the move below, because only the ownership changes hands.
        gameState->RegisterState(state->name(), state.get());
        m_states.push_back(std::move(state));
    }
}

void CGameStateMgr::Uninitialize() {
    if (gameState) gameState->Clear();
    gameState.reset();
}

void CGameStateMgr::GotoState(std::string_view name) {
    if (!gameState) return;
    // Taken before the change, so an unregistered name still makes the current state the previous
    // one.
    _preState = gameState->TopState();
    gameState->ChangeState(name);
}

std::string CGameStateMgr::currentStateName() const {
    const IState* current = GetCurrentState();
    return current ? std::string(current->name()) : "unkown state";
}

}  // namespace plume
