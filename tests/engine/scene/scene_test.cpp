/*
 * Checks the life of components in the scene: the order of their hooks, activity, destruction,
 * errors, pausing, quitting and loading. A recording component writes each hook it hears to a
 * global list, which the tests take and compare after each step. Created and Enabled come as soon
 * as a component's node is active, Started and the ticks come inside `engine.Frame()`, and
 * destroyed objects go at the end of that frame.
 */
#include "engine/scene/scene.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace plume {
namespace {

std::vector<std::string> g_hooks;

/// Writes each hook that it hears as "name:Hook".
class Recorder : public Component {
public:
    std::string Id() const { return GetNode().Name(); }

protected:
    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void Started() override { Note("Started"); }
    void Tick() override { Note("Tick"); }
    void LateTick() override { Note("LateTick"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override {
        // The dying tree is still whole.
        const Ref<Node> parent = GetNode().Parent();
        // The parent's name is added only if there is one: "B:Destroyed in A" for a child,
        // "A:Destroyed" for a top node.
        g_hooks.push_back(Id() + ":Destroyed" + (parent ? " in " + parent->Name() : ""));
    }
    void Paused(bool paused) override { Note(paused ? "Paused" : "Resumed"); }
    void Focused(bool focused) override { Note(focused ? "Focused" : "Unfocused"); }
    void Quitting() override { Note("Quitting"); }

private:
    void Note(const char* hook) { g_hooks.push_back(Id() + ":" + hook); }
};

/// Has no per-frame hook, so the scene must never walk it.
class Still : public Component {};

class Thrower : public Component {
protected:
    void Tick() override { throw std::runtime_error("broken tick"); }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() { g_hooks.clear(); }

    // Hands over what was heard since the last call and leaves the list empty, so that each
    // expectation covers one step alone.
    std::vector<std::string> TakeHooks() { return std::exchange(g_hooks, {}); }

    TestEngine engine;
};

TEST_F(SceneTest, HooksRunParentsFirstAndStartBeforeTheFirstTick) {
    const Ref<Node> parent = Node::Create("A");
    parent->AddComponent<Recorder>();
    const Ref<Node> child = Node::Create("B", parent);
    child->AddComponent<Recorder>();
    EXPECT_EQ(TakeHooks(),
              (std::vector<std::string>{"A:Created", "A:Enabled", "B:Created", "B:Enabled"}));
    // All components start before the first of them ticks, and all tick before the first late
    // tick. A hook may thus rely on the earlier stage being done in the whole tree.
    engine.Frame();
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"A:Started", "B:Started", "A:Tick", "B:Tick",
                                                     "A:LateTick", "B:LateTick"}));
    engine.Frame();
    EXPECT_EQ(TakeHooks(),
              (std::vector<std::string>{"A:Tick", "B:Tick", "A:LateTick", "B:LateTick"}));
}

TEST_F(SceneTest, TheSceneWalksOnlyComponentsThatTick) {
    const Ref<Node> node = Node::Create("N");
    for (int i = 0; i < 10; ++i) node->AddComponent<Still>();
    node->AddComponent<Recorder>();
    // The flags describe the type, not one object: `Recorder` overrides the tick and the late
    // tick, but no fixed tick.
    EXPECT_FALSE(Component::TypeOf<Still>().hasTick);
    EXPECT_FALSE(Component::TypeOf<Still>().hasLateTick);
    EXPECT_TRUE(Component::TypeOf<Recorder>().hasTick);
    EXPECT_FALSE(Component::TypeOf<Recorder>().hasFixedTick);
    engine.Frame();
    EXPECT_EQ(Scene::Instance().TopNodes().size(), 1U);
}

TEST_F(SceneTest, ActivityFollowsTheTree) {
    const Ref<Node> parent = Node::Create("A");
    const Ref<Node> child = Node::Create("B", parent);
    child->SetActive(false);
    const Ref<Recorder> recorder = child->AddComponent<Recorder>();
    // Created waits until the node is first active.
    EXPECT_TRUE(TakeHooks().empty());
    // The hooks held back while the node was inactive run inside this call, without waiting for a
    // frame.
    child->SetActive(true);
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"B:Created", "B:Enabled"}));

    // The child keeps its own switch on but counts as inactive, because a parent above it is off.
    // It has not run a frame yet, so Started is still owed to it.
    parent->SetActive(false);
    EXPECT_FALSE(child->IsActive());
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(recorder->IsActive());
    engine.Frame();
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"B:Disabled"}))
        << "an inactive component neither starts nor ticks";

    // A component runs only while it is enabled and its tree is active. With its own switch off,
    // the parent's return stirs nothing; switching it on again gives Enabled, but no second
    // Created.
    recorder->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_TRUE(TakeHooks().empty());
    recorder->SetEnabled(true);
    engine.Frame();
    EXPECT_EQ(TakeHooks(),
              (std::vector<std::string>{"B:Enabled", "B:Started", "B:Tick", "B:LateTick"}));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
    const Ref<Node> parent = Node::Create("A");
    parent->AddComponent<Recorder>();
    const Ref<Node> child = Node::Create("B", parent);
    child->AddComponent<Recorder>();
    const Ref<Still> still = parent->AddComponent<Still>();
    engine.Frame();
    TakeHooks();

    // Marks the whole subtree as doomed at once, though both nodes still get their ticks in the
    // coming frame.
    parent->Destroy();
    EXPECT_TRUE(child->IsDoomed());
    EXPECT_TRUE(parent) << "until the end of the frame all stays as it is";
    engine.Frame();
    // A hears Destroyed before B, yet B can still name its parent, so the nodes have to outlast
    // the hooks of the whole tree.
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"A:Tick", "B:Tick", "A:LateTick", "B:LateTick",
                                                     "A:Disabled", "A:Destroyed", "B:Disabled",
                                                     "B:Destroyed in A"}));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(still);
    EXPECT_TRUE(Scene::Instance().TopNodes().empty());
}

TEST_F(SceneTest, ADestroyedComponentLeavesItsNode) {
    const Ref<Node> node = Node::Create("A");
    const Ref<Recorder> recorder = node->AddComponent<Recorder>();
    node->AddComponent<Still>();
    // Destroyed before its first frame, the component still starts and ticks once, then leaves.
    // The other component and the node stay.
    recorder->Destroy();
    engine.Frame();
    EXPECT_FALSE(recorder);
    EXPECT_EQ(node->ComponentCount(), 1);
    EXPECT_EQ(TakeHooks(),
              (std::vector<std::string>{"A:Created", "A:Enabled", "A:Started", "A:Tick",
                                        "A:LateTick", "A:Disabled", "A:Destroyed"}));
}

TEST_F(SceneTest, AnExceptionLeavingAHookIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    // The sink writes to a local list. The previous one is therefore put back before the first
    // assertion that could leave the test early.
    const LogSink previous = SetLogOutput([&](const LogLine& line) {
        if (line.severity == Severity::Error) errors.push_back(line.text);
    });
    // The count may already hold exceptions from other tests, so only the difference is compared.
    const int escapedBefore = EscapedExceptionCount();
    Node::Create("Bad")->AddComponent<Thrower>();
    Node::Create("A")->AddComponent<Recorder>();
    engine.Frame();
    SetLogOutput(previous);
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"A:Created", "A:Enabled", "A:Started",
                                                     "A:Tick", "A:LateTick"}));
    ASSERT_EQ(errors.size(), 1U);
    // The message has to name the hook, the node and the exception's text, or a broken component
    // could not be found from the log.
    EXPECT_NE(errors[0].find("Tick on \"Bad\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("broken tick"), std::string::npos) << errors[0];
    EXPECT_EQ(EscapedExceptionCount(), escapedBefore + 1);
}

TEST_F(SceneTest, PauseFocusAndQuitReachTheComponents) {
    Node::Create("A")->AddComponent<Recorder>();
    engine.Frame();
    TakeHooks();
    // Asking twice for the same state reaches the components once. Focus is told separately and
    // does not end the pause.
    engine.Get().SetPaused(true);
    engine.Get().SetPaused(true);
    engine.Get().SetFocused(false);
    engine.Get().SetPaused(false);
    // Quitting takes the tree down inside the call; no frame follows.
    engine.Get().Quit();
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"A:Paused", "A:Unfocused", "A:Resumed",
                                                     "A:Quitting", "A:Disabled", "A:Destroyed"}));
}

TEST_F(SceneTest, LoadReplacesAllButKeptNodesAndAnnouncesAfterStarting) {
    const Ref<Node> kept = Node::Create("Kept");
    const Ref<Node> old = Node::Create("Old");
    // Keeping a nested node keeps the tree it hangs in: the parent `Kept` survives the load too.
    Scene::Instance().KeepAcrossScenes(*Node::Create("Inside", kept));

    // The check of the hooks sits inside the callback and would be skipped in silence if it never
    // ran. This list proves that it ran exactly once.
    std::vector<std::string> announced;
    Scene::Instance().loaded.Add(
        {kNoOwner, [&](const std::string& name) {
             announced.push_back(name);
             EXPECT_EQ(g_hooks,
                       (std::vector<std::string>{"New:Created", "New:Enabled", "New:Started"}));
         }});
    const Ref<Node> source = Node::Create("Source");
    // Below an inactive node the recorder hears nothing, so the Created, Enabled and Started seen
    // in the callback all come from the load.
    source->SetActive(false);
    Node::Create("New", source)->AddComponent<Recorder>();
    TakeHooks();
    // The call itself announces nothing; the callback comes in the next frame, after the new
    // components have started and before they tick.
    Scene::Instance().Load("Level", *source);
    EXPECT_TRUE(announced.empty());
    engine.Frame();
    EXPECT_EQ(announced, (std::vector<std::string>{"Level"}));
    EXPECT_EQ(Scene::Instance().Name(), "Level");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(old);
    EXPECT_TRUE(Scene::Instance().FindByName("New"));
    EXPECT_FALSE(Scene::Instance().FindByName("Source")) << "an inactive node is not found";
}

}  // namespace
}  // namespace plume
