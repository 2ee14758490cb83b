/*
 * Plays effect templates on a canvas frame by frame, takes pictures at chosen frames and judges
 * them by counting the pixels that differ from a flat sky. Running a frame of the world moves the
 * effects on; drawing only records where they stand. Where pixels say too little, the tests ask
 * the particle systems themselves. The pictures of a run are also joined into one strip that can
 * be kept for a person to look at.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_world.h"
#include "engine/canvas/sprite_image.h"
#include "engine/content/template.h"
#include "engine/core/screen.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace plume {
namespace {

/// The square of a picture around the middle of the screen, `side` pixels wide.
Image Middle(const Image& screen, int side, Vec2 offset = {0, 0}) {
    Image part{{side, side}, std::vector<std::uint8_t>(static_cast<std::size_t>(side * side * 4))};
    // The offset counts upwards while rows count downwards, hence the minus. On a 750 by 1334
    // screen a side of 360 starts at (195, 487). Nothing is clamped: the square has to lie wholly
    // on the screen.
    const IVec2 corner = IVec2(Vec2(screen.size) * 0.5F + Vec2(offset.x, -offset.y)) - side / 2;
    for (int y = 0; y < side; ++y) {
        const auto from = static_cast<std::size_t>(((corner.y + y) * screen.size.x + corner.x) * 4);
        // Copied row by row, since a row of the screen is longer than a row of the part.
        std::copy_n(screen.pixels.begin() + static_cast<std::ptrdiff_t>(from), side * 4,
                    part.pixels.begin() + static_cast<std::ptrdiff_t>(y * side * 4));
    }
    return part;
}

/// Pictures side by side, for looking at a sequence at once.
Image Strip(const std::vector<Image>& frames) {
    // Needs at least one frame, and all of them of the first one's size.
    const IVec2 cell = frames.front().size;
    Image strip{{cell.x * static_cast<int>(frames.size()), cell.y},
                std::vector<std::uint8_t>(frames.size() * frames.front().pixels.size())};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (int y = 0; y < cell.y; ++y) {
            // A row of the strip holds that row of every frame in turn. With six frames 360 wide
            // the strip is 2160 wide, so row 1 of the second frame starts at pixel 2160 + 360 =
            // 2520.
            std::copy_n(
                frames[i].pixels.begin() + y * cell.x * 4, cell.x * 4,
                strip.pixels.begin() + (y * strip.size.x + static_cast<int>(i) * cell.x) * 4);
        }
    }
    return strip;
}

/// How many pixels differ from the background's colour.
int Lit(const Image& picture, std::uint32_t background) {
    int lit = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        // The comparison is exact: a pixel only faintly tinted by a particle counts as lit.
        for (int x = 0; x < picture.size.x; ++x) lit += picture.At(x, y) != background;
    }
    return lit;
}

/// Keeps the picture where `PLUME_PICTURES` names a folder.
void Keep(const Image& picture, const std::string& name) {
    if (const char* folder = std::getenv("PLUME_PICTURES")) {
        WritePng(std::filesystem::path(folder) / (name + ".png"), picture);
    }
}

class EffectPictures : public testing::Test {
protected:
    void SetUp() override {
        renderer.Attach(OpenOffscreenContext());
        const Ref<Node> backdrop = CanvasWorld::MakeCanvas("Backdrop", 0);
        // As large as the whole screen and of one colour, so any other colour in a picture comes
        // from an effect. The tests compare with this colour plus a full alpha, 0x1B2A4AFF.
        const Ref<Node> sky = CanvasWorld::Box("Sky", backdrop, {0.5F, 0.5F}, {0, 0}, {750, 1334});
        sky->AddComponent<SpriteImage>()->SetColor(Color::FromHex(0x1B2A4A));
        form = CanvasWorld::MakeCanvas("Form", 10);
    }

    CanvasWorld world;
    Renderer renderer;
    Ref<Node> form;
};

TEST_F(EffectPictures, ATriplesBurstOpensAndEnds) {
    const Ref<Node> burst = Instantiate("Effect/AddStarEffect", form);
    std::vector<Image> frames;
    std::vector<int> lit;
    for (int frame = 0; frame <= 48; ++frame) {
        world.Frame();
        // Takes frames 1, 9, 17, 25, 33 and 41, so lit[2] belongs to frame 17 and lit[5] to frame
        // 41.
        if (frame % 8 == 1) {
            frames.push_back(Middle(renderer.DrawScreen(), 360));
            lit.push_back(Lit(frames.back(), 0x1B2A4AFF));
        }
    }
    Keep(Strip(frames), "burst");
    EXPECT_GT(lit[0], 3000) << "the flash shows at once, above the form's graphics";
    for (const Ref<ParticleSystem>& system : burst->GetComponentsInChildren<ParticleSystem>()) {
        EXPECT_GT(system->DrawList().SortingOrder(), 10) << "it counts from the form's order";
    }
    EXPECT_GT(lit[2], lit[5]) << "the sparkles fade";
    // A form fading out takes its effects with it.
    form->AddComponent<CanvasGroup>()->alpha = 0;
    // The new alpha reaches the picture through a frame of the world, so one has to run before
    // drawing.
    world.Frame();
    EXPECT_EQ(Lit(Middle(renderer.DrawScreen(), 360), 0x1B2A4AFF), 0);
    // Shown again before the wait: otherwise the empty picture at the end could be owed to the
    // fade and not to the particles having died.
    form->GetComponent<CanvasGroup>()->alpha = 1;
    world.Frames(60);
    for (const Ref<ParticleSystem>& system : burst->GetComponentsInChildren<ParticleSystem>()) {
        EXPECT_FALSE(system->IsAlive()) << system->GetNode().Name();
    }
    EXPECT_EQ(Lit(Middle(renderer.DrawScreen(), 360), 0x1B2A4AFF), 0);
}

TEST_F(EffectPictures, AStarLeavesATrail) {
    const Ref<Node> star = Instantiate("Effect/StarEffect", form);
    std::vector<Image> frames;
    for (int frame = 0; frame < 40; ++frame) {
        // Along an arc, as the flight to the counter goes.
        const float t = static_cast<float>(frame) / 40;
        // Starts at (-200, -150), climbs to about y = 58 at t = 5/6 and then sinks a little, while
        // x only grows. The star is moved before the frame runs, so each frame sees it in its new
        // place.
        star->SetAnchoredPosition({-200 + 400 * t, -150 + 500 * t - 300 * t * t});
        world.Frame();
        // Three pictures, at frames 12, 25 and 38.
        if (frame % 13 == 12) frames.push_back(Middle(renderer.DrawScreen(), 560, {0, 60}));
    }
    Keep(Strip(frames), "star_trail");
    const Ref<ParticleSystem> trail = star->Require<ParticleSystem>("Trail");
    EXPECT_GT(trail->ParticleCount(), 15);
    // The trail lies behind the star, in the world.
    float behind = 0;
    for (const auto& particle : trail->Particles()) behind += particle.position.x;
    // As the star only ever moves right, particles left behind in the world have a lower mean x
    // than the star has now; particles carried along would stay around it. With no particles the
    // mean is not a number and the check fails too.
    EXPECT_LT(behind / static_cast<float>(trail->ParticleCount()), star->Position().x);
}

TEST_F(EffectPictures, FireworksOpenOneAfterAnother) {
    Instantiate("Effect/Fireworks", form);
    std::vector<Image> frames;
    for (int frame = 0; frame <= 150; ++frame) {
        world.Frame();
        // Five pictures from frame 20 on, 30 frames apart: the first and third, compared below,
        // show frames 20 and 80.
        if (frame % 30 == 20) frames.push_back(Middle(renderer.DrawScreen(), 700, {0, 150}));
    }
    Keep(Strip(frames), "fireworks");
    EXPECT_LT(Lit(frames[0], 0x1B2A4AFF), Lit(frames[2], 0x1B2A4AFF)) << "more shells open";
}

}  // namespace
}  // namespace plume
