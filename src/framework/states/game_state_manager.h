#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/states/state_machine.h"

namespace plume {

/// A class of game state that the state manager makes and registers when it is created.
struct GameStateClass {
    std::string_view name;
    std::unique_ptr<IState> (*create)();
};

template <class State>
constexpr GameStateClass GameStateClassOf() {
    return {State::kTypeName,
            []() -> std::unique_ptr<IState> { return std::make_unique<State>(); }};
}

/// The game's top-level states. When it is created it makes one of each declared state class
/// and registers it under the state's name; the shell then goes to the loading state. Main
/// thread only.
class CGameStateMgr final : public CSingleton<CGameStateMgr> {
public:
    static constexpr std::string_view kTypeName = "CGameStateMgr";

    /// The state classes, which live on the floors above, in the order of registration. The
    /// program declares them before the manager is created.
    static void DeclareStates(std::span<const GameStateClass> classes);

    /// Registers the declared states.
    void Initialize();
    /// Leaves every state and drops the machine. Destroying the manager does not call it, so the
    /// current state is not left at quit.
    void Uninitialize();

    /// Remembers the current state as `preState` and changes to the named one.
    void GotoState(std::string_view name);
    template <class State>
    void GotoState() {
        GotoState(State::kTypeName);
    }

    /// "unkown state" while there is none.
    std::string currentStateName() const;
    IState* GetCurrentState() const { return gameState ? gameState->TopState() : nullptr; }
    IState* preState() const { return _preState; }

    std::unique_ptr<StateMachine> gameState = std::make_unique<StateMachine>();

private:
    void Init() override;

    static std::vector<GameStateClass>& DeclaredStates();

    std::vector<std::unique_ptr<IState>> m_states;
    IState* _preState = nullptr;
};

}  // namespace plume
