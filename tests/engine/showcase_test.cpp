// The engine whole: a heap of 150 plump bodies falls into a tray and comes to rest, lit and
// shadowed, under a canvas that speaks every script the game is translated into. With
// `PLUME_PICTURES` set, the picture is kept there as "showcase.png" for a person to look at.

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/convex_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/shapes.h"
#include "support/test_engine.h"

namespace plume {
namespace {

// Half the inner size of the tray, which spans x from -3 to 3 and z from -4.5 to 4.5. The walls,
// the rim, the starting positions and the final check all build on these two values.
constexpr float kHalfWidth = 3;
constexpr float kHalfDepth = 4.5F;
constexpr float kWallHeight = 12;
constexpr float kThickness = 2;
constexpr int kItems = 150;
// Six seconds at 60 frames a second, the time the heap gets to come to rest.
constexpr int kFrames = 6 * 60;

// Read side by side with the languages below: entry i there names the language of line i here. A
// new line needs an entry in both arrays and room on the card.
constexpr std::array<const char*, 11> kLines{
    "Level complete!", "Hoàn thành cấp độ!", "Уровень пройден!", "关卡完成！",
    "關卡完成！",      "レベルクリア！",     "레벨 완료!",       "ผ่านด่านแล้ว!",
    "स्तर पूरा हुआ!",     "اكتمل المستوى!",     "Tap three alike",
};
constexpr std::array<const char*, 11> kLanguages{"en", "vi", "ru", "zh-Hans", "zh-Hant", "ja",
                                                 "ko", "th", "hi", "ar",      "en"};

// A collider without a mesh, so it holds the heap but is not drawn.
void Wall(Vec3 center, Vec3 size) {
    const Ref<Node> node = Node::Create("Wall");
    node->SetPosition(center);
    node->AddComponent<BoxCollider>()->SetSize(size);
}

// The counterpart of `Wall`: a mesh without a collider, seen but never touched by the bodies.
Ref<Node> Solid(const std::shared_ptr<Mesh>& mesh, Vec3 at) {
    const Ref<Node> node = Node::Create("Tray");
    node->SetPosition(at);
    node->AddComponent<MeshRenderer>()->SetMesh(mesh);
    return node;
}

/// One run from the seed: the tray, the falling heap, the canvas; answers the picture.
struct Showcase {
    // The engine is built first, in the initializer list, because the body at once reaches for the
    // renderer, the physics and the nodes. The same seed goes to the engine and to the generator
    // that scatters the items.
    explicit Showcase(std::uint64_t seed) : engine(seed) {
        Renderer::Instance().Attach(OpenOffscreenContext());
        Physics::Instance().SetGravity({0, -20, 0});

        const Ref<Node> eye = Node::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->SetPosition({0, 16, -7.5F});
        // The view runs from (0, 16, -7.5) to (0, 0, 0.9), thus along (0, -16, 8.4): steeply down
        // and a little forward.
        eye->SetRotation(LookRotation(Vec3(0, 0, 0.9F) - eye->Position()));
        const Ref<Camera> camera = eye->AddComponent<Camera>();
        camera->fieldOfView = 44;
        camera->clearColor = Color::FromHex(0x2B3550);
        const Ref<Node> sun = Node::Create("Sun");
        sun->SetRotation(LookRotation(Vec3(0.4F, -0.85F, -0.35F)));
        sun->AddComponent<Light>();

        // The felt floor and the wooden rim that is seen, and the walls that hold the heap.
        const Ref<Node> felt = Solid(RoundedBox({2 * kHalfWidth + 1, 0.4F, 2 * kHalfDepth + 1}, 0,
                                                0x1F6F78FF, 0x1F6F78FF, 1),
                                     {0, -0.2F, 0});
        // Nothing drawn lies below the felt, so its shadow would fall on nothing.
        felt->GetComponent<MeshRenderer>()->castsShadows = false;
        const std::shared_ptr<Mesh> side =
            RoundedBox({0.5F, 0.9F, 2 * kHalfDepth + 1}, 0.18F, 0xB98552FF, 0xA8743FFF, 3);
        const std::shared_ptr<Mesh> end =
            RoundedBox({2 * kHalfWidth + 1, 0.9F, 0.5F}, 0.18F, 0xB98552FF, 0xA8743FFF, 3);
        Solid(side, {-kHalfWidth - 0.25F, 0.45F, 0});
        Solid(side, {kHalfWidth + 0.25F, 0.45F, 0});
        Solid(end, {0, 0.45F, -kHalfDepth - 0.25F});
        Solid(end, {0, 0.45F, kHalfDepth + 0.25F});
        // The outer size is 2 * (3 + 2) = 10 by 2 * (4.5 + 2) = 13. As all four walls run the full
        // outer length, they overlap in the corners and leave no gap there.
        const float outerWidth = 2 * (kHalfWidth + kThickness);
        const float outerDepth = 2 * (kHalfDepth + kThickness);
        Wall({0, -kThickness / 2, 0}, {outerWidth, kThickness, outerDepth});
        // Centred at x = -4 and 2 thick, it covers -5 to -3. Moving the centre without the
        // thickness would shift the inner face away from the rim.
        Wall({-kHalfWidth - kThickness / 2, kWallHeight / 2, 0},
             {kThickness, kWallHeight, outerDepth});
        Wall({kHalfWidth + kThickness / 2, kWallHeight / 2, 0},
             {kThickness, kWallHeight, outerDepth});
        Wall({0, kWallHeight / 2, -kHalfDepth - kThickness / 2},
             {outerWidth, kWallHeight, kThickness});
        Wall({0, kWallHeight / 2, kHalfDepth + kThickness / 2},
             {outerWidth, kWallHeight, kThickness});

        const std::array<std::shared_ptr<Mesh>, 6> kinds{
            RoundedBox({0.9F, 0.9F, 0.9F}, 0.45F, 0xE8413CFF, 0xFFD23FFF),
            RoundedBox({1.0F, 0.7F, 0.7F}, 0.22F, 0x3C8DE8FF, 0xFFFFFFFF),
            RoundedBox({0.6F, 0.6F, 1.2F}, 0.3F, 0x59C24BFF, 0x2F7D32FF),
            RoundedBox({1.0F, 0.45F, 1.0F}, 0.2F, 0xFFB530FF, 0xE8413CFF),
            RoundedBox({0.8F, 0.8F, 0.8F}, 0.3F, 0xA45CE0FF, 0xF2E6FFFF),
            RoundedBox({0.7F, 1.0F, 0.7F}, 0.35F, 0xFF7FB0FF, 0xFFFFFFFF),
        };
        // The picture depends on the order of the draws from this generator. The braced lists
        // below are evaluated from left to right, which plain function arguments do not promise.
        // One more draw anywhere changes all items after it.
        RandomGenerator random(seed);
        for (int i = 0; i < kItems; ++i) {
            const std::shared_ptr<Mesh>& mesh = kinds[static_cast<std::size_t>(random.Range(0, 6))];
            const Ref<Node> holder = Node::Create("Item");
            // The integer division i / 50 gives three layers, whose centres start at heights of
            // 1.5, 3.1 and 4.7, each plus up to 1.2. The margin of 0.7 keeps the centres within
            // 2.3 of the middle in x and 3.8 in z, clear of the walls.
            holder->SetPosition({random.Range(0.7F - kHalfWidth, kHalfWidth - 0.7F),
                                 1.5F + static_cast<float>(i / 50) * 1.6F + random.Range(0.F, 1.2F),
                                 random.Range(0.7F - kHalfDepth, kHalfDepth - 0.7F)});
            holder->SetRotation(FromEuler(
                {random.Range(0.F, 360.F), random.Range(0.F, 360.F), random.Range(0.F, 360.F)}));
            const Ref<Node> model = Node::Create("Model", holder);
            model->AddComponent<MeshRenderer>()->SetMesh(mesh);
            // The collider is made from the points of the drawn mesh, so what touches is what is
            // seen. The mesh and the collider sit on the child, the body on the holder, whose
            // position the test reads.
            std::vector<Vec3> hull;
            for (const MeshVertex& vertex : mesh->Data().vertices) hull.push_back(vertex.position);
            model->AddComponent<ConvexCollider>()->SetPoints(hull);
            const Ref<RigidBody> body = holder->AddComponent<RigidBody>();
            // Continuous detection keeps a fast body from passing through another between two
            // steps.
            body->SetContinuous(true);
            items.push_back(holder);
            bodies.push_back(body);
        }

        // A cream card at the top of the screen with a line in each script, white on colour.
        const Ref<Node> canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        const Ref<Node> card = Node::Create("Card", canvas);
        card->SetAnchors({0, 1}, {1, 1});
        card->SetPivot({0.5F, 1});
        card->SetAnchoredPosition({0, -24});
        card->SetSizeDelta({-48, 560});
        card->AddComponent<SpriteImage>()->SetColor(Color::FromHex(0xF2994A).WithAlpha(0.92F));
        for (std::size_t i = 0; i < kLines.size(); ++i) {
            const Ref<Node> line = Node::Create("Line", card);
            line->SetAnchors({0, 1}, {1, 1});
            line->SetPivot({0.5F, 1});
            // Lines are 48 high and 49 apart. The last one, i = 10, starts at -502 and ends at
            // -550, just inside the card's height of 560.
            line->SetAnchoredPosition({0, -12 - 49.F * static_cast<float>(i)});
            line->SetSizeDelta({-32, 48});
            const Ref<Label> label = line->AddComponent<Label>();
            label->SetLanguage(kLanguages[i]);
            label->SetText(kLines[i]);
            label->SetFontSize(38);
            // The size may shrink from 38 down to 20 where a translation is too wide for its line.
            label->SetBestFit(true, 20, 38);
            label->SetBold(true);
            label->SetColor(kWhite);
            label->SetOutline(Color::FromHex(0x6B3E1E), 3);
        }
    }

    /// Runs the fall, then answers the picture.
    Image Play() {
        engine.Frames(kFrames);
        return Renderer::Instance().DrawScreen();
    }

    // Declared before the references, so that it is built first and destroyed last.
    TestEngine engine;
    std::vector<Ref<Node>> items;
    std::vector<Ref<RigidBody>> bodies;
};

TEST(Showcase, AHeapComesToRestUnderEveryScriptAndLooksTheSameTwice) {
    Image first;
    {
        Showcase showcase(11);
        first = showcase.Play();
        int awake = 0;
        for (std::size_t i = 0; i < showcase.items.size(); ++i) {
            const Vec3 at = showcase.items[i]->Position();
            EXPECT_TRUE(std::abs(at.x) < kHalfWidth && std::abs(at.z) < kHalfDepth && at.y > 0)
                << "item " << i << " escaped to " << at.x << ", " << at.y << ", " << at.z;
            // A body that has settled has to be asleep, not merely slow.
            awake += showcase.bodies[i]->IsSleeping() ? 0 : 1;
        }
        EXPECT_EQ(awake, 0) << "bodies still moving after " << kFrames / 60 << " s";
        if (const char* folder = std::getenv("PLUME_PICTURES")) {
            WritePng(std::filesystem::path(folder) / "showcase.png", first);
        }
    }
    Showcase again(11);
    // Compared inside `EXPECT_TRUE`, so a mismatch does not print two whole pictures.
    EXPECT_TRUE(again.Play() == first) << "the same seed drew another picture";
}

}  // namespace
}  // namespace plume
