/*
 * Inspects the vertices and runs a canvas produces, without looking at pixels. The fixture lays
 * out a panel with a title, a button and a scrolling list, and runs a few frames so that the list
 * has settled before a test reads it. The tests then change one thing at a time, run a frame and
 * compare the list's revision, clip rectangles, textures or vertex counts. A change shows in the
 * list only after that frame.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/label.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/sprite_image.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "canvas_world.h"
#include "support/allocation_counter.h"

namespace plume {
namespace {

/// A sprite of 4 by 4 pixels on a page of its own, with a border of one pixel.
std::shared_ptr<const Sprite> SmallSprite() {
    auto sprite = std::make_shared<Sprite>();
    // Four by four pixels at four bytes each make the 64 bytes, all 255 for opaque white.
    sprite->page = std::make_shared<Texture>(IVec2{4, 4}, PixelFormat::Rgba8,
                                             std::vector<std::uint8_t>(64, 255));
    sprite->rect = {0, 0, 4, 4};
    sprite->uv = {0, 1, 1, 0};
    // The border is what gives a sliced image its nine parts; the vertex counts in the tests rely
    // on it.
    sprite->border = {1, 1, 1, 1};
    return sprite;
}

class DrawListTest : public testing::Test {
protected:
    DrawListTest() {
        panel = CanvasWorld::Box("Panel", canvas, {0.5F, 0.5F}, {0, 0}, {500, 600});
        const Ref<SpriteImage> image = panel->AddComponent<SpriteImage>();
        image->SetSprite(SmallSprite());
        image->SetType(ImageType::Sliced);
        title = CanvasWorld::Box("Title", panel, {0.5F, 1}, {0, -60}, {400, 80});
        title->AddComponent<Label>()->SetText("Settings");
        // Controls that tick and glide, standing still.
        const Ref<Node> close = CanvasWorld::Box("Close", panel, {1, 1}, {-40, -40}, {88, 88});
        close->AddComponent<SpriteImage>();
        close->AddComponent<Button>();
        const Ref<Node> list = CanvasWorld::Box("List", panel, {0.5F, 0.5F}, {0, -100}, {400, 300});
        const Ref<Node> rows = CanvasWorld::Box("Rows", list, {0.5F, 1}, {0, 0}, {400, 900});
        // With the pivot on the top edge the 900 units of rows hang down from the top of the 300
        // unit list.
        rows->SetPivot({0.5F, 1});
        list->AddComponent<ScrollRect>()->content = rows;
        world.Frames(3);
    }

    const CanvasDrawList& List() const { return canvas->GetComponent<Canvas>()->DrawList(); }

    CanvasWorld world;
    Ref<Node> canvas = CanvasWorld::MakeCanvas("Canvas");
    Ref<Node> panel;
    Ref<Node> title;
};

TEST_F(DrawListTest, ItIsMadeAgainOnlyWhenSomethingChanged) {
    // Nine slices of the panel, then the glyphs on the atlas page.
    ASSERT_GE(List().Runs().size(), 2u);
    EXPECT_EQ(List().Vertices().size() % 3, 0u);
    // Nine quads of two triangles, with three vertices each and none shared, make 54.
    EXPECT_EQ(List().Runs()[0].vertexCount, 9u * 6);
    // The mouse resting over the close button costs nothing either.
    Input::Instance().Push(
        PointerInput{PointerInput::Phase::Move, {700, 930}, PointerInput::kMouse});
    world.Frames(3);

    std::uint32_t revision = List().Revision();
    int allocations = 0;
    {
        // The count is read inside this block and checked after it, so that only the 50 frames are
        // measured and not the work of the checks.
        const AllocationCounter counter;
        world.Frames(50);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(List().Revision(), revision);

    // A colour, a rectangle and a group's alpha each make it again.
    panel->GetComponent<SpriteImage>()->SetColor(Color::FromHex(0xFFEEDD));
    world.Frame();
    EXPECT_NE(List().Revision(), revision);
    // The revision is taken afresh after each change, so the next check cannot pass on account of
    // the one before.
    revision = List().Revision();
    title->SetAnchoredPosition({0, -70});
    world.Frame();
    EXPECT_NE(List().Revision(), revision);
    revision = List().Revision();
    panel->AddComponent<CanvasGroup>()->alpha = 0.5F;
    world.Frame();
    EXPECT_NE(List().Revision(), revision);
    // The lowest byte of a vertex colour is its alpha. Half of 255 is 127.5, which rounds up to
    // 0x80.
    EXPECT_EQ(List().Vertices()[0].color & 0xFF, 0x80u);
}

TEST_F(DrawListTest, MasksClipAndOverridingCanvasesDrawApart) {
    panel->AddComponent<RectMask>();
    world.Frame();
    // This reference is read only until the next frame; after that the test asks for the runs
    // again.
    const auto& runs = List().Runs();
    ASSERT_GE(runs.size(), 2u);
    EXPECT_FALSE(runs[0].clip.has_value());
    ASSERT_TRUE(runs.back().clip.has_value());
    // The mask clips the panel's children and not its own picture. The panel is centred on (375,
    // 667), so its lower left corner is (375 - 250, 667 - 300).
    EXPECT_EQ(*runs.back().clip, (Rect{{125, 367}, {500, 600}}));

    const Ref<Canvas> own = title->AddComponent<Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(5);
    world.Frame();
    const std::shared_ptr<const Texture> glyphs = CanvasSystem::Instance().GlyphPage(0);
    // The title holds the only label, so once it has a canvas of its own no glyphs remain in the
    // outer list.
    for (const CanvasDrawList::Run& run : List().Runs()) EXPECT_NE(run.texture, glyphs);
    EXPECT_EQ(own->DrawList().Runs().front().texture, glyphs);
    EXPECT_EQ(own->DrawList().SortingOrder(), 5);
    EXPECT_GT(own->DrawList().Vertices().size(), 0u);
}

TEST_F(DrawListTest, ARawImageDrawsItsPartOfATextureAndAHiddenMaskOnlyClips) {
    const Ref<Node> picture = CanvasWorld::Box("Picture", canvas, {0, 0}, {100, 100}, {100, 50});
    const Ref<RawImage> raw = picture->AddComponent<RawImage>();
    const auto texture = std::make_shared<Texture>(IVec2{8, 8}, PixelFormat::Rgba8);
    raw->SetTexture(texture);
    raw->SetUvRect({{0.5F, 0}, {0.5F, 0.25F}});
    world.Frame();
    // The picture was added to the canvas after the panel, so it is drawn last and owns the last
    // run.
    const CanvasDrawList::Run& run = List().Runs().back();
    EXPECT_EQ(run.texture, texture);
    ASSERT_EQ(run.vertexCount, 6u);
    // The quad's upper left corner shows the part's upper left corner.
    Vec2 upperLeftUv{1};
    // The starting value of (1, 1) differs from the expected corner, so the check also fails if no
    // vertex lies at (50, 125).
    for (std::uint32_t i = 0; i < run.vertexCount; ++i) {
        const Vertex2D& vertex = List().Vertices()[run.firstVertex + i];
        if (vertex.position == Vec2(50, 125)) upperLeftUv = vertex.uv;
    }
    EXPECT_EQ(upperLeftUv, Vec2(0.5F, 0));
    raw->SetNativeSize();
    // The part is half the width and a quarter of the height of an 8 by 8 texture, which is 4 by 2
    // pixels.
    EXPECT_EQ(picture->LocalRect().size, Vec2(4, 2));

    // A mask that hides its own graphic still clips what lies below it.
    const std::size_t before = List().Vertices().size();
    panel->AddComponent<Mask>()->showMaskGraphic = false;
    world.Frame();
    // Exactly the panel's 54 vertices are gone. The first run now belongs to one of its children,
    // which is why it carries a clip.
    EXPECT_EQ(List().Vertices().size(), before - 9 * 6);
    EXPECT_TRUE(List().Runs().front().clip.has_value());
}

}  // namespace
}  // namespace plume
