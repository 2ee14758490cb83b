#pragma once

#include <string>
#include <string_view>

namespace plume {

/// A state of a `StateMachine`, told when it is entered and left, and when another state is
/// pushed over it or taken off it again.
class IState {
public:
    virtual ~IState() = default;

    virtual std::string_view name() const = 0;
    virtual void OnStateEnter() = 0;
    virtual void OnStateLeave() = 0;
    /// Another state was pushed on top of this one.
    virtual void OnStateOverride() = 0;
    /// The state above this one was popped.
    virtual void OnStateResume() = 0;
};

/// The base of the game's top-level states, which go by their declared class name:
///
///     class CLoadingState final : public GameStateBase {
///     public:
///         static constexpr std::string_view kTypeName = "CLoadingState";
///         CLoadingState() : GameStateBase(kTypeName) {}
class GameStateBase : public IState {
public:
    explicit GameStateBase(std::string_view name) : _name(name) {}

    std::string_view name() const override { return _name; }
    void OnStateEnter() override {}
    void OnStateLeave() override {}
    void OnStateOverride() override {}
    void OnStateResume() override {}

    bool isLoading = false;

private:
    std::string _name;
};

}  // namespace plume
