/*
 * Takes instances of one small template through the object pool: handed out, recycled at once or
 * after a delay, prepared ahead and cleared. A listener component on the template's child writes
 * down the pool's callbacks, so tests can compare their order as text. Delayed recycles and clears
 * happen only in the pool's own update, which the fixture runs after advancing game time.
 */
#include "resources/pool/game_object_pool.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "resources/assets/asset_system.h"
#include "resources/files_in_memory.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

/// Writes down what it hears of pooling.
class PoolListener final : public Component, public IPooledPallium {
public:
    void OnCreate() override { heard += "create "; }
    void OnGet() override { heard += "get "; }
    void OnRecycle() override { heard += "recycle "; }

    std::string heard;
};

class Other final : public Component {};

constexpr std::string_view kCoin = "Effects/Coin";

// A quaternion and its negative are the same rotation, hence the absolute value; a dot product
// near 1 allows for rounding.
bool SameRotation(Quat a, Quat b) {
    return std::abs(glm::dot(a, b)) > 0.9999F;
}

// The template names its components, so they are registered before an instance is made, and the
// asset system is set up before the pool. The pool is a single shared instance: destroying it
// after each test keeps waiting objects out of the next, and the destructor body does so while the
// engine member is still alive.
class GameObjectPoolTest : public ::testing::Test {
protected:
    GameObjectPoolTest() {
        ComponentRegistry::Instance().Add<PoolListener>("PoolListener");
        RegisterRenderComponents(ComponentRegistry::Instance());
        MountFiles({{"templates/Effects/Coin.json", R"({
            "rotation": [0, 0, 90], "scale": [2, 2, 2],
            "children": [ { "name": "Spark", "components": { "PoolListener": {} } },
                          { "name": "Glow", "active": false, "scale": [3, 3, 3], "components": {
                              "ParticleSystem": { "playOnAwake": false, "emissionEnabled": false,
                                                  "startSize": 0.5 } } } ] })"}});
        Node::Create("ABSystem")->AddComponent<AB::ABSystem>();
        CGameObjectPool::CreateInstance();
    }
    ~GameObjectPoolTest() override { CGameObjectPool::DestroyInstance(); }

    static CGameObjectPool& Pool() { return *CGameObjectPool::Instance(); }
    static PoolListener& Listener(const CGameObjectPool::Record& record) {
        return *record->gameObject->Require<PoolListener>("Spark");
    }

    /// Game time as the pool counts it.
    static int NowMilliseconds() {
        // Goes through float and drops the fraction, so 49.9 ms counts as 49. A due time compared
        // with another rounding could seem to be missed by a millisecond.
        return static_cast<int>(static_cast<float>(Time::GameTime()) * 1000.F);
    }

    /// A pool update after so much game time.
    void Update(std::chrono::nanoseconds step = 16ms) {
        // Time has to move first, since the pool compares due times with the current game time.
        engine.Frame(step);
        Pool().Update();
    }

    TestEngine engine;
};

TEST_F(GameObjectPoolTest, ARecycledInstanceComesBackForThePathInAnyCase) {
    bool isInit = false;
    const auto coin = Pool().GetGameObject(kCoin, Vec3(1, 2, 3), enResourceType::UIPrefab, &isInit);
    ASSERT_TRUE(coin);
    EXPECT_TRUE(isInit);
    EXPECT_TRUE(coin->m_inUse);
    EXPECT_EQ(Listener(coin).heard, "create get ");
    EXPECT_EQ(coin->gameObject->Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(SameRotation(coin->gameObject->LocalRotation(), FromEuler({0, 0, 90})))
        << "a new instance keeps its template's rotation";
    EXPECT_EQ(Pool().GetPooledGameScript(coin->gameObject->InstanceId()), coin);

    // Spoils the scale on purpose, to show that the next use resets it to the template's 2.
    coin->gameObject->SetLocalScale(Vec3(5));
    Pool().RecycleGameObject(coin);
    EXPECT_FALSE(coin->gameObject->IsActiveSelf());
    EXPECT_EQ(coin->gameObject->Parent(), Pool().PoolRoot());
    EXPECT_EQ(Listener(coin).heard, "create get recycle ");

    // Same path in other letters, and no rotation given. The record is the same one, active again
    // and detached from the pool root.
    const auto again =
        Pool().GetGameObject("EFFECTS/coin", Vec3(0), enResourceType::UIPrefab, &isInit);
    EXPECT_EQ(again, coin);
    EXPECT_FALSE(isInit) << "a recycled instance is not fresh";
    EXPECT_TRUE(coin->gameObject->IsActive());
    EXPECT_FALSE(coin->gameObject->Parent());
    EXPECT_EQ(coin->gameObject->LocalScale(), Vec3(2)) << "its scale is the template's again";
    EXPECT_TRUE(SameRotation(coin->gameObject->LocalRotation(), kNoRotation))
        << "a reused one takes the rotation that it is given";
}

// If the second recycle added the record again, two callers would later hold one instance.
TEST_F(GameObjectPoolTest, RecyclingTwiceHandsTheInstanceOutOnce) {
    const auto coin = Pool().GetGameObject(kCoin, enResourceType::UIPrefab);
    Pool().RecycleGameObject(coin);
    Pool().RecycleGameObject(coin);
    EXPECT_EQ(Pool().PooledCount(kCoin), 1);
    EXPECT_EQ(Pool().GetGameObject(kCoin, enResourceType::UIPrefab), coin);
    const auto second = Pool().GetGameObject(kCoin, enResourceType::UIPrefab);
    ASSERT_TRUE(second);
    EXPECT_NE(second, coin);
}

TEST_F(GameObjectPoolTest, PreparedInstancesWaitHiddenAndComeOutFresh) {
    Pool().PrepareGameObject(kCoin, enResourceType::UIPrefab, 2);
    // The number is a target, not an addition, so the same request again leaves two waiting.
    Pool().PrepareGameObject(kCoin, enResourceType::UIPrefab, 2);
    EXPECT_EQ(Pool().PooledCount(kCoin), 2);
    bool isInit = false;
    const auto coin = Pool().GetGameObject(kCoin, enResourceType::UIPrefab, &isInit);
    EXPECT_TRUE(isInit);
    // Puts the instance back as if it had never been used. With the other one still waiting, the
    // next two gets empty the pool, and the flag checked is that of the last one out.
    Pool().RecyclePreparedGameObject(coin);
    Pool().GetGameObject(kCoin, enResourceType::UIPrefab, &isInit);
    Pool().GetGameObject(kCoin, enResourceType::UIPrefab, &isInit);
    EXPECT_TRUE(isInit);

    // The flag was true until here, so a failed get has to reset it.
    EXPECT_FALSE(Pool().GetGameObject("Effects/Missing", enResourceType::UIPrefab, &isInit));
    EXPECT_FALSE(isInit);
    EXPECT_FALSE(Pool().GetGameObject("", enResourceType::UIPrefab));
}

TEST_F(GameObjectPoolTest, DelayedRecyclesRunInTheOrderOfTheirDueTimes) {
    std::vector<int> order;
    std::vector<CGameObjectPool::Record> coins;
    for (int i = 0; i < 3; ++i)
        coins.push_back(Pool().GetGameObject(kCoin, enResourceType::UIPrefab));
    // Makes a callback that adds its own index, held by value, to the shared order.
    auto note = [&](int index) {
        return OnDelayRecycleDelegate(kNoOwner, [&order, index] { order.push_back(index); });
    };
    Pool().RecycleGameObjectDelay(coins[0], 100, note(0));
    Pool().RecycleGameObjectDelay(coins[1], 100, note(1));
    Pool().RecycleGameObjectDelay(coins[2], 50, note(2));

    // Game time has not moved since the delays were set, so this is the due time of the 50 ms
    // recycle.
    const int firstDue = NowMilliseconds() + 50;
    while (NowMilliseconds() < firstDue + 2) {
        // Half-millisecond steps cannot skip a millisecond. The loop ends about 52 ms after the
        // start, well before the other two are due at 100.
        Update(500us);
        if (NowMilliseconds() < firstDue) {
            ASSERT_TRUE(order.empty()) << "not a millisecond before it is due";
        } else {
            ASSERT_EQ(order, std::vector<int>{2}) << "at the first update that reaches it";
        }
    }
    // Brings the time to about 112 ms, so both remaining recycles fall due in one update.
    Update(60ms);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0})) << "of two due together, the later first";
    EXPECT_EQ(Pool().PooledCount(kCoin), 3);
}

TEST_F(GameObjectPoolTest, AClearAskedForInARecycleRunsAtTheFollowingUpdate) {
    const auto waiting = Pool().GetGameObject(kCoin, enResourceType::UIPrefab);
    const auto held = Pool().GetGameObject(kCoin, enResourceType::UIPrefab);
    Pool().RecycleGameObject(waiting);
    // A delay of 0 still waits for the next update. The callback then asks for a clear while the
    // pool is in the middle of recycling.
    Pool().RecycleGameObjectDelay(held, 0, {kNoOwner, [] { Pool().ClearPooledObjects(); }});
    Update();
    EXPECT_EQ(Pool().PooledCount(kCoin), 2) << "not in the update that asked for it";
    // This reference does not keep the node alive, so it turns empty once the node is destroyed.
    // It is checked after one more engine frame.
    const Ref<Node> instance = waiting->gameObject;
    Update();
    EXPECT_EQ(Pool().PooledCount(kCoin), 0);
    engine.Frame();
    EXPECT_FALSE(instance) << "the waiting instances are destroyed";

    const auto fresh = Pool().GetGameObject(kCoin, enResourceType::UIPrefab);
    EXPECT_NE(fresh, waiting);
}

TEST_F(GameObjectPoolTest, KeepsOneComponentAnInstanceWhateverIsAskedFor) {
    const auto coin = Pool().GetGameObject(kCoin, enResourceType::UIPrefab);
    // Without the second argument a missing component is not added.
    EXPECT_FALSE(Pool().GetCachedComponent<Other>(coin));
    const Ref<Other> added = Pool().GetCachedComponent<Other>(coin, true);
    ASSERT_TRUE(added);
    EXPECT_EQ(Pool().GetCachedComponent<Other>(coin), added);
    // The instance does have a PoolListener, on its Spark child, but this lookup answers from the
    // one kept component. The lookup by type below finds it.
    EXPECT_FALSE(Pool().GetCachedComponent<PoolListener>(coin))
        << "the kept Other is no PoolListener";
    EXPECT_EQ(coin->GetCachedPalliumByType<PoolListener>(false), &Listener(coin));
}

TEST_F(GameObjectPoolTest, KnowsTheParticlesOfAnInstanceAsTheyWereMadeAndPlaysThemAll) {
    const auto coin = Pool().GetGameObject(kCoin, enResourceType::UIPrefab);
    ASSERT_EQ(coin->Particles.size(), 1U) << "inactive ones count";
    ASSERT_EQ(coin->ParticleInitStates.size(), 1U);
    const CPooledGameObject::ParticleInitState& made = coin->ParticleInitStates[0];
    EXPECT_FALSE(made.EmmitState);
    EXPECT_EQ(made.StartSize.max, 0.5F);
    // The scale is the child's own 3, not multiplied by the 2 of its parent.
    EXPECT_EQ(made.LocalScale, Vec3(3));
    EXPECT_EQ(made.Trans.Get(), &coin->Particles[0]->GetNode());

    // The template turns off playing on awake, so it is this call that starts the system. Stopping
    // is checked by emission.
    coin->PlayAllParticles();
    EXPECT_TRUE(coin->Particles[0]->IsPlaying());
    coin->StopAllParticles();
    EXPECT_FALSE(coin->Particles[0]->IsEmitting());
}

}  // namespace
}  // namespace plume
