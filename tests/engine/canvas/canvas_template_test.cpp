/*
 * Builds a popup from a JSON string through Template::Parse and Instantiate, then checks what came
 * out by path, by rectangle and by tapping it. The lookups and the rectangle check run before any
 * frame; the taps then drive frames through CanvasWorld. A second template shows that bad data is
 * refused while parsing.
 */
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/screen_rect.h"
#include "engine/canvas/sprite_image.h"
#include "engine/content/template.h"
#include "engine/core/failure.h"
#include "engine/render/sprite_atlas.h"
#include "canvas_world.h"

namespace plume {
namespace {

TEST(CanvasTemplate, AFormDescribedInJsonWorksInTheFrameItIsMade) {
    CanvasWorld world;
    const std::shared_ptr<Template> form = Template::Parse(R"({
        "name": "Popup", "layer": 5,
        "components": {
            "Canvas": {"mode": "ScreenOverlay", "sortingOrder": 3010},
            "CanvasScaler": {"matchWidthOrHeight": 0},
            "GraphicRaycaster": {}
        },
        "children": [{
            "name": "Freeze", "anchor": "bottom", "at": [0, 200], "size": [176, 176],
            "components": {
                "Image": {"sprite": "Atlas/dialog/dialog_icon_freeze", "alphaHitThreshold": 0.5},
                "Button": {"transition": "Sink", "sinkDepth": 6, "targetGraphic": "."}
            },
            "children": [{
                "name": "Label", "anchor": "stretch", "inset": [0, 0, 0, 0],
                "components": {"Label": {"text": "Freeze", "fontSize": 36, "alignment": "LowerCenter", "raycastTarget": false,
                                         "outlineColor": "#1F5A1E", "outlineWidth": 3}}
            }]
        }]})",
                                                           "popup.json");
    const Ref<Node> popup = form->Instantiate();
    const Ref<Node> freeze = popup->Require("Freeze");
    const Ref<SpriteImage> image = freeze->GetComponent<SpriteImage>();
    ASSERT_TRUE(image && image->GetSprite());
    EXPECT_EQ(image->GetSprite()->name, "dialog_icon_freeze");
    EXPECT_EQ(popup->GetComponent<Canvas>()->SortingOrder(), 3010);
    EXPECT_EQ(popup->Require<Label>("Freeze/Label")->Alignment(), TextAnchor::LowerCenter);
    // The 750 by 1334 screen is one canvas unit per pixel, and the bottom anchor sits at x = 375.
    // With half of 176 being 88, the box starts at (287, 112).
    EXPECT_EQ(ScreenRect::Bounds(*freeze), (Rect{{375 - 88, 200 - 88}, {176, 176}}));

    int clicks = 0;
    freeze->GetComponent<Button>()->onClick.Add({kNoOwner, [&] { ++clicks; }});
    world.Tap({375, 200});
    EXPECT_EQ(clicks, 1);
    // The corner of the drawing is clear, and lets the pointer through.
    world.Tap({375 - 86, 200 - 86});
    // The tap at (289, 114) is two units inside the rectangle's corner, so a test on the rectangle
    // alone would count it. The image's alphaHitThreshold of 0.5 is what turns it away.
    EXPECT_EQ(clicks, 1);

    // Only Parse is called here, so the unknown sprite has to be found before anything is
    // instantiated.
    EXPECT_THROW(Template::Parse(R"({"name": "Bad", "components": {
                     "Image": {"sprite": "Atlas/dialog/no_such_sprite"}}})",
                                 "bad.json"),
                 DataError);
}

}  // namespace
}  // namespace plume
