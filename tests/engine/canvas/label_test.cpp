#include "engine/canvas/label.h"

#include <gtest/gtest.h>

#include "engine/text/text_layout.h"
#include "canvas_world.h"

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
