/*
 * Drives particle systems frame by frame and checks how many particles live, where they are, how
 * they read from JSON and what they paint. Most tests start from a silent system, set only the
 * fields under test, call Play and advance either the whole engine or that one system with
 * Simulate. Frames last a sixtieth of a second, so the expected counts follow from burst times,
 * lifetimes and cycle lengths. The last test adds a renderer and reads pixels back, and there each
 * change of the system is followed by a frame before the screen is drawn.
 */
#include "engine/render/particle_system.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/drawing_order.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "support/allocation_counter.h"
#include "support/test_engine.h"

namespace plume {
namespace {

/// A system that does nothing until a test sets it up: no rate, no spread, no start.
Ref<ParticleSystem> Quiet(const std::string& name = "Effect") {
    const Ref<ParticleSystem> system = Node::Create(name)->AddComponent<ParticleSystem>();
    // With this off the system waits for Play, so a test can set its fields after the component
    // exists and knows when the cycle begins.
    system->playOnAwake = false;
    // Without a rate, bursts are the only source of particles and the counts in the tests can be
    // exact.
    system->rateOverTime = 0;
    system->startSpeed = 0;
    system->shape = EmitShape::Point;
    return system;
}

class Particles : public testing::Test {
protected:
    // Built afresh for each test before its body runs, and destroyed after the Refs that the body
    // holds.
    TestEngine engine;
};

TEST_F(Particles, BurstsAndRatesFollowTheCycle) {
    const Ref<ParticleSystem> burst = Quiet();
    // Each entry is a time in the cycle and a count: 20 particles at once, then 5 at half a
    // second.
    burst->bursts = {{0, 20}, {0.5F, 5}};
    burst->startLifetime = 0.3F;
    burst->duration = 1;
    burst->Play();
    engine.Frame();
    EXPECT_EQ(burst->ParticleCount(), 20);
    engine.Frames(24);  // 0.4 s: the first burst has gone, the second not yet come.
    EXPECT_EQ(burst->ParticleCount(), 0);
    EXPECT_TRUE(burst->IsAlive());
    // Now 31 frames, about 0.52 s, have run: the burst at 0.5 s is born and its 0.3 s of life has
    // barely begun.
    engine.Frames(6);
    EXPECT_EQ(burst->ParticleCount(), 5);
    // About 1.5 s in, the cycle of one second is over and the last burst died near 0.8 s, so
    // nothing is left to play.
    engine.Frames(60);
    EXPECT_FALSE(burst->IsAlive());
    EXPECT_FALSE(burst->IsPlaying());

    const Ref<ParticleSystem> stream = Quiet();
    stream->rateOverTime = 30;
    // Far longer than the 5 s simulated, so no particle dies and the count equals the number ever
    // born.
    stream->startLifetime = 100;
    stream->duration = 2;
    stream->Play();
    // Half a particle falls due per frame (30 / 60). Emission ends after 2 s, leaving 60, and the
    // remaining 3 s must add none.
    engine.Frames(300);
    // The rate owes fractions across frames, so a cycle gives exactly rate times duration.
    EXPECT_EQ(stream->ParticleCount(), 60);
    EXPECT_FALSE(stream->IsEmitting());
    EXPECT_TRUE(stream->IsAlive());
}

// A cycle of 0.25 s is 15 frames, so 31 frames reach the bursts at 0, 0.25 and 0.5 s. They ask for
// 12 particles, but the store takes 10, and with lives of 10 s none makes room for another.
TEST_F(Particles, LoopingRepeatsBurstsWithinItsStore) {
    const Ref<ParticleSystem> system = Quiet();
    system->looping = true;
    system->duration = 0.25F;
    system->startLifetime = 10;
    system->bursts = {{0, 4}};
    system->maxParticles = 10;
    system->Play();
    engine.Frame();
    // Taken after the first burst, so a later reallocation would show as a different address.
    const ParticleSystem::Particle* store = system->Particles().data();
    engine.Frames(30);
    EXPECT_EQ(system->ParticleCount(), 10) << "bursts beyond the store are not born";
    EXPECT_EQ(system->Particles().data(), store) << "the store was made once";
    {
        // Frames that simulate and draw it, once its store and list have grown.
        AllocationCounter allocations;
        // More cycles start in these frames while the store is full, so refused bursts must not
        // allocate either.
        engine.Frames(30);
        EXPECT_EQ(allocations.Count(), 0);
    }

    // A plain stop ends emission but lets living particles finish, so the system is still alive;
    // passing true removes them at once.
    system->Stop();
    EXPECT_TRUE(system->IsAlive());
    system->Stop(true);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(system->ParticleCount(), 0);
}

// Replays the system from nothing and returns where its particles are after half a second. The
// clearing stop comes first so that particles of an earlier run don't mix with the new ones.
// Positions are copied out, which lets two runs of the same system be compared.
std::vector<Vec3> Burst(ParticleSystem& system) {
    system.Stop(true);
    system.Play();
    system.Simulate(0.5F);
    std::vector<Vec3> at;
    for (const auto& particle : system.Particles()) at.push_back(particle.position);
    return at;
}

TEST_F(Particles, CopiesAndReplaysDiffer) {
    const Ref<ParticleSystem> system = Quiet();
    system->shape = EmitShape::Sphere;
    // A range of speeds and a sphere of directions give chance something to vary; a point with one
    // fixed speed could not show the difference.
    system->startSpeed = {1, 3};
    system->bursts = {{0, 8}};
    const Ref<ParticleSystem> copy = system->GetNode().Clone()->GetComponent<ParticleSystem>();
    const std::vector<Vec3> first = Burst(*system);
    EXPECT_EQ(first.size(), 8u);
    EXPECT_NE(first, Burst(*copy));
    EXPECT_NE(first, Burst(*system));
}

// Runs the same 30 frames with and without an effect, then compares the next number from the
// game's generator. Had the particles drawn from that generator, the two sequences would have
// drifted apart. It is not a fixture test because each run needs an engine of its own, built with
// the same argument and gone when the lambda returns.
TEST(ParticleChance, NeverChangesTheGamesOwnDraws) {
    const auto nextDraw = [](bool withEffects) {
        TestEngine engine(5);
        if (withEffects) {
            const Ref<ParticleSystem> system = Quiet();
            system->shape = EmitShape::Sphere;
            system->startSpeed = {1, 3};
            system->rateOverTime = 100;
            system->Play();
        }
        engine.Frames(30);
        return Random::Range(0, 1'000'000);
    };
    EXPECT_EQ(nextDraw(true), nextDraw(false));
}

TEST_F(Particles, WorldParticlesStayBehindAMovingNode) {
    const Ref<ParticleSystem> local = Quiet("Local");
    const Ref<ParticleSystem> world = Quiet("World");
    world->simulationSpace = SimulationSpace::World;
    for (const Ref<ParticleSystem>& system : {local, world}) {
        system->startLifetime = 10;
        system->bursts = {{0, 1}};
        system->gravity = {0, -10, 0};
        system->Play();
    }
    // Births the particles while both nodes are still at the origin; moving the nodes first would
    // leave nothing to tell the two spaces apart.
    engine.Frame();
    for (const Ref<ParticleSystem>& system : {local, world}) {
        system->GetNode().SetPosition({100, 0, 0});
    }
    engine.Frames(60);
    // WorldPosition brings either space to world coordinates, so the local particle takes on the
    // node's x of 100 and the world one keeps 0.
    const Vec3 movedLocal = local->WorldPosition(local->Particles()[0]);
    const Vec3 movedWorld = world->WorldPosition(world->Particles()[0]);
    EXPECT_FLOAT_EQ(movedLocal.x, 100);
    EXPECT_FLOAT_EQ(movedWorld.x, 0);
    // A second of gravity from rest: half of g.
    EXPECT_NEAR(movedWorld.y, -5, 0.3F);
    // Starting from rest, 10 * 1 * 1 / 2 = 5. The tolerance leaves room for stepping by frames: 61
    // frames instead of 60 would already give about 5.17.
    EXPECT_NEAR(movedLocal.y, -5, 0.3F);
}

TEST_F(Particles, ShapesPlaceAndAimTheirParticles) {
    struct Case {
        EmitShape shape;
        float distance;  // from the node, at birth
        bool outward;    // flying away from the node rather than along y
    };
    // Only the circle's edge uses the radius of 2. Point and cone are expected to start at the
    // node itself, whatever the radius.
    for (const Case& c : {Case{EmitShape::Point, 0, false}, Case{EmitShape::CircleEdge, 2, true},
                          Case{EmitShape::Cone, 0, false}}) {
        const Ref<ParticleSystem> system = Quiet();
        system->shape = c.shape;
        system->radius = 2;
        system->angle = 10;
        // Must not be zero, since the velocity is normalized below to get a heading.
        system->startSpeed = 1;
        system->startLifetime = 10;
        system->bursts = {{0, 16}};
        system->Play();
        // At speed 1 a particle moves just 0.001 in this step, well inside the 0.01 allowed, so
        // the distance measured is still that of its birth.
        system->Simulate(0.001F);
        for (const auto& particle : system->Particles()) {
            EXPECT_NEAR(glm::length(particle.position), c.distance, 0.01F);
            const Vec3 heading = glm::normalize(particle.velocity);
            if (c.outward) {
                // A dot product of 1 between unit vectors means that the particle flies along the
                // line from the node through its own place.
                EXPECT_NEAR(glm::dot(heading, glm::normalize(particle.position)), 1, 1e-3F);
                EXPECT_FLOAT_EQ(particle.position.z, 0);
            } else {
                // Within 10 degrees of up, the cone's angle; the small slack absorbs rounding at
                // the rim.
                EXPECT_GE(glm::dot(heading, kUp), std::cos(glm::radians(10.0F)) - 1e-4F);
            }
        }
    }
}

TEST_F(Particles, CurvesShadeOverLife) {
    Curve fade;
    ReadJson(Json::parse("[[0, 1], [0.5, 2], [1, 0]]"), fade);
    // Outside its keys the curve holds the nearest end value; between them it is linear, so 0.25
    // lies halfway from 1 to 2 and 0.75 halfway from 2 to 0.
    EXPECT_FLOAT_EQ(fade.At(-1), 1);
    EXPECT_FLOAT_EQ(fade.At(0.25F), 1.5F);
    EXPECT_FLOAT_EQ(fade.At(0.75F), 1);
    EXPECT_FLOAT_EQ(fade.At(2), 0);
    Gradient gradient;
    ReadJson(Json::parse(R"([[0, "#FF0000FF"], [1, "#0000FF00"]])"), gradient);
    const Color middle = gradient.At(0.5F);
    EXPECT_FLOAT_EQ(middle.r, 0.5F);
    EXPECT_FLOAT_EQ(middle.a, 0.5F);
    // Keys must not run backwards in time.
    EXPECT_THROW(ReadJson(Json::parse("[[1, 1], [0, 2]]"), fade), DataError);
}

TEST_F(Particles, TemplatesDescribeThem) {
    const Ref<ParticleSystem> system = Quiet();
    Fields::ReadInto(*system, Json::parse(R"({
        "duration": 2, "looping": true, "startSize": [0.5, 1.5], "startColor": ["#FFFFFF", "#FFD040"],
        "bursts": [{"time": 0.1, "count": [3, 5]}], "shape": "CircleEdge", "blend": "Additive",
        "sizeOverLifetime": [[0, 1], [1, 0]], "sortingOrder": 12
    })"),
                     &system->GetNode());
    EXPECT_TRUE(system->looping);
    // A pair in the template becomes the min and max of a range, for sizes as for burst counts.
    EXPECT_EQ(system->startSize.max, 1.5F);
    ASSERT_EQ(system->bursts.size(), 1u);
    EXPECT_EQ(system->bursts[0].count.min, 3);
    EXPECT_EQ(system->shape, EmitShape::CircleEdge);
    EXPECT_EQ(system->blend, ParticleBlend::Additive);
    EXPECT_EQ(system->sortingOrder, 12);
    // An unknown word for an enum is an error rather than a silent default.
    EXPECT_THROW(Fields::ReadInto(*system, Json::parse(R"({"shape": "Star"})")), DataError);

    // A clone looks the same and plays the same.
    const Ref<Node> copy = system->GetNode().Clone();
    const Ref<ParticleSystem> twin = copy->GetComponent<ParticleSystem>();
    EXPECT_EQ(twin->bursts.size(), 1u);
    EXPECT_EQ(twin->sizeOverLifetime.keys.size(), 2u);
}

TEST_F(Particles, FormsOrderWhateverDrawsOnANode) {
    const Ref<ParticleSystem> system = Quiet();
    Node& node = system->GetNode();
    const Ref<Node> bare = Node::Create("Bare");
    // The result tells whether anything on the node took the order; the bare node has nothing that
    // draws, so it refuses and reports no order.
    EXPECT_TRUE(SetDrawingOrder(node, 7));
    EXPECT_EQ(system->sortingOrder, 7);
    EXPECT_EQ(DrawingOrder(node), 7);
    EXPECT_FALSE(SetDrawingOrder(*bare, 7));
    EXPECT_EQ(DrawingOrder(*bare), std::nullopt);
    EXPECT_EQ(FloatRange(2, 3).Scaled(2).max, 6);
}

/// A pixel of a picture, from the lower left as the screen counts.
std::uint32_t ScreenPixel(const Image& image, int x, int y) {
    // Rows are stored from the top, so with a height of 1334 the screen's y of 0 is row 1333.
    return image.At(x, image.size.y - 1 - y);
}

TEST_F(Particles, DrawAmongCanvasesByOrderAndAddLight) {
    Renderer renderer;
    renderer.Attach(OpenOffscreenContext());
    const Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->projection = Projection::Orthographic;
    camera->orthographicSize = 10;
    camera->clearColor = Color::FromHex(0x202020);
    camera->GetNode().SetPosition({0, 0, -10});

    // One big opaque square over the screen's middle, in the camera's pass.
    const Ref<ParticleSystem> glow = Quiet();
    glow->camera = camera;
    glow->bursts = {{0, 1}};
    glow->startLifetime = 10;
    glow->startSize = 4;
    glow->startColor = Color{0.5F, 0, 0, 1};
    // A single white pixel leaves the start colour unchanged, so the red read back is the
    // particle's own 0.5, or 0x80.
    glow->texture = std::make_shared<Texture>(IVec2{1, 1}, PixelFormat::Rgba8,
                                              std::vector<std::uint8_t>(4, 255));
    glow->sortingOrder = 5;
    glow->Play();
    engine.Frame();
    CanvasDrawList cover;
    cover.SetCamera(camera);
    // One below the glow's order of 5, so the glow is drawn after this list, which fills the
    // screen with opaque blue.
    cover.SetSortingOrder(4);
    cover.AddQuad({{0, 0}, {}, 0x000080FF}, {{750, 0}, {}, 0x000080FF},
                  {{750, 1334}, {}, 0x000080FF}, {{0, 1334}, {}, 0x000080FF});

    const Vec2 middle = Vec2(Screen::Size()) * 0.5F;
    const std::uint32_t over = ScreenPixel(renderer.DrawScreen(), middle.x, middle.y);
    // Pixels are packed with red in the top byte and alpha in the lowest, so blue is reached by a
    // shift of 8.
    EXPECT_EQ(over >> 24, 0x80u) << std::hex << over;
    EXPECT_EQ(over >> 8 & 0xFF, 0u) << "alpha blending covers the list below";

    glow->blend = ParticleBlend::Additive;
    engine.Frame();
    const std::uint32_t added = ScreenPixel(renderer.DrawScreen(), middle.x, middle.y);
    EXPECT_EQ(added >> 24, 0x80u);
    EXPECT_EQ(added >> 8 & 0xFF, 0x80u) << "additive keeps the blue below";

    glow->sortingOrder = 3;
    engine.Frame();
    EXPECT_EQ(ScreenPixel(renderer.DrawScreen(), middle.x, middle.y), 0x000080FFu)
        << "a lower order draws under the list";

    // The order goes back to 5 below, so only the culling mask can explain why the glow is
    // missing.
    glow->GetNode().SetLayer(31);
    camera->cullingMask = ~MaskOf(31);
    glow->sortingOrder = 5;
    engine.Frame();
    EXPECT_EQ(ScreenPixel(renderer.DrawScreen(), middle.x, middle.y), 0x000080FFu)
        << "a layer that the camera does not draw hides it";
}

}  // namespace
}  // namespace plume
