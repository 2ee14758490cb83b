// Draws a small screen of the canvas through the renderer: a popup panel, a sliced button with
// its label, a clock filled part way round and a list scrolled half way. With `PLUME_PICTURES`
// set, the picture is kept there as "canvas.png" for a person to look at.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/linear_layout_group.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/screen_rect.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/sprite_image.h"
#include "engine/content/resources.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "canvas_world.h"

namespace plume {
namespace {

/// A rounded rectangle of `size` pixels with a rim and a light band at the top, as the kit's
/// panels and buttons are drawn; its corners make it sliced.
std::shared_ptr<const Sprite> RoundedSprite(int size, float radius, float rim, Color fill,
                                            Color edge, Color gloss) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    const float half = static_cast<float>(size) * 0.5F;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The centre of the pixel, measured from the middle of the sprite with y upwards,
            // while the rows count downwards. In a sprite of 96 pixels the first pixel is at
            // (-47.5, 47.5).
            const Vec2 p{static_cast<float>(x) + 0.5F - half,
                         half - (static_cast<float>(y) + 0.5F)};
            // How far the pixel lies beyond the inner box on which the round corners are centred.
            // By symmetry one quarter stands for all four.
            const Vec2 q = glm::abs(p) - Vec2(half - radius);
            // The signed distance to the outline, negative inside. With size 96 and radius 40 the
            // inner box reaches 8 from the middle. A pixel half way down the left edge has q =
            // (39.5, -7.5) and gives 39.5 - 40 = -0.5, just inside. The corner pixel has q =
            // (39.5, 39.5) and gives about 15.9, well outside.
            const float outside =
                glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0F) - radius;
            // Softens the outline over one pixel: full at half a pixel inside, 0.5 on the line and
            // nothing from half a pixel outside.
            const float coverage = Clamp01(0.5F - outside);
            Color color = outside > -rim ? edge : fill;
            // The light band starts above 35% of the half height, which is 16.8 pixels above the
            // middle for a size of 96, and leaves the rim alone.
            if (outside <= -rim && p.y > half * 0.35F) color = Lerp(fill, gloss, 0.6F);
            const std::size_t at = (static_cast<std::size_t>(y) * size + x) * 4;
            pixels[at] = static_cast<std::uint8_t>(std::lround(color.r * 255));
            pixels[at + 1] = static_cast<std::uint8_t>(std::lround(color.g * 255));
            pixels[at + 2] = static_cast<std::uint8_t>(std::lround(color.b * 255));
            // Coverage goes into the alpha alone. The colour is not multiplied by it, so the soft
            // edge keeps its full colour.
            pixels[at + 3] = static_cast<std::uint8_t>(std::lround(coverage * color.a * 255));
        }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->page =
        std::make_shared<Texture>(IVec2{size, size}, PixelFormat::Rgba8, std::move(pixels));
    sprite->rect = {0, 0, size, size};
    // The first row of pixels is the top one, which is why v runs from 1 to 0 here.
    sprite->uv = {0, 1, 1, 0};
    // Each corner slice holds the whole curve and two pixels more. With size 96 and radius 40 the
    // borders are 42, which leaves 96 - 84 = 12 pixels in the middle to stretch. The light band
    // lies within the top slice and so keeps its height on a large panel.
    const float border = radius + 2;
    sprite->border = {border, border, border, border};
    return sprite;
}

// The label is returned so that the caller can still change what is not covered here, such as its
// alignment.
Ref<Label> AddLabel(const Ref<Node>& node, const char* text, float size, Color color, Color outline,
                    float outlineWidth) {
    const Ref<Label> label = node->AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetBold(true);
    label->SetColor(color);
    label->SetOutline(outline, outlineWidth);
    return label;
}

// Takes y from the bottom of the screen, as the canvas does, while the image's rows start at the
// top: in an image 1334 high, y = 20 is row 1313. The value holds red in its highest byte, then
// green, blue and alpha.
std::uint32_t ScreenPixel(const Image& image, int x, int y) {
    return image.At(x, image.size.y - 1 - y);
}

TEST(CanvasPicture, APopupWithAButtonAClockAndAList) {
    CanvasWorld world;
    // A machine that cannot open an offscreen context skips the test and does not fail it.
    try {
        Renderer::Instance().Attach(OpenOffscreenContext());
    } catch (const std::exception& error) {
        GTEST_SKIP() << error.what();
    }
    const Color cream = Color::FromHex(0xFFF4DC);
    const Color brown = Color::FromHex(0x6B3E1E);
    const Ref<Node> canvas = CanvasWorld::MakeCanvas("Popup");
    const Ref<Node> sky = Node::Create("Sky", canvas);
    // Anchors at opposite corners with a size delta of zero stretch the sky over the whole canvas.
    sky->SetAnchors({0, 0}, {1, 1});
    sky->SetSizeDelta({0, 0});
    sky->AddComponent<SpriteImage>()->SetColor(Color::FromHex(0x7EC8F0));

    // Centred on a screen of 750 by 1334, the panel covers x from 65 to 685 and y from 177 to
    // 1157. The checks at the end are worked out from these numbers, so moving or resizing it
    // means changing them too.
    const Ref<Node> panel = CanvasWorld::Box("Panel", canvas, {0.5F, 0.5F}, {0, 0}, {620, 980});
    const Ref<SpriteImage> frame = panel->AddComponent<SpriteImage>();
    frame->SetSprite(RoundedSprite(96, 40, 12, cream, Color::FromHex(0xC8874A), kWhite));
    frame->SetType(ImageType::Sliced);
    const Ref<Node> title = CanvasWorld::Box("Title", panel, {0.5F, 1}, {0, -70}, {560, 90});
    AddLabel(title, "Daily Reward", 56, kWhite, brown, 4);

    const Ref<Node> clock = CanvasWorld::Box("Clock", panel, {0.5F, 1}, {-150, -230}, {200, 200});
    const Ref<SpriteImage> rim = clock->AddComponent<SpriteImage>();
    rim->SetSprite(
        RoundedSprite(64, 32, 6, Color::FromHex(0xFFE9A8), Color::FromHex(0xB07A2A), kWhite));
    // 170 within 200 leaves a ring of 15 in which the clock's rim shows.
    const Ref<Node> hand = CanvasWorld::Box("Fill", clock, {0.5F, 0.5F}, {0, 0}, {170, 170});
    const Ref<SpriteImage> fill = hand->AddComponent<SpriteImage>();
    fill->SetSprite(
        RoundedSprite(64, 32, 0, Color::FromHex(0xF5A623), kWhite, Color::FromHex(0xFFD27A)));
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Radial360);
    fill->SetFillOrigin(FillOrigin::Top);
    // 0.65 of a turn is 234 degrees, taken clockwise from the top. It passes the bottom and ends
    // 54 degrees beyond it, on the lower left.
    fill->SetFillAmount(0.65F);

    // The window is centred at (485, 927) and 260 high, so its lower edge is at y = 797. The last
    // check reads a pixel ten below that, where the panel has to show and not a row that was
    // scrolled out.
    const Ref<Node> view = CanvasWorld::Box("List", panel, {0.5F, 1}, {110, -230}, {300, 260});
    view->AddComponent<SpriteImage>()->SetColor(Color::FromHex(0xEAD9B8));
    view->AddComponent<RectMask>();
    const Ref<Node> content = Node::Create("Content", view);
    // Held by its upper edge and as wide as the window, so that the content hangs down from the
    // top.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5F, 1});
    content->SetSizeDelta({0, 8 * 70});
    auto rows = content->AddComponent<VerticalLayoutGroup>();
    rows->padding = {10, 10, 10, 10};
    rows->spacing = 10;
    const char* names[] = {"Coins", "Hearts", "Stars",   "Hint",
                           "Undo",  "Freeze", "Shuffle", "Chest"};
    for (int i = 0; i < 8; ++i) {
        const Ref<Node> row = Node::Create(names[i], content);
        row->AddComponent<SpriteImage>()->SetColor(i % 2 ? Color::FromHex(0xFFFFFF)
                                                         : Color::FromHex(0xFCEBC8));
        AddLabel(row, names[i], 34, brown, kClear, 0)->SetAlignment(TextAnchor::MiddleLeft);
    }
    const Ref<ScrollRect> scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // The rows are laid out before the list is scrolled, because a normalized position is a share
    // of what overflows: 560 of content less 260 of window leaves 300, and 0.5 of that is 150.
    Layouts::Apply();
    scroll->SetVerticalNormalizedPosition(0.5F);

    const Ref<Node> button = CanvasWorld::Box("Play", panel, {0.5F, 0}, {0, 150}, {380, 130});
    const Ref<SpriteImage> face = button->AddComponent<SpriteImage>();
    face->SetSprite(RoundedSprite(96, 40, 10, Color::FromHex(0x4CC64A), Color::FromHex(0x2B7A2A),
                                  Color::FromHex(0x9BEA8A)));
    face->SetType(ImageType::Sliced);
    button->AddComponent<Button>();
    const Ref<Node> caption = Node::Create("Label", button);
    caption->SetAnchors({0, 0}, {1, 1});
    caption->SetSizeDelta({0, 0});
    AddLabel(caption, "Collect", 60, kWhite, Color::FromHex(0x1F5A1E), 5);

    world.Frames(2);
    const Image image = Renderer::Instance().DrawScreen();
    // The picture is written before the pixels are checked, so it is there to look at when a check
    // fails.
    if (const char* folder = std::getenv("PLUME_PICTURES")) {
        WritePng(std::filesystem::path(folder) / "canvas.png", image);
    }
    // The sky around the panel, the cream inside it, and the clock filled round from the top:
    // its lower right quarter is orange and the part just left of the top is not.
    EXPECT_EQ(ScreenPixel(image, 20, 20), 0x7EC8F0FFu);
    // The shift drops the alpha and leaves the plain colour. The point lies between the list above
    // it and the button below it.
    EXPECT_EQ(ScreenPixel(image, 375, 500) >> 8, 0xFFF4DCu);
    // From the middle of the screen, 490 up to the panel's upper edge and 230 down again, which
    // gives (225, 927).
    const Vec2 center{375 - 150, 667 + 490 - 230};
    // Right and below by 40 is 135 degrees clockwise from the top, within the 234 that are filled.
    const std::uint32_t filled =
        ScreenPixel(image, static_cast<int>(center.x + 40), static_cast<int>(center.y - 40));
    // Left by 20 and up by 60 is about 342 degrees, past the end of the fill, so the pale disc of
    // the clock shows through.
    const std::uint32_t empty =
        ScreenPixel(image, static_cast<int>(center.x - 20), static_cast<int>(center.y + 60));
    // Red above 0xE0 and blue below 0x40 mean the orange, 0xF5A623. The pale disc has far more
    // blue, which the next check relies on.
    EXPECT_GT(filled >> 24, 0xE0u);
    EXPECT_LT(filled >> 8 & 0xFF, 0x40u);
    EXPECT_GT(empty >> 8 & 0xFF, 0x80u);
    // Nothing of the list is drawn below its window.
    EXPECT_EQ(ScreenPixel(image, 375 + 110, 667 + 490 - 230 - 140) >> 8, 0xFFF4DCu);
}

/// The same screen in the kit's own drawings, as the game's forms use them.
TEST(CanvasPicture, TheKitsDrawingsSliceAndFill) {
    CanvasWorld world;
    try {
        Renderer::Instance().Attach(OpenOffscreenContext());
    } catch (const std::exception& error) {
        GTEST_SKIP() << error.what();
    }
    const std::shared_ptr<SpriteAtlas> kit = Resources::Load<SpriteAtlas>("Atlas/UI");
    // An assertion, because the lookups below go through the atlas.
    ASSERT_TRUE(kit);
    // A missing name is reported by that name and the drawing goes on, so one run lists all the
    // names that were not found.
    const auto sprite = [&](const char* name) {
        std::shared_ptr<const Sprite> found = kit->Find(name);
        EXPECT_TRUE(found) << name;
        return found;
    };
    const Color brown = Color::FromHex(0x6B3E1E);
    const Ref<Node> canvas = CanvasWorld::MakeCanvas("Popup");
    const Ref<Node> back = Node::Create("Backdrop", canvas);
    back->SetAnchors({0, 0}, {1, 1});
    back->SetSizeDelta({0, 0});
    back->AddComponent<SpriteImage>()->SetSprite(
        Resources::Load<SpriteAtlas>("Atlas/home")->Find("backdrop"));
    // Created after the backdrop and before the panel, so it darkens the one and not the other.
    const Ref<Node> dimmer = Node::Create("Dimmer", canvas);
    dimmer->SetAnchors({0, 0}, {1, 1});
    dimmer->SetSizeDelta({0, 0});
    dimmer->AddComponent<SpriteImage>()->SetColor(kBlack.WithAlpha(0.45F));

    const Ref<Node> panel = CanvasWorld::Box("Panel", canvas, {0.5F, 0.5F}, {0, -20}, {640, 900});
    const Ref<SpriteImage> frame = panel->AddComponent<SpriteImage>();
    frame->SetSprite(sprite("panel"));
    frame->SetType(ImageType::Sliced);
    // Anchored to the middle of the panel's upper edge with no offset, so half of the ribbon
    // stands out above the panel.
    const Ref<Node> ribbon = CanvasWorld::Box("Ribbon", panel, {0.5F, 1}, {0, 0}, {560, 150});
    const Ref<SpriteImage> band = ribbon->AddComponent<SpriteImage>();
    band->SetSprite(sprite("ribbon"));
    band->SetType(ImageType::Sliced);
    const Ref<Node> title = CanvasWorld::Box("Title", ribbon, {0.5F, 0.5F}, {0, 10}, {440, 90});
    AddLabel(title, "Daily Reward", 52, kWhite, brown, 4);

    const Ref<Node> clock = CanvasWorld::Box("Clock", panel, {0.5F, 1}, {-160, -250}, {180, 180});
    clock->AddComponent<SpriteImage>()->SetSprite(sprite("icon_clock"));
    // The same icon is drawn twice: a faint one at 35% for the whole dial, and on top of it a
    // solid one that is filled for 0.7 of the way.
    clock->GetComponent<SpriteImage>()->SetColor(kWhite.WithAlpha(0.35F));
    const Ref<Node> hand = CanvasWorld::Box("Fill", clock, {0.5F, 0.5F}, {0, 0}, {180, 180});
    const Ref<SpriteImage> fill = hand->AddComponent<SpriteImage>();
    fill->SetSprite(sprite("icon_clock"));
    fill->SetType(ImageType::Filled);
    fill->SetFillOrigin(FillOrigin::Top);
    fill->SetFillAmount(0.7F);

    const Ref<Node> view = CanvasWorld::Box("List", panel, {0.5F, 1}, {110, -270}, {320, 300});
    view->AddComponent<RectMask>();
    const Ref<Node> content = Node::Create("Content", view);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5F, 1});
    // Six rows of 90 make 540 in a window of 300, which leaves 240 to scroll.
    content->SetSizeDelta({0, 6 * 90});
    auto rows = content->AddComponent<VerticalLayoutGroup>();
    rows->spacing = 10;
    // Read together with the counts by one index, so both lists need an entry for each of the six
    // rows.
    const char* icons[] = {"icon_coin", "icon_heart", "icon_star",
                           "icon_coin", "icon_heart", "icon_star"};
    const char* counts[] = {"x 500", "x 3", "x 12", "x 1500", "x 5", "x 30"};
    for (int i = 0; i < 6; ++i) {
        const Ref<Node> row = Node::Create("Row", content);
        const Ref<SpriteImage> pill = row->AddComponent<SpriteImage>();
        pill->SetSprite(sprite("pill"));
        pill->SetType(ImageType::Sliced);
        // Centred 45 from the row's left edge and 70 wide, the icon covers 10 to 80. The count
        // starts at 90, clear of it.
        const Ref<Node> icon = CanvasWorld::Box("Icon", row, {0, 0.5F}, {45, 0}, {70, 70});
        icon->AddComponent<SpriteImage>()->SetSprite(sprite(icons[i]));
        const Ref<Node> count = Node::Create("Count", row);
        count->SetAnchors({0, 0}, {1, 1});
        count->SetOffsets({90, 0}, {-20, 0});
        AddLabel(count, counts[i], 38, kWhite, brown, 3)->SetAlignment(TextAnchor::MiddleLeft);
    }
    const Ref<ScrollRect> scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // As in the first test, the layout has to be done before the scroll position is set.
    Layouts::Apply();
    scroll->SetVerticalNormalizedPosition(0.6F);

    const Ref<Node> button = CanvasWorld::Box("Play", panel, {0.5F, 0}, {0, 140}, {400, 150});
    const Ref<SpriteImage> face = button->AddComponent<SpriteImage>();
    face->SetSprite(sprite("button_green"));
    face->SetType(ImageType::Sliced);
    button->AddComponent<Button>()->sprites.pressed = sprite("button_green_pressed");
    const Ref<Node> caption = Node::Create("Label", button);
    caption->SetAnchors({0, 0}, {1, 1});
    // Only the lower edge is raised, by 10, which lifts the centre of the text by 5 above the
    // middle of the button.
    caption->SetOffsets({20, 10}, {-20, 0});
    AddLabel(caption, "Collect", 60, kWhite, Color::FromHex(0x1F5A1E), 5);

    // A finger holds the button down, so it is drawn sunk onto its lip.
    world.Frame();
    // The frame before this gives the button its place on the screen, from which the point is
    // taken. No release follows, so the button is still held when the screen is drawn.
    world.Push(PointerInput::Phase::Down, ScreenRect::Bounds(*button).Center());
    world.Frames(2);
    const Image image = Renderer::Instance().DrawScreen();
    if (const char* folder = std::getenv("PLUME_PICTURES")) {
        WritePng(std::filesystem::path(folder) / "canvas_kit.png", image);
    }
    // The green of the button reaches its middle, past the slices' borders.
    const std::uint32_t middle = ScreenPixel(image, 375 - 150, 667 - 20 - 450 + 140);
    // Compares green with red and not with an exact colour, so the kit's shade of green may change
    // without breaking the test.
    EXPECT_GT(middle >> 16 & 0xFF, middle >> 24 & 0xFF);
}

}  // namespace
}  // namespace plume
