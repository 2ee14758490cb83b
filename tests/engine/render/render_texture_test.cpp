/*
 * Renders a small 3D model into a texture and shows that texture inside a canvas form, then reads
 * pixels of the finished screen. Layers keep the two views apart: the view's camera draws only the
 * model's layer and the board's camera draws all but that one. The model, cameras and form must be
 * in place before the world's frame, and DrawScreen then produces both the texture and the screen
 * that shows it.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/canvas/canvas_world.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/sprite_image.h"
#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace plume {
namespace {

/// A ball of `radius`, in rings and segments.
std::shared_ptr<Mesh> Ball(float radius, std::uint32_t color) {
    // Builds 17 rows of 25 vertices from the top pole to the bottom one, then joins neighbouring
    // rows with two triangles per cell, 2304 indices in all. The last vertex of a row repeats the
    // place of the first, so the seam closes without wrapping indices.
    MeshData mesh;
    constexpr int kRings = 16;
    constexpr int kSegments = 24;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float up = kPi * static_cast<float>(ring) / kRings;
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float around = 2 * kPi * static_cast<float>(segment) / kSegments;
            // On a ball around the origin the unit normal is also the direction of the vertex, so
            // scaling it by the radius gives the position.
            const Vec3 normal{std::sin(up) * std::cos(around), std::cos(up),
                              std::sin(up) * std::sin(around)};
            mesh.vertices.push_back({normal * radius, normal, color});
        }
    }
    constexpr std::uint32_t kRow = kSegments + 1;
    for (std::uint32_t ring = 0; ring < kRings; ++ring) {
        for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
            // The cell's first corner; adding kRow gives the same segment one ring down. For ring
            // 1, segment 2 that is 27 and 52, with 28 and 53 beside them.
            const std::uint32_t a = ring * kRow + segment;
            mesh.indices.insert(mesh.indices.end(),
                                {a, a + kRow, a + 1, a + 1, a + kRow, a + kRow + 1});
        }
    }
    mesh.subMeshes = {{0, static_cast<std::uint32_t>(mesh.indices.size()), {kWhite, 0.5F, 0.7F}}};
    // Has to be computed before the mesh is moved from in the return.
    mesh.bounds = BoundsOf(mesh.vertices);
    return std::make_shared<Mesh>(std::move(mesh));
}

/// A pixel of a picture, from the lower left as the screen counts.
std::uint32_t ScreenPixel(const Image& image, Vec2 at) {
    return image.At(static_cast<int>(at.x), image.size.y - 1 - static_cast<int>(at.y));
}

// Colours are packed as red, green, blue, alpha from the top byte down, so 0xE8402AFF has a red of
// 0xE8 and a blue of 0x2A.
int Red(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 24);
}
int Blue(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 8 & 0xFF);
}

TEST(RenderTexture, AThreeDObjectShowsInsideAForm) {
    CanvasWorld world;
    Renderer renderer;
    renderer.Attach(OpenOffscreenContext());
    constexpr int kShownLayer = 8;

    // Far from the board, on a layer that only the view's camera draws.
    const Vec3 away{21000, 20000, 0};
    const Ref<Node> model = Node::Create("Model");
    model->SetPosition(away);
    model->SetLayer(kShownLayer);
    model->AddComponent<MeshRenderer>()->SetMesh(Ball(1, 0xE8402AFF));
    const Ref<Node> top = Node::Create("Cap", model);
    top->SetLocalPosition({0, 1.1F, 0});
    top->SetLayer(kShownLayer);
    top->AddComponent<MeshRenderer>()->SetMesh(Ball(0.35F, 0x3A7BFFFF));
    const Ref<Light> sun = Node::Create("Sun")->AddComponent<Light>();
    sun->GetNode().SetRotation(FromEuler({50, -30, 0}));

    const std::shared_ptr<Texture> view = Texture::MakeRenderTarget({256, 256});
    // A render target keeps no pixels on the CPU side, so there are none to read and updating a
    // region breaks the contract.
    EXPECT_TRUE(view->Pixels().empty());
    EXPECT_THROW(view->Update({0, 0, 1, 1}, {}), ContractError);
    const Ref<Camera> eye = Node::Create("View")->AddComponent<Camera>();
    eye->GetNode().SetPosition(away + Vec3(0, 0.2F, -10));
    eye->projection = Projection::Orthographic;
    eye->orthographicSize = 1.8F;
    eye->clearColor = kClear;
    eye->cullingMask = MaskOf(kShownLayer);
    eye->targetTexture = view;
    // With a target set, the camera measures itself by the texture and not by the screen.
    EXPECT_EQ(eye->PixelRect().size, Vec2(256, 256));

    // The board's camera does not see that layer.
    const Ref<Camera> board = Node::Create("Board")->AddComponent<Camera>();
    board->clearColor = Color::FromHex(0x305070);
    board->cullingMask = ~MaskOf(kShownLayer);
    board->depth = 1;

    const Ref<Node> form = CanvasWorld::MakeCanvas("Form", 10);
    CanvasWorld::Box("Panel", form, {0.5F, 0.5F}, {0, 0}, {600, 600})
        ->AddComponent<SpriteImage>()
        ->SetColor(Color::FromHex(0xFFF1D6));
    const Ref<Node> shown = CanvasWorld::Box("Shown", form, {0.5F, 0.5F}, {0, 0}, {400, 400});
    shown->AddComponent<RawImage>()->SetTexture(view);
    world.Frame();

    const Image picture = renderer.DrawScreen();
    // The picture is written for a person to look at only if the variable names a folder; the
    // checks below don't depend on it.
    if (const char* folder = std::getenv("PLUME_PICTURES")) {
        WritePng(std::filesystem::path(folder) / "object_in_form.png", picture);
    }
    const Vec2 middle = Vec2(Screen::Size()) * 0.5F;
    // The shown box is 400 pixels for a view of 3.6 units, so 40 pixels down is 0.36 units below
    // the eye's centre, well inside the ball of radius 1.
    const std::uint32_t body = ScreenPixel(picture, middle + Vec2(0, -40));
    EXPECT_GT(Red(body), Blue(body) + 40) << std::hex << body;
    // Upright: the blue cap is above the body, as the camera sees it.
    const float capHeight = (1.1F - 0.2F) / 1.8F * 200;
    // The cap's centre is 0.9 above the eye's, half of the 1.8 that the upper 200 pixels cover,
    // hence 100 pixels up.
    const std::uint32_t cap = ScreenPixel(picture, middle + Vec2(0, capHeight));
    EXPECT_GT(Blue(cap), Red(cap)) << std::hex << cap;
    EXPECT_EQ(ScreenPixel(picture, middle + Vec2(-190, -190)), 0xFFF1D6FFu)
        << "where nothing was drawn the texture is clear and the panel shows through";
}

}  // namespace
}  // namespace plume
