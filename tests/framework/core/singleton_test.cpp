/*
 * Exercises four ways of having one instance: created and destroyed by explicit calls, made on
 * first use, registered by a component as it is added, and found in or added to the scene on first
 * use. Some of the types count their Init and UnInit calls in static members, which outlive the
 * instance. Each case has its own type, because the instance belongs to the type and could carry
 * over from one case to the next.
 */
#include "framework/core/singleton.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/core/component_singleton.h"
#include "framework/core/lazy_component_singleton.h"
#include "framework/core/lazy_singleton.h"
#include "framework/log_capture.h"
#include "support/test_engine.h"

namespace plume {
namespace {

class Manager final : public CSingleton<Manager> {
public:
    static constexpr std::string_view kTypeName = "Framework.Manager";
    static inline int inits = 0;
    static inline int uninits = 0;
    static inline bool reachableInInit = false;
    static inline bool reachableInUnInit = false;

private:
    // Instance() has to answer here already, so CreateInstance must set the pointer before it
    // calls Init; UnInit likewise must run before the pointer is cleared.
    void Init() override {
        ++inits;
        reachableInInit = Instance() == this;
    }
    void UnInit() override {
        ++uninits;
        reachableInUnInit = Instance() == this;
    }
};

TEST(CSingleton, CreatesOnceAndIsReachableDuringItsOwnInitAndUnInit) {
    const LogCapture log;
    Manager::CreateInstance();
    Manager::CreateInstance();
    EXPECT_EQ(Manager::inits, 1);
    EXPECT_TRUE(Manager::reachableInInit);
    Manager::DestroyInstance();
    EXPECT_EQ(Manager::uninits, 1);
    EXPECT_TRUE(Manager::reachableInUnInit);
    EXPECT_FALSE(Manager::HasInstance());

    Manager::DestroyInstance();
    EXPECT_EQ(Manager::uninits, 1);
    EXPECT_TRUE(log.Lines().empty());

    // Asking without an instance creates nothing: it gives null and logs the type name.
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"未创建实例:Framework.Manager"});
}

class Lazy final : public Singleton<Lazy> {
public:
    // Atomic because a failure would have several threads constructing at once.
    static inline std::atomic<int> made = 0;
    static inline bool reachableInInit = false;
    Lazy() {
        ++made;
        // Long enough for the other threads to arrive while this one creates.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

private:
    // Calls Instance() on the thread that is still creating, so creation must neither block on its
    // own lock nor start a second object.
    void Init() override { reachableInInit = &Instance() == this; }
};

TEST(Singleton, ThreadsThatArriveTogetherShareOneInstance) {
    std::vector<std::thread> threads;
    std::vector<Lazy*> seen(8);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Every thread writes its own slot, and the slots are read after join, so no lock is
        // needed.
        threads.emplace_back([&seen, i] { seen[i] = &Lazy::Instance(); });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(Lazy::made, 1);
    EXPECT_TRUE(Lazy::reachableInInit);
    for (Lazy* instance : seen) EXPECT_EQ(instance, seen.front());
}

class Registered final : public CMonoSingleton<Registered> {
public:
    static constexpr std::string_view kTypeName = "Registered";
    static inline int inits = 0;
    static inline int uninits = 0;

protected:
    void Init() override { ++inits; }
    void UnInit() override { ++uninits; }
};

TEST(CMonoSingleton, ASecondCopySwitchesItselfOffAndLeavesTheFirstRegistered) {
    TestEngine engine;
    const Ref<Node> node = Node::Create("Managers");
    const Ref<Registered> first = node->AddComponent<Registered>();
    const Ref<Registered> second = node->AddComponent<Registered>();
    EXPECT_EQ(Registered::Instance(), first.Get());
    EXPECT_EQ(Registered::inits, 1);
    EXPECT_FALSE(second->IsEnabled());

    // Destroying the copy must not run UnInit or clear the registration that belongs to first. The
    // frame lets the destruction take effect.
    second->Destroy();
    engine.Frame();
    EXPECT_EQ(Registered::Instance(), first.Get());
    EXPECT_EQ(Registered::uninits, 0);

    first->Destroy();
    engine.Frame();
    EXPECT_EQ(Registered::uninits, 1);
    const LogCapture log;
    EXPECT_EQ(Registered::Instance(), nullptr);
    EXPECT_EQ(log.Count("GameObject未加载:Registered"), 1);
}

class Adopted final : public SingletonMono<Adopted> {};

TEST(SingletonMono, AdoptsAComponentThatTheSceneHasAlready) {
    TestEngine engine;
    const Ref<Node> node = Node::Create("Holder");
    const Ref<Adopted> placed = node->AddComponent<Adopted>();
    EXPECT_EQ(&Adopted::Instance(), placed.Get());
    // No holder node may appear when a placed component was adopted.
    EXPECT_FALSE(Scene::Instance().FindByName(Adopted::kHolderName));
}

class Made final : public SingletonMono<Made> {};

TEST(SingletonMono, MakesItsHolderWhenTheSceneHasNone) {
    TestEngine engine;
    Made& made = Made::Instance();
    EXPECT_EQ(made.GetNode().Name(), Made::kHolderName);
    EXPECT_EQ(&Made::Instance(), &made);
}

}  // namespace
}  // namespace plume
