#include <array>
#include <chrono>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/shapes.h"
#include "support/test_engine.h"

namespace plume {
namespace {

Ref<MeshRenderer> Place(std::shared_ptr<Mesh> mesh, Vec3 position, Vec3 degrees = Vec3(0)) {
    Ref<Node> node = Node::Create("Shape");
    node->SetPosition(position);
    node->SetRotation(FromEuler(degrees));
    Ref<MeshRenderer> renderer = node->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    return renderer;
}

/// A tray of felt with wooden walls, a heap of 150 plump shapes in it, a camera above and the sun.
class Heap : public testing::Test {
protected:
    void SetUp() override {
        Renderer::Instance().Attach(OpenOffscreenContext());

        Ref<Node> eye = Node::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->SetPosition({0, 15, -6.5F});
        eye->SetRotation(LookRotation(Vec3(0, 0, 0.6F) - eye->Position()));
        camera = eye->AddComponent<Camera>();
        camera->fieldOfView = 42;
        camera->clearColor = Color::FromHex(0x2B3550);

        Ref<Node> sun = Node::Create("Sun");
        // From the upper left of the screen, a little towards the player.
        sun->SetRotation(LookRotation(Vec3(0.4F, -0.85F, -0.35F)));
        light = sun->AddComponent<Light>();

        Ref<MeshRenderer> felt =
            Place(RoundedBox({7, 0.4F, 11}, 0, 0x1F6F78FF, 0x1F6F78FF, 1), {0, -0.2F, 0});
        felt->castsShadows = false;
        felt->SetMaterials({std::make_shared<Material>(SurfaceLook{kWhite, 0, 0})});
        const std::shared_ptr<Mesh> side =
            RoundedBox({0.4F, 0.8F, 11.4F}, 0.15F, 0xB98552FF, 0xA8743FFF, 3);
        const std::shared_ptr<Mesh> end =
            RoundedBox({7.4F, 0.8F, 0.4F}, 0.15F, 0xB98552FF, 0xA8743FFF, 3);
        Place(side, {-3.7F, 0.4F, 0});
        Place(side, {3.7F, 0.4F, 0});
        Place(end, {0, 0.4F, -5.7F});
        Place(end, {0, 0.4F, 5.7F});

        kinds = {
            RoundedBox({0.9F, 0.9F, 0.9F}, 0.45F, 0xE8413CFF, 0xFFD23FFF),
            RoundedBox({1.0F, 0.7F, 0.7F}, 0.22F, 0x3C8DE8FF, 0xFFFFFFFF),
            RoundedBox({0.6F, 0.6F, 1.2F}, 0.3F, 0x59C24BFF, 0x2F7D32FF),
            RoundedBox({1.0F, 0.45F, 1.0F}, 0.2F, 0xFFB530FF, 0xE8413CFF),
            RoundedBox({0.8F, 0.8F, 0.8F}, 0.3F, 0xA45CE0FF, 0xF2E6FFFF),
            RoundedBox({0.7F, 1.0F, 0.7F}, 0.35F, 0xFF7FB0FF, 0xFFFFFFFF),
        };
        RandomGenerator random(7);
        for (int i = 0; i < 150; ++i) {
            const int layer = i / 50;
            const int spot = i % 50;
            const Vec3 at{-2.6F + static_cast<float>(spot % 5) * 1.3F + random.Range(-0.25F, 0.25F),
                          0.45F + static_cast<float>(layer) * 0.55F,
                          -4.6F + static_cast<float>(spot / 5) * 1.0F + random.Range(-0.2F, 0.2F)};
            const Vec3 turn{random.Range(0.0F, 360.0F), random.Range(0.0F, 360.0F),
                            random.Range(0.0F, 360.0F)};
            items.push_back(Place(kinds[static_cast<std::size_t>(random.Range(0, 6))], at, turn));
        }
        engine.Frame();
    }

    /// Draws, and keeps the picture where `PLUME_PICTURES` says, for a person to look at.
    Image Draw(const char* name) {
        const auto start = std::chrono::steady_clock::now();
        Image image = Renderer::Instance().DrawScreen();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        RecordProperty(name, std::to_string(ms));
        if (const char* folder = std::getenv("PLUME_PICTURES")) {
            WritePng(std::filesystem::path(folder) / (std::string(name) + ".png"), image);
        }
        return image;
    }

    /// The pixel under a world point.
    static std::uint32_t PixelAt(const Image& image, const Camera& camera, Vec3 world) {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        return image.At(static_cast<int>(screen.x), image.size.y - 1 - static_cast<int>(screen.y));
    }

    /// Where the sun casts the shadow of a point onto the floor.
    Vec3 ShadowOnTheFloor(Vec3 point) const {
        return point - light->Direction() * (point.y / light->Direction().y);
    }

    static int Lightness(std::uint32_t pixel) {
        return static_cast<int>((pixel >> 24) + (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF));
    }

    TestEngine engine;
    Ref<Camera> camera;
    Ref<Light> light;
    /// The first is a ball 0.9 across.
    std::array<std::shared_ptr<Mesh>, 6> kinds;
    std::vector<Ref<MeshRenderer>> items;

    /// Clears the tray but for one ball.
    Ref<MeshRenderer> Alone(Vec3 at) {
        for (const Ref<MeshRenderer>& item : items) item->GetNode().SetActive(false);
        return Place(kinds[0], at);
    }
};

TEST_F(Heap, RepeatsByteForByte) {
    Renderer::Statistics firstFrame;
    for (const Smoothing smoothing : {Smoothing::EdgeFilter, Smoothing::Multisample}) {
        Renderer::Instance().SetSmoothing(smoothing);
        const bool filter = smoothing == Smoothing::EdgeFilter;
        const Image first = Draw(filter ? "heap" : "heap-multisampled");
        if (filter) firstFrame = Renderer::Instance().LastFrame();
        const Image second = Draw("heap-again");
        ASSERT_EQ(first.size, Screen::Size());
        EXPECT_TRUE(first == second);
        EXPECT_TRUE(EncodePng(first) == EncodePng(second));
    }
    // Shadows and instancing: one draw a kind and pass, not one an item.
    EXPECT_LT(firstFrame.drawCalls, 30);
    EXPECT_GT(firstFrame.triangles, 2 * 150 * 588);
    // A heap at rest casts the same shadows: they are not drawn again.
    EXPECT_LT(Renderer::Instance().LastFrame().triangles, firstFrame.triangles * 2 / 3);
}

TEST_F(Heap, WhatTheCameraCannotSeeIsNotDrawn) {
    // The second picture keeps the shadows of the first: it counts what the camera draws alone.
    Draw("heap");
    const Image seen = Draw("heap");
    const int triangles = Renderer::Instance().LastFrame().triangles;
    // Behind the camera, far to the side, far ahead: neither they nor their shadows are seen,
    // and the shadows of what is seen stay as sharp.
    for (const Vec3 at : {Vec3(0, 15, -20), Vec3(40, 0, 0), Vec3(0, 0, 2000)}) {
        Ref<MeshRenderer> unseen = Place(kinds[0], at);
        EXPECT_TRUE(Draw("heap-unseen") == seen) << at.x << " " << at.y << " " << at.z;
        EXPECT_EQ(Renderer::Instance().LastFrame().triangles, triangles);
        unseen->GetNode().Destroy();
        engine.Frame();
    }
    Place(kinds[0], {0, 3, 0});
    Draw("heap-seen");
    EXPECT_GT(Renderer::Instance().LastFrame().triangles, triangles);
}

TEST_F(Heap, ShadowsFallOnTheFloor) {
    // A ball held above the felt.
    const Vec3 lone{0, 1.5F, 0};
    Alone(lone);
    const Vec3 shadowed = ShadowOnTheFloor(lone);
    const Vec3 open{-2, 0, 2};

    // Soft shadows, then hard ones.
    for (const int quality : {5, 2}) {
        Renderer::Instance().SetQualityLevel(quality);
        const Image withShadows = Draw("heap-lone");
        EXPECT_LT(Lightness(PixelAt(withShadows, *camera, shadowed)),
                  Lightness(PixelAt(withShadows, *camera, open)) - 60)
            << quality;
    }
    Renderer::Instance().SetQualityLevel(0);
    const Image without = Draw("heap-without-shadows");
    EXPECT_NEAR(Lightness(PixelAt(without, *camera, shadowed)),
                Lightness(PixelAt(without, *camera, open)), 12);
}

TEST_F(Heap, AShadowFollowsWhatCastsItWhenItMoves) {
    const Vec3 lone{0, 1.5F, 0};
    Ref<MeshRenderer> ball = Alone(lone);
    const Vec3 open{-2, 0, 2};
    // The second picture is drawn with the shadows kept from the first.
    Draw("heap-lone");
    Draw("heap-lone-again");

    const Vec3 moved = lone + Vec3(2, 0, 0);
    ball->GetNode().SetPosition(moved);
    const Image after = Draw("heap-lone-moved");
    EXPECT_LT(Lightness(PixelAt(after, *camera, ShadowOnTheFloor(moved))),
              Lightness(PixelAt(after, *camera, open)) - 60);
    EXPECT_NEAR(Lightness(PixelAt(after, *camera, ShadowOnTheFloor(lone))),
                Lightness(PixelAt(after, *camera, open)), 12);

    // Drawn afresh, with nothing kept, the picture is the same.
    Renderer::Instance().Attach(OpenOffscreenContext());
    EXPECT_TRUE(Draw("heap-lone-moved-afresh") == after);
}

TEST_F(Heap, OutlineRingsThePressedItem) {
    const Vec3 lone{0, 0.45F, 0};
    Ref<MeshRenderer> pressed = Alone(lone);
    const Image plain = Draw("heap-unpressed");

    auto outline = std::make_shared<Material>();
    outline->shading = Shading::Outline;
    outline->color = Color::FromHex(0xFFF36B);
    outline->outlineWidth = 8;
    std::vector<std::shared_ptr<Material>> materials = pressed->Materials();
    materials.push_back(outline);
    pressed->SetMaterials(materials);
    const Image outlined = Draw("heap-pressed");

    // Just outside the item's silhouette, left and right of it on the screen.
    const Vec3 middle = camera->WorldToScreenPoint(lone);
    const Vec3 edge = camera->WorldToScreenPoint(lone + Vec3(0.45F, 0, 0));
    const float radius = edge.x - middle.x;
    for (const float side : {-1.0F, 1.0F}) {
        const int x = static_cast<int>(middle.x + side * (radius + 4));
        const int y = outlined.size.y - 1 - static_cast<int>(middle.y);
        EXPECT_EQ(outlined.At(x, y), 0xFFF36BFFu) << side;
        EXPECT_NE(plain.At(x, y), 0xFFF36BFFu) << side;
    }
    // The item's own face is not covered.
    const int y = outlined.size.y - 1 - static_cast<int>(middle.y);
    EXPECT_EQ(outlined.At(static_cast<int>(middle.x), y), plain.At(static_cast<int>(middle.x), y));
}

}  // namespace
}  // namespace plume
