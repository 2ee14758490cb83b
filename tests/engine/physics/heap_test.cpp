#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/convex_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "support/allocation_counter.h"
#include "support/test_engine.h"

namespace plume {
namespace {

// A tray as the board has it: a floor and four unseen walls, 2 thick and 12 high, around an
// inside of 6 by 8 units whose floor lies at y = 0.
constexpr float kHalfWidth = 3;
constexpr float kHalfDepth = 4;
constexpr float kWallHeight = 12;
constexpr float kThickness = 2;
constexpr int kKinds = 50;
constexpr int kWaves = 3;
constexpr float kGravity = -20;

void AddBox(std::string name, Vec3 center, Vec3 size, Ref<Node> parent = nullptr) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    node->SetPosition(center);
    node->AddComponent<BoxCollider>()->SetSize(size);
}

Ref<Node> BuildTray() {
    const Ref<Node> tray = Node::Create("Tray");
    const float outerWidth = 2 * (kHalfWidth + kThickness);
    const float outerDepth = 2 * (kHalfDepth + kThickness);
    AddBox("Floor", {0, -kThickness / 2, 0}, {outerWidth, kThickness, outerDepth}, tray);
    const float wallY = kWallHeight / 2;
    AddBox("Left", {-kHalfWidth - kThickness / 2, wallY, 0}, {kThickness, kWallHeight, outerDepth},
           tray);
    AddBox("Right", {kHalfWidth + kThickness / 2, wallY, 0}, {kThickness, kWallHeight, outerDepth},
           tray);
    AddBox("Back", {0, wallY, kHalfDepth + kThickness / 2}, {outerWidth, kWallHeight, kThickness},
           tray);
    AddBox("Front", {0, wallY, -kHalfDepth - kThickness / 2}, {outerWidth, kWallHeight, kThickness},
           tray);
    return tray;
}

/// A plump, lumpy item about a unit across, as a model's hull has it: the corners of a rounded
/// block, each pulled in or out a little.
std::vector<Vec3> ItemHull(RandomGenerator& random) {
    const Vec3 half{random.Range(0.35F, 0.6F), random.Range(0.35F, 0.6F),
                    random.Range(0.35F, 0.6F)};
    std::vector<Vec3> points;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                const Vec3 direction = glm::normalize(Vec3(x, y, z) + Vec3(0.01F));
                if (x == 0 && y == 0 && z == 0) continue;
                // Corners of a cube pulled toward a sphere: rounded, with flats to rest on.
                const Vec3 corner = glm::mix(Vec3(x, y, z), direction, 0.5F);
                points.push_back(corner * half * random.Range(0.9F, 1.F));
            }
        }
    }
    return points;
}

/// Drops three waves of one item of each kind, 100 ms apart, the way a level is built: the model
/// with its collider first, then its holder, then the holder's body.
class Heap {
public:
    explicit Heap(std::uint64_t seed) : random(seed) {
        Physics::Instance().SetGravity({0, kGravity, 0});
        BuildTray();
        for (int kind = 0; kind < kKinds; ++kind) hulls.push_back(ItemHull(random));
    }

    void DropWave(int wave) {
        for (int kind = 0; kind < kKinds; ++kind) {
            const Ref<Node> model = Node::Create("Item");
            model->AddComponent<ConvexCollider>()->SetPoints(hulls[static_cast<std::size_t>(kind)]);
            const Ref<Node> holder = Node::Create("Item_" + std::to_string(kind + 1));
            model->SetParent(holder);
            // Each wave lands on the one before, over the whole tray.
            const float low = 1 + 1.5F * static_cast<float>(wave - 1);
            holder->SetPosition({random.Range(0.6F - kHalfWidth, kHalfWidth - 0.6F),
                                 random.Range(low, low + 1.5F),
                                 random.Range(0.6F - kHalfDepth, kHalfDepth - 0.6F)});
            holder->SetLocalRotation(FromEuler(
                {random.Range(-90.F, 90.F), random.Range(-90.F, 90.F), random.Range(-90.F, 90.F)}));
            const Ref<RigidBody> body = holder->AddComponent<RigidBody>();
            body->SetContinuous(true);
            items.push_back(holder);
            bodies.push_back(body);
        }
    }

    /// Runs the level's first seconds at 60 frames a second.
    void Run(TestEngine& engine, float seconds) {
        int wave = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            const float now = static_cast<float>(frame) / 60;
            if (wave < kWaves && now >= 0.1F * static_cast<float>(wave)) DropWave(++wave);
            engine.Frame();
        }
    }

    RandomGenerator random;
    std::vector<std::vector<Vec3>> hulls;
    std::vector<Ref<Node>> items;
    std::vector<Ref<RigidBody>> bodies;
};

bool Inside(Vec3 position) {
    return std::abs(position.x) < kHalfWidth && std::abs(position.z) < kHalfDepth &&
           position.y > 0 && position.y < kWallHeight;
}

TEST(HeapTest, ComesToRestInTheTrayWithinFourSeconds) {
    TestEngine engine;
    Heap heap(7);
    heap.Run(engine, 4);

    ASSERT_EQ(heap.items.size(), 150U);
    {
        const AllocationCounter counter;
        engine.Frames(10);
        EXPECT_EQ(counter.Count(), 0) << "a heap at rest allocates nothing";
    }
    int awake = 0;
    for (std::size_t i = 0; i < heap.items.size(); ++i) {
        EXPECT_TRUE(Inside(heap.items[i]->Position()))
            << heap.items[i]->Name() << " escaped to " << heap.items[i]->Position().x << ", "
            << heap.items[i]->Position().y << ", " << heap.items[i]->Position().z;
        awake += heap.bodies[i]->IsSleeping() ? 0 : 1;
    }
    EXPECT_EQ(awake, 0);
}

/// Every placement, bit for bit.
std::vector<std::array<float, 7>> Placements(const Heap& heap) {
    std::vector<std::array<float, 7>> placements;
    for (const Ref<Node>& item : heap.items) {
        const Vec3 p = item->Position();
        const Quat r = item->Rotation();
        placements.push_back({p.x, p.y, p.z, r.w, r.x, r.y, r.z});
    }
    return placements;
}

TEST(HeapTest, AFallingHeapAllocatesNothingOfItsOwn) {
    TestEngine engine;
    Heap heap(3);
    heap.Run(engine, 0.5F);
    const AllocationCounter counter;
    engine.Frames(30);
    EXPECT_EQ(counter.Count(), 0);
}

TEST(HeapTest, TheSameSeedGivesTheSamePlacements) {
    std::vector<std::array<float, 7>> first;
    {
        TestEngine engine;
        Heap heap(11);
        heap.Run(engine, 2);
        first = Placements(heap);
    }
    TestEngine engine;
    Heap heap(11);
    heap.Run(engine, 2);
    const std::vector<std::array<float, 7>> second = Placements(heap);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(first[0])), 0);
}

}  // namespace
}  // namespace plume
