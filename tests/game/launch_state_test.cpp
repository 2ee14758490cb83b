/*
 * Runs the switch from the launch state to a small loading state through the real state manager
 * and checks what happens in which order. The loading state and a Java callback append to one
 * shared list of steps, which the test compares as a whole. The Java methods, the quality setting
 * and the state table are set up first, because the launch state does its work inside the
 * GotoState call.
 */
#include "app/launch_state.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/java/java_bridge.h"
#include "engine/java/java_value.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "framework/settings/quality_settings.h"
#include "framework/states/game_state_manager.h"
#include "platform/android/android_utils.h"
#include "resources/assets/asset_system.h"
#include "support/test_engine.h"

namespace plume {
namespace {

// Filled in call order and not cleared, so a second test in this program would start with the
// first one's entries.
std::vector<std::string> g_steps;

/// Stands for the loading state, which the launch state hands over to.
class CLoadingState final : public GameStateBase {
public:
    static constexpr std::string_view kTypeName = "CLoadingState";
    CLoadingState() : GameStateBase(kTypeName) {}
    void OnStateEnter() override { g_steps.push_back("enter loading"); }
};

TEST(CLaunchState, EnteredByNameHandsOverToLoadingThenClosesTheSplash) {
    TestEngine engine;
    Node::Create("ABSystem")->AddComponent<AB::ABSystem>();
    JavaBridge::Instance().Register(
        std::string(Framework::AndroidUtils::kJavaClass), "CloseSplash", [] {
            // Reading the current state at the moment of the call shows that the splash closes
            // after the switch; with no state current, the step would end in "none".
            const IState* current = CGameStateMgr::Instance()->GetCurrentState();
            g_steps.push_back("close splash in " + std::string(current ? current->name() : "none"));
        });
    // The listeners that the utility library takes when it is first used.
    for (const char* method :
         {"AddRequestPermissionsResult", "AddKeyDownNotify", "OnApplicationPause"}) {
        JavaBridge::Instance().Register(std::string(Framework::AndroidUtils::kJavaClass), method,
                                        [](std::span<const JavaValue>) { return JavaValue(); });
    }
    GameSettings::RenderQuality = enGameRenderQuality::eMedium;

    static constexpr std::array kStates{GameStateClassOf<CLoadingState>(),
                                        GameStateClassOf<CLaunchState>()};
    CGameStateMgr::DeclareStates(kStates);
    CGameStateMgr::CreateInstance();
    // No frame is run between this call and the checks, so the hand-over must be complete when it
    // returns.
    CGameStateMgr::Instance()->GotoState("CLaunchState");

    EXPECT_EQ(CGameStateMgr::Instance()->currentStateName(), "CLoadingState");
    EXPECT_EQ(g_steps,
              (std::vector<std::string>{"enter loading", "close splash in CLoadingState"}));
    EXPECT_EQ(Renderer::Instance().Quality().antiAliasing, 2);
    CGameStateMgr::DestroyInstance();
}

}  // namespace
}  // namespace plume
