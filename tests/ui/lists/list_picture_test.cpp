// Draws a form with a recycling list of a thousand players, scrolled by a finger, and a paged
// view of three offers with their indicators, through the renderer. With `PLUME_PICTURES` set,
// the picture is kept there as "lists.png" for a person to look at.

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/canvas/toggle.h"
#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "ui/lists/scroll_view_page.h"
#include "ui/lists/scroll_view_page_bar.h"
#include "ui/lists/ui_list.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

// The sizes carry the numbers used by the test. A row is 110 high with 14 between rows, so rows
// repeat every 124. The view inside the panel is 720 - 40 - 84 = 596 high. The paged content is
// 1800 wide, three pages of 600, with offers of 560 starting 20 into their page at 20, 620 and
// 1220. "Row" and "Dot" are patterns that the list and the page bar reach by relative path, so
// renaming or moving them breaks those references.
constexpr const char* kListsForm = R"({
    "layer": 5,
    "components": { "Canvas": {}, "CanvasScaler": {},
                    "OrvelGraphicRaycaster": { "raycastMode": "Vantor" }, "CUIForm": {} },
    "children": [
      { "name": "Backdrop", "anchor": "stretch", "inset": [0, 0, 0, 0],
        "components": { "Image": { "sprite": "Atlas/home/backdrop" } } },
      { "name": "Row", "active": false, "size": [560, 110],
        "components": { "Image": { "sprite": "Atlas/UI/card", "type": "Sliced" },
                        "CUIListElement": {} },
        "children": [
          { "name": "Name", "anchor": "stretch", "inset": [36, 0, 150, 0],
            "components": { "Label": { "fontSize": 40, "bold": true, "color": "#6B3E1E",
                                       "alignment": "MiddleLeft" } } },
          { "name": "Coin", "anchor": "right", "at": [-60, 0], "size": [64, 64],
            "components": { "Image": { "sprite": "Atlas/UI/icon_coin" } } } ] },
      { "name": "Panel", "anchor": "top", "at": [0, -440], "size": [660, 720],
        "components": { "Image": { "sprite": "Atlas/UI/panel", "type": "Sliced" },
                        "CUIList": { "m_elementTemplate": "../Row", "m_useOptimized": true,
                                     "m_elementSpacing": [0, 14] } },
        "children": [
          { "name": "Ribbon", "anchor": "top", "at": [0, 10], "size": [560, 140],
            "components": { "Image": { "sprite": "Atlas/UI/ribbon", "type": "Sliced" } },
            "children": [{ "name": "Title", "anchor": "stretch", "inset": [0, 30, 0, 20],
              "components": { "Label": { "text": "Friends", "fontSize": 56, "bold": true,
                                         "outlineColor": "#8A3B12", "outlineWidth": 4 } } }] },
          { "name": "View", "anchor": "stretch", "inset": [50, 40, 50, 84],
            "components": { "RectMask": {}, "Image": { "color": "#00000000" },
                            "ScrollRect": { "content": "Content" } },
            "children": [{ "name": "Content" }] } ] },
      { "name": "Offers", "anchor": "bottom", "at": [0, 330], "size": [600, 300],
        "components": { "RectMask": {}, "Image": { "color": "#00000000" },
                        "ScrollViewPage": { "content": "Content", "vertical": false },
                        "ScrollViewPageBar": { "playOnAwake": false, "tipsRoot": "../Dots",
                                               "tipsItemPfb": "../Dot" } },
        "children": [{ "name": "Content", "anchor": [0, 0, 0, 1], "pivot": [0, 0.5],
                       "size": [1800, 0], "children": [
          { "name": "Coins", "anchor": [0, 0, 0, 1], "pivot": [0, 0.5], "at": [20, 0],
            "size": [560, -20],
            "components": { "Image": { "sprite": "Atlas/UI/button_gold", "type": "Sliced" } },
            "children": [{ "name": "Text", "anchor": "stretch", "inset": [0, 0, 0, 0],
              "components": { "Label": { "text": "800 coins", "fontSize": 64, "bold": true,
                                         "outlineColor": "#7A4A00", "outlineWidth": 5 } } }] },
          { "name": "Lives", "anchor": [0, 0, 0, 1], "pivot": [0, 0.5], "at": [620, 0],
            "size": [560, -20],
            "components": { "Image": { "sprite": "Atlas/UI/button_green", "type": "Sliced" } },
            "children": [{ "name": "Text", "anchor": "stretch", "inset": [0, 0, 0, 0],
              "components": { "Label": { "text": "Free lives", "fontSize": 64, "bold": true,
                                         "outlineColor": "#1F5A1E", "outlineWidth": 5 } } }] },
          { "name": "Ads", "anchor": [0, 0, 0, 1], "pivot": [0, 0.5], "at": [1220, 0],
            "size": [560, -20],
            "components": { "Image": { "sprite": "Atlas/UI/button_blue", "type": "Sliced" } },
            "children": [{ "name": "Text", "anchor": "stretch", "inset": [0, 0, 0, 0],
              "components": { "Label": { "text": "No ads", "fontSize": 64, "bold": true,
                                         "outlineColor": "#173E7A", "outlineWidth": 5 } } }] }
        ] }] },
      { "name": "Dots", "anchor": "bottom", "at": [0, 140], "size": [180, 40],
        "components": { "HorizontalLayoutGroup": { "spacing": 20 }, "ToggleGroup": {} } },
      { "name": "Dot", "size": [40, 40],
        "components": { "Image": { "color": "#FFFFFFAA" }, "Toggle": { "graphic": "Check", "group": "../Dots" } },
        "children": [{ "name": "Check", "anchor": "stretch", "inset": [6, 6, 6, 6],
                       "components": { "Image": { "color": "#F5A623" } } }] }
    ]
})";

// Flips y as the image stores its top row first, and drops the lowest byte. What remains is
// 0xRRGGBB, so red is the value shifted by 16 and green the byte above the last.
std::uint32_t ScreenPixel(const Image& image, int x, int y) {
    return image.At(x, image.size.y - 1 - y) >> 8;
}

TEST(ListPicture, AScrolledListAndAPagedView) {
    UiWorld world;
    // The whole test needs a drawing context; where none can be opened it is skipped, including
    // the checks that read no pixels.
    try {
        Renderer::Instance().Attach(OpenOffscreenContext());
    } catch (const std::exception& error) {
        GTEST_SKIP() << error.what();
    }
    UiWorld::Template("UIForm/Lists", kListsForm);
    const Ref<CUIForm> form = UiWorld::Forms().OpenForm("UIForm/Lists", false, true, false);
    world.Frame();
    const Ref<CUIList> list = form->GetNode().Require<CUIList>("Panel");
    // Added before the count is set, so no row is set up without it. Elements are recycled among a
    // thousand entries, so the text must be derived from the index each time: index 0 shows
    // "Player 1". The form is the owner of the handler.
    list->onInitElement.Add({form, [](CUIList&, int index, Ref<CUIListElement> row) {
                                 row->GetNode().Require<Label>("Name")->SetText(
                                     fmt::format("Player {}", index + 1));
                             }});
    list->SetCount(1000);
    const Ref<ScrollViewPage> pages = form->GetNode().Require<ScrollViewPage>("Offers");
    const Ref<ScrollViewPageBar> bar = form->GetNode().Require<ScrollViewPageBar>("Offers");
    // The bar does not start by itself ("playOnAwake" is false), so it is told the number of pages
    // here. Without this the indicators read below would not be there.
    bar->SetTipsCount(pages->GetCount());

    // A finger scrolls the list down by a row and a half and turns the offers by a page.
    const Vec2 inList{375, 800};
    world.Push(PointerInput::Phase::Down, inList);
    world.Frame();
    // Ten moves of 18.6 add up to 186, which is 1.5 times the row step of 124. A frame after each
    // move makes it a steady drag instead of one jump.
    for (int i = 1; i <= 10; ++i) {
        world.Push(PointerInput::Phase::Move, inList + Vec2(0, 18.6F * i));
        world.Frame();
    }
    // The finger rests before it lifts, and the release comes at the same point, so no recent
    // movement is left that could carry the list past the row and a half.
    world.Frames(20);
    world.Push(PointerInput::Phase::Up, inList + Vec2(0, 186));
    world.Frame();
    const Vec2 inOffers{375, 330};
    world.Push(PointerInput::Phase::Down, inOffers);
    world.Frame();
    // Four moves of 30 to the left make 120, a fifth of the 600 wide page. This time the finger
    // lifts without resting, and that short, quick drag must be enough to turn the page.
    for (int i = 1; i <= 4; ++i) {
        world.Push(PointerInput::Phase::Move, inOffers + Vec2(-30.F * i, 0));
        world.Frame();
    }
    world.Push(PointerInput::Phase::Up, inOffers + Vec2(-120, 0));
    // Gives the page time to slide into place before the index, the indicators and the picture are
    // looked at.
    world.Frames(60);
    EXPECT_EQ(pages->Index(), 1);
    EXPECT_TRUE(bar->Indicators()[1]->IsOn());
    EXPECT_FALSE(bar->Indicators()[0]->IsOn()) << "the indicators share a group";

    const Image image = Renderer::Instance().DrawScreen();
    // Saved before the remaining checks, so a wrong row count or colour can still be seen in the
    // picture.
    if (const char* folder = std::getenv("PLUME_PICTURES")) {
        WritePng(std::filesystem::path(folder) / "lists.png", image);
    }
    // Scrolled by 186, the 596 high view spans 186 to 782. Row 1 (124 to 234) is still partly in
    // and row 6 (744 to 854) has begun, so rows 1 to 6 are in use out of a thousand.
    EXPECT_EQ(list->UsedElements().size(), 6u);
    // The green offer fills the middle of the paged view.
    const std::uint32_t offer = ScreenPixel(image, 375, 300);
    // Compares green with red. The green offer is the second page, so this holds the drawn picture
    // to the page index checked above.
    EXPECT_GT(offer >> 8 & 0xFF, offer >> 16);
}

}  // namespace
}  // namespace plume
