// Pictures of the flights to the counters, a combo's stars and a gain's coins, to judge them by
// eye (kept where PLUME_PICTURES names a folder) and to check that they are seen on their way.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/sprite_image.h"
#include "engine/content/template.h"
#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "resources/sprites/sprite_lookup.h"
#include "ui/ui_world.h"
#include "gameplay/effects/reward_flight.h"
#include "gameplay/effects/star_flight.h"

namespace plume {
namespace {

void Keep(const Image& picture, const std::string& name) {
    if (const char* folder = std::getenv("PLUME_PICTURES")) {
        WritePng(std::filesystem::path(folder) / (name + ".png"), picture);
    }
}

/// Pixels brighter than the backdrop in the rectangle, from the lower left.
int Bright(const Image& picture, IVec2 from, IVec2 to) {
    int bright = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const std::uint32_t rgba = picture.At(x, picture.size.y - 1 - y);
            bright += ((rgba >> 24) & 0xFF) > 0x80 && ((rgba >> 16) & 0xFF) > 0x80;
        }
    }
    return bright;
}

/// A level's canvas over a dark sky, with a star counter at the upper left.
constexpr const char* kLevel = R"({
        "layer": 5,
        "components": { "Canvas": {}, "CanvasScaler": { "scaleMode": "ScaleWithScreenSize",
                        "referenceResolution": [750, 1334], "matchWidthOrHeight": 0 } },
        "children": [
            { "name": "Sky", "anchor": "stretch", "components": { "Image": { "color": "#1B2A4A" } } },
            { "name": "Score", "anchor": "stretch", "size": [0, 0],
              "children": [ { "name": "Counter", "anchor": "top-left", "at": [90, -70],
                              "size": [64, 64],
                              "components": { "Image": { "sprite": "Atlas/UI/icon_star" } } } ] }
        ]
    })";

TEST(FlightPicture, TheStarsAreSeenFromTheTripleToTheCounter) {
    UiWorld world;
    Renderer::Instance().Attach(OpenOffscreenContext());
    UiWorld::Template("Test/Level", kLevel);
    const Ref<Node> level = Instantiate("Test/Level");
    const Ref<Node> score = level->Require("Score");
    const Ref<Node> counter = score->Require("Counter");
    world.Frame();

    const Vec3 triple{375, 500, 0};
    Instantiate("Effect/AddStarEffect", score)->AddComponent<AddStarEffectCtrl>()->Init(triple);
    constexpr int kStars = 5;
    for (int k = 0; k < kStars; ++k) {
        Instantiate("Effect/StarEffect", score)
            ->AddComponent<StarEffectCtrl>()
            ->Init(triple, counter, k, {}, kStars);
    }
    std::vector<Image> frames;
    int nearCounter = 0;
    for (int frame = 1; frame <= 84; ++frame) {
        world.Frame();
        if (frame % 12 == 0) {
            frames.push_back(Renderer::Instance().DrawScreen());
            Keep(frames.back(), "star_flight_" + std::to_string(frame));
        }
        if (frame == 60) {
            // A second in, the first stars have landed and the later ones close in on the
            // counter, in the upper left.
            nearCounter = Bright(frames.back(), {0, 1334 - 400}, {400, 1334});
        }
    }
    EXPECT_GT(Bright(frames[0], {275, 400}, {475, 600}), 200) << "the burst and the swelling stars";
    EXPECT_GT(nearCounter, 200);
}

TEST(FlightPicture, CoinsBurstAroundTheirStartAndFlyIntoTheCounter) {
    UiWorld world;
    Renderer::Instance().Attach(OpenOffscreenContext());
    UiWorld::Template("Test/Level", kLevel);
    const Ref<Node> level = Instantiate("Test/Level");
    const Ref<Node> counter = level->Require("Score/Counter");
    counter->Require<SpriteImage>()->SetSprite(
        ResManager::Instance().ResSprite("icon_coin", "Atlas/UI"));
    const Ref<Node> start = Node::Create("Start", level->Require("Score"));
    start->SetAnchoredPosition({0, -200});
    world.Frame();

    AddStrengthAnim::ShowAnim(10, start, counter, {});
    std::vector<Image> frames;
    for (int frame = 1; frame <= 96; ++frame) {
        world.Frame();
        if (frame % 16 == 0) {
            frames.push_back(Renderer::Instance().DrawScreen());
            Keep(frames.back(), "coin_flight_" + std::to_string(frame));
        }
    }
    // Grown in their burst around the start point, half a second in.
    EXPECT_GT(Bright(frames[1], {375 - 200, 467 - 200}, {375 + 200, 467 + 200}), 1000);
    // On their way in, a second in.
    EXPECT_GT(Bright(frames[3], {0, 467}, {375, 1334}), 300);
}

}  // namespace
}  // namespace plume
