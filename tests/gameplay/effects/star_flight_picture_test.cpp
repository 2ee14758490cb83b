// Pictures of a combo's stars on their way from the triple to the star counter, to judge the
// flight by eye (kept where PLUME_PICTURES names a folder) and to check that it is seen.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "ui/ui_world.h"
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

TEST(StarFlightPicture, TheStarsAreSeenFromTheTripleToTheCounter) {
    UiWorld world;
    Renderer::Instance().Attach(OpenOffscreenContext());
    UiWorld::Template("Test/Level", R"({
        "layer": 5,
        "components": { "Canvas": {}, "CanvasScaler": { "scaleMode": "ScaleWithScreenSize",
                        "referenceResolution": [750, 1334], "matchWidthOrHeight": 0 } },
        "children": [
            { "name": "Sky", "anchor": "stretch", "components": { "Image": { "color": "#1B2A4A" } } },
            { "name": "Score", "anchor": "stretch",
              "children": [ { "name": "Counter", "anchor": "top-left", "at": [90, -70],
                              "size": [64, 64],
                              "components": { "Image": { "sprite": "Atlas/UI/icon_star" } } } ] }
        ]
    })");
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

}  // namespace
}  // namespace plume
