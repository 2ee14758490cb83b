/*
 * Drives an engine frame by frame on a stepped clock and checks the order of its callbacks, its
 * time, its seeded random numbers and the data folder. Services and a component append their steps
 * to the shared g_steps, which the order test compares as a whole. Tests that look at shutdown or
 * need a second engine hold the engine in an inner scope, because leaving that scope ends it.
 */
#include "engine/engine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace plume {
namespace {

// Lives outside the engine because services still write to it while the engine is being destroyed.
std::vector<std::string> g_steps;

// Each N makes a type of its own, and so a separate service with its own Instance.
template <int N>
class Step final : public Service<Step<N>> {
public:
    Step() { g_steps.push_back("made " + Name()); }
    ~Step() override { g_steps.push_back("gone " + Name()); }
    void BeginFrame() override { g_steps.push_back(Name() + " begin"); }
    void BeforeTick() override { g_steps.push_back(Name() + " before tick"); }
    void Animate() override { g_steps.push_back(Name() + " animate"); }
    void Layout() override { g_steps.push_back(Name() + " layout"); }
    void Present() override { g_steps.push_back(Name() + " present"); }
    void EndFrame() override { g_steps.push_back(Name() + " end"); }

private:
    static std::string Name() { return "s" + std::to_string(N); }
};

class Steps : public Component {
protected:
    void Started() override { g_steps.push_back("started"); }
    void FixedTick() override { ++fixedTicks; }
    void Tick() override {
        g_steps.push_back("tick");
        // A delay of zero still runs within the same frame, after the ticks and before the
        // services animate.
        CallLater(0, {this, [] { g_steps.push_back("delayed"); }});
    }
    void LateTick() override { g_steps.push_back("late tick"); }
    void Destroyed() override { g_steps.push_back("destroyed"); }

public:
    int fixedTicks = 0;
};

TEST(Engine, RunsTheStepsOfAFrameInOrderAndItsServicesInReverse) {
    g_steps.clear();
    {
        TestEngine engine;
        // Service 2 is made first, so the expected order shows that creation decides it and not
        // the number.
        Step<2>::Instance();
        Step<1>::Instance();
        const Ref<Node> node = Node::Create("N");
        node->AddComponent<Steps>();
        // This frame gets the component started; its steps are then cleared so that the list below
        // holds one ordinary frame.
        engine.Frame();
        g_steps.clear();
        // Destroying only marks the node: it still ticks in the next frame and goes after the
        // services have presented.
        node->Destroy();
        engine.Frame();
        EXPECT_EQ(g_steps,
                  (std::vector<std::string>{
                      "s2 begin", "s1 begin", "s2 before tick", "s1 before tick", "tick", "delayed",
                      "s2 animate", "s1 animate", "late tick", "s2 layout", "s1 layout",
                      "s2 present", "s1 present", "destroyed", "s2 end", "s1 end"}));
        g_steps.clear();
    }
    // Shutdown ends the frame once more in the order of creation, then destroys the services in
    // reverse.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"s2 end", "s1 end", "gone s1", "gone s2"}));
    EXPECT_EQ(Step<1>::Existing(), nullptr);
    EXPECT_FALSE(Engine::IsRunning());
}

TEST(Engine, FrameTimeIsCappedAfterAStallAndFixedStepsKeepPace) {
    TestEngine engine;
    const Ref<Steps> steps = Node::Create("N")->AddComponent<Steps>();
    // Sixty frames of 1/60 s make one second, which holds 50 fixed steps of 0.02 s.
    engine.Frames(60);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0F / 60);
    EXPECT_NEAR(Time::GameTime(), 1.0, 1e-5);
    EXPECT_EQ(steps->fixedTicks, 50);
    EXPECT_EQ(Time::FrameCount(), 60);

    // Game time grows by the cap of 0.1 s only, from 1.0 to 1.1, which adds five fixed steps to
    // the 50. Real time and the clock take the full three seconds: 1 + 3 = 4.
    engine.Frame(std::chrono::seconds(3));
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::kLongestFrame);
    EXPECT_NEAR(Time::GameTime(), 1.1, 1e-5);
    EXPECT_NEAR(Time::RealTime(), 4.0, 1e-5);
    EXPECT_EQ(steps->fixedTicks, 55);
    EXPECT_GE(Time::FixedStepFraction(), 0);
    EXPECT_LT(Time::FixedStepFraction(), 1);
    EXPECT_EQ(Time::UnixMilliseconds(), SteppedClock::kDefaultStart + 4000);
}

TEST(Engine, ChanceRepeatsForTheSameSeed) {
    std::vector<int> first;
    std::vector<int> second;
    {
        TestEngine engine(42);
        for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
    }
    {
        TestEngine engine(42);
        for (int i = 0; i < 10; ++i) second.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(first, second);
}

TEST(Engine, FindsTheDataBesideTheProgramsFolder) {
    const std::filesystem::path data = FindDataFolder();
    EXPECT_EQ(data.filename(), "data");
    EXPECT_TRUE(std::filesystem::exists(data / "settings.json"));
}

}  // namespace
}  // namespace plume
