#include "engine/canvas/label.h"

#include <cmath>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/canvas_draw_list.h"
#include "engine/text/text_layout.h"
#include "canvas_world.h"
#include "support/allocation_counter.h"

namespace plume {
namespace {

TEST(LabelTest, BestFitShrinksTheTextIntoItsRectangle) {
    CanvasWorld world;
    const Ref<Node> canvas = CanvasWorld::MakeCanvas("Canvas");
    const Ref<Node> node = CanvasWorld::Box("Title", canvas, {0.5F, 0.5F}, {0, 0}, {240, 60});
    const Ref<Label> label = node->AddComponent<Label>();
    label->SetText("Not enough coins to buy this");
    label->SetWrap(false);
    label->SetBestFit(true, 12, 48);
    const std::shared_ptr<const TextLayout> fitted = label->CurrentLayout();
    EXPECT_TRUE(fitted->fits);
    EXPECT_LT(fitted->fontSize, 48);
    EXPECT_GE(fitted->fontSize, 12);
    EXPECT_LE(fitted->extent.size.x, 240);

    // Without it the text keeps its size and overflows, saying so.
    label->SetBestFit(false, 12, 48);
    label->SetFontSize(48);
    EXPECT_FALSE(label->CurrentLayout()->fits);
    EXPECT_EQ(label->CurrentLayout()->fontSize, 48);
}

TEST(LabelTest, GlyphsLieOnWholePixelsAtAnyScale) {
    CanvasWorld world({720, 1280});
    const Ref<Node> canvas = CanvasWorld::MakeCanvas("Canvas");
    const Ref<Node> node =
        CanvasWorld::Box("Score", canvas, {0.5F, 0.5F}, {0.3F, 10.7F}, {300, 80});
    node->AddComponent<Label>()->SetText("12 345");
    world.Frame();
    const auto vertices = canvas->GetComponent<Canvas>()->DrawList().Vertices();
    ASSERT_FALSE(vertices.empty());
    for (const Vertex2D& vertex : vertices) {
        EXPECT_NEAR(vertex.position.x, std::round(vertex.position.x), 1e-3F);
        EXPECT_NEAR(vertex.position.y, std::round(vertex.position.y), 1e-3F);
    }
}

TEST(LabelTest, AClockLabelLaysEachNewTextOutWithoutAllocating) {
    CanvasWorld world;
    const Ref<Node> canvas = CanvasWorld::MakeCanvas("Canvas");
    const Ref<Node> node = CanvasWorld::Box("Time", canvas, {0.5F, 0.5F}, {0, 0}, {200, 60});
    const Ref<Label> label = node->AddComponent<Label>();
    // Every digit once, so that the atlas has them all.
    label->SetText("0123456789:");
    world.Frame();
    label->SetText("02:00");
    world.Frame();
    {
        const std::shared_ptr<const TextLayout> held = label->CurrentLayout();
        const Rect heldExtent = held->extent;
        label->SetText("1:59:58");
        const std::shared_ptr<const TextLayout> longer = label->CurrentLayout();
        EXPECT_NE(longer, held) << "a layout that a caller holds is not overwritten";
        EXPECT_EQ(held->quads.size(), 5U);
        EXPECT_EQ(held->extent, heldExtent);
        EXPECT_EQ(longer->quads.size(), 7U);
    }
    label->SetText("01:59");
    world.Frame();

    {
        const AllocationCounter counter;
        // A new text every time, as a clock shows: none of them is among the kept layouts.
        for (int left = 118; left > 60; --left) {
            label->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
            world.Frame();
        }
        EXPECT_EQ(counter.Count(), 0);
    }
    EXPECT_EQ(label->CurrentLayout()->quads.size(), 5U);
}

TEST(LabelTest, LabelsWithoutALanguageFollowThePlayers) {
    Label label;
    EXPECT_EQ(label.Style().language, Label::PlayerLanguage());
    const std::uint32_t revision = Label::PlayerLanguageRevision();
    Label::SetPlayerLanguage("zh-Hant");
    EXPECT_EQ(label.Style().language, "zh-Hant");
    EXPECT_NE(Label::PlayerLanguageRevision(), revision);
    label.SetLanguage("ar");
    EXPECT_EQ(label.Style().language, "ar");
    Label::SetPlayerLanguage("en");
}

}  // namespace
}  // namespace plume
