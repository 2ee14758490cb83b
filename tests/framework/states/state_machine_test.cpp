/*
 * Checks three ways of switching states: a stack of states, the game's state manager that finds
 * them by name, and a machine that picks them by index. The test states write each callback to
 * g_calls, so the tests can compare the exact order of enter, leave, override and resume. That
 * trace is global, and each test clears it before the calls it wants to compare.
 */
#include "framework/states/state_machine.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/log_capture.h"
#include "framework/states/game_state_manager.h"
#include "framework/states/index_state_machine.h"

namespace plume {
namespace {

std::vector<std::string> g_calls;

class Noted : public GameStateBase {
public:
    using GameStateBase::GameStateBase;
    void OnStateEnter() override { Note("enter"); }
    void OnStateLeave() override { Note("leave"); }
    void OnStateOverride() override { Note("override"); }
    void OnStateResume() override { Note("resume"); }

private:
    void Note(const char* what) { g_calls.push_back(std::string(name()) + ":" + what); }
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() { g_calls.clear(); }

    // The machine is given plain pointers to these. Declared before it, they are destroyed after
    // it.
    Noted a{"A"}, b{"B"}, c{"C"};
    StateMachine machine;
};

TEST_F(StateMachineTest, PushingAndPoppingOverrideAndResumeTheStateBelow) {
    // Popping an empty stack answers null and calls no state, as the trace below shows.
    EXPECT_EQ(machine.PopState(), nullptr);
    machine.Push(&a);
    machine.Push(&b);
    EXPECT_EQ(machine.PopState(), &b);
    // The covered state hears of the override before the new one enters, and resumes only after
    // the upper one has left.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A:enter", "A:override", "B:enter", "B:leave",
                                                 "A:resume"}));
}

TEST_F(StateMachineTest, ChangingReplacesOnlyTheTop) {
    machine.Push(&a);
    machine.Push(&b);
    g_calls.clear();
    EXPECT_EQ(machine.ChangeState(&c), &b);
    // A, below the top, hears nothing, because a change replaces the top without uncovering it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B:leave", "C:enter"}));
    EXPECT_EQ(machine.Count(), 2);
    EXPECT_EQ(machine.tarState(), &c);
}

TEST_F(StateMachineTest, ANameKeepsItsFirstStateAndAnUnknownOneIsLogged) {
    const LogCapture log;
    machine.RegisterState("A", &a);
    machine.RegisterState("A", &b);
    EXPECT_EQ(machine.GetState("A"), &a);
    EXPECT_EQ(machine.GetStateName(&a), "A");
    // The second registration under the name was ignored, so b has no name here. The log check
    // below shows that this happens without a message.
    EXPECT_EQ(machine.GetStateName(&b), std::nullopt);
    EXPECT_EQ(machine.ChangeState("Missing"), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"未注册State:Missing"});
    // An unknown name leaves the stack as it was.
    EXPECT_EQ(machine.Count(), 0);
}

class CFirstState final : public Noted {
public:
    // GotoState finds the state by this name, and the constructor passes it on, so the registered
    // and the reported name agree.
    static constexpr std::string_view kTypeName = "CFirstState";
    CFirstState() : Noted(kTypeName) {}
};

TEST(CGameStateMgr, RegistersTheDeclaredStatesAndGoesToThemByName) {
    static constexpr std::array kStates{GameStateClassOf<CFirstState>()};
    CGameStateMgr::DeclareStates(kStates);
    CGameStateMgr::CreateInstance();
    CGameStateMgr& states = *CGameStateMgr::Instance();
    // The text is compared letter by letter, so its spelling must match the manager's.
    EXPECT_EQ(states.currentStateName(), "unkown state");
    states.GotoState<CFirstState>();
    EXPECT_EQ(states.currentStateName(), "CFirstState");
    EXPECT_EQ(states.preState(), nullptr);
    g_calls.clear();
    CGameStateMgr::DestroyInstance();
    // Destroying the manager does not call OnStateLeave on the state that is still current.
    EXPECT_TRUE(g_calls.empty());
}

class Counted : public FsmBase {
public:
    explicit Counted(int id) : m_id(id) {}
    void OnEnter() override { g_calls.push_back("enter " + std::to_string(m_id)); }
    void OnLeave() override { g_calls.push_back("leave " + std::to_string(m_id)); }
    void Update() override {}

private:
    int m_id;
};

TEST(FsmManager, TakesAsManyStatesAsPlacesAndChangesByIndexModuloTheirNumber) {
    g_calls.clear();
    FsmManager machine(5);
    // Six states are offered for five places, and the sixth is not kept.
    for (int i = 0; i < 6; ++i) machine.AddState(std::make_unique<Counted>(i));
    // 7 modulo 5 picks state 2; with six states held it would have been state 1. Nothing is left
    // first, since no state was current.
    machine.ChangeState(7);
    // Changing to the current state is not skipped: it leaves and enters again.
    machine.ChangeState(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"enter 2", "leave 2", "enter 2"}));
    machine.ChangeState(4);
    EXPECT_EQ(machine.CurrentIndex(), 4);
}

}  // namespace
}  // namespace plume
