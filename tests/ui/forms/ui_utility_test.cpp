/*
 * Checks the helpers of `CUIUtility` and the grey effect of `CUIGrey` on small worlds and
 * hand-made nodes. There is no common fixture: a test that needs forms, nodes or preferences
 * builds its own `UiWorld` first. Greying an image and giving it a sprite can both change its
 * material, so those tests compare material pointers to tell a shared object, a copy and the
 * image's own material apart.
 */
#include "ui/forms/ui_utility.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/sprite_image.h"
#include "engine/content/template.h"
#include "engine/render/material.h"
#include "engine/storage/preferences.h"
#include "ui/effects/ui_grey.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

TEST(UiUtilityTest, TheViewSizeIsWhatTheScalerFitsOnTheScreen) {
    UiWorld world({1080, 2340});
    UiWorld::Template("UIForm/V", R"({ "components": { "Canvas": {}, "CanvasScaler": {},
                                                       "CUIForm": {} } })");
    CUIForm* form = UiWorld::Forms().OpenForm("UIForm/V", false, true, false);
    CanvasScaler& scaler = *form->GetCanvasScaler();
    struct Case {
        ScreenMatch match;
        float weight;
        Vec2 size;
    };
    // The design is 750 by 1334. Matching the width scales by 1080 / 750 = 1.44, and 2340 / 1.44 =
    // 1625 units fit in height. Matching the height scales by 2340 / 1334 = 1.754, which leaves
    // 1080 / 1.754 = 615.7 in width. `Expand` takes the smaller scale and `Shrink` the larger,
    // whatever the weight.
    for (const Case& c : {Case{ScreenMatch::MatchWidthOrHeight, 0, {750, 1625}},
                          Case{ScreenMatch::MatchWidthOrHeight, 1, {615.7F, 1334}},
                          Case{ScreenMatch::Expand, 0, {750, 1625}},
                          Case{ScreenMatch::Shrink, 0, {615.7F, 1334}}}) {
        scaler.screenMatch = c.match;
        scaler.matchWidthOrHeight = c.weight;
        // No frame runs after the change, so the size has to be worked out from the scaler's
        // present settings.
        const Vec2 size = CUIUtility::GetViewSize(*form);
        EXPECT_NEAR(size.x, c.size.x, 0.1) << static_cast<int>(c.match) << c.weight;
        EXPECT_NEAR(size.y, c.size.y, 0.1) << static_cast<int>(c.match) << c.weight;
    }
    // In this mode the result is the design size, with no regard to the screen.
    scaler.scaleMode = ScaleMode::ConstantPixelSize;
    EXPECT_EQ(CUIUtility::GetViewSize(*form), Vec2(750, 1334));
}

TEST(UiUtilityTest, RemoveEmojiTakesOutBarsTagsControlsAndEmoji) {
    // The bar goes alone, but a closed pair of brackets takes the text inside it along, so the "c"
    // is lost too.
    EXPECT_EQ(CUIUtility::RemoveEmoji("a|b<c>d"), "abd");
    // The tab goes, while the control character 0x1A stays: not all control characters are taken
    // out.
    EXPECT_EQ(CUIUtility::RemoveEmoji("a\tb\x1A"), "ab\x1A");
    EXPECT_EQ(CUIUtility::RemoveEmoji("go \xF0\x9F\x9A\x80!\xF0\x9F\x98\x80"), "go !");
    EXPECT_EQ(CUIUtility::RemoveEmoji("\xF0\x9F\xA4\x96 <b"), "\xF0\x9F\xA4\x96 <b")
        << "a robot lies beyond the range, and an open bracket stays";
    // This character shares the bytes 0x98 and 0x9F with the emoji above, so it survives only if
    // whole code points are compared, not single bytes.
    EXPECT_EQ(CUIUtility::RemoveEmoji("\xE6\x98\x9F"), "\xE6\x98\x9F");
}

TEST(UiUtilityTest, PreferencesAreWrittenOnlyWhenTheyChange) {
    UiWorld world;
    // A missing number reads as 0, so setting 0 changes nothing and no key is made. The check
    // needs a key that has not been written before.
    CUIUtility::SetIntValueToPlayerPrefeb("ui_test", 0);
    EXPECT_FALSE(Prefs::Has("ui_test"));
    CUIUtility::SetIntValueToPlayerPrefeb("ui_test", 4);
    EXPECT_EQ(CUIUtility::GetIntValueToPlayerPrefeb("ui_test"), 4);
    CUIUtility::SetStringValueToPlayerPrefeb("ui_name", "");
    EXPECT_FALSE(Prefs::Has("ui_name"));
}

TEST(UiUtilityTest, GreyIsUndoneToTheGraphicsOwnLook) {
    UiWorld world;
    const Ref<Node> node = Node::Create("Icon");
    const auto image = node->AddComponent<SpriteImage>();
    const auto grey = node->AddComponent<CUIGrey>();
    // `Init` tells the effect which graphic to work on, so it comes before `SetGrey`.
    grey->Init(image);
    grey->SetGrey(true);
    EXPECT_EQ(image->GetEffect(), Effect2D::Grey);
    grey->SetGrey(false);
    EXPECT_EQ(image->GetEffect(), Effect2D::Normal);
    // An image that had no material must end with none, and not with a leftover from the grey
    // look.
    EXPECT_EQ(image->GetMaterial(), nullptr);

    // Two graphics of one material share its grey copy, and each gets its own material back.
    const auto shared = std::make_shared<Material>();
    shared->color = Color{1, 0.5F, 0, 1};
    const auto own = std::make_shared<Material>();
    std::vector<Ref<CUIGrey>> greys;
    std::vector<Ref<SpriteImage>> images;
    // The first two images get the same material and the third another one, so that sharing and
    // keeping apart are both seen in one run.
    for (const auto& material : {shared, shared, own}) {
        const Ref<Node> button = Node::Create("Button");
        images.push_back(button->AddComponent<SpriteImage>());
        images.back()->SetMaterial(material);
        greys.push_back(button->AddComponent<CUIGrey>());
        greys.back()->Init(images.back());
        greys.back()->SetGrey(true);
    }
    ASSERT_NE(images[0]->GetMaterial(), shared);
    // The grey copy belongs to the source material and not to the image: one source gives one
    // copy, and `own` gets a different one.
    EXPECT_EQ(images[0]->GetMaterial(), images[1]->GetMaterial());
    EXPECT_NE(images[2]->GetMaterial(), images[0]->GetMaterial());
    EXPECT_EQ(images[0]->GetMaterial()->color.g, 0.5F) << "a copy of the graphic's own material";
    EXPECT_EQ(images[0]->GetEffect(), Effect2D::Grey);
    // All three are undone before the checks, so turning off the first image of a shared copy must
    // not spoil the second.
    for (const Ref<CUIGrey>& each : greys) each->SetGrey(false);
    EXPECT_EQ(images[0]->GetMaterial(), shared);
    EXPECT_EQ(images[2]->GetMaterial(), own);
    EXPECT_EQ(images[2]->GetEffect(), Effect2D::Normal);

    // This helper greys through the image's colour, unlike `CUIGrey`, which works through effect
    // and material. Undoing it brings red back to 1.
    CUIUtility::SetImageGrey(image, true);
    EXPECT_EQ(image->GetColor().r, CUIUtility::s_Color_Grey.r);
    CUIUtility::SetImageGrey(image, false);
    EXPECT_EQ(image->GetColor().r, 1);
}

TEST(UiUtilityTest, AnImageTakesATemplatesSpriteAndASpecialMaterialKeepingItsMasks) {
    UiWorld world;
    const std::shared_ptr<Template> prefab = Template::Parse(
        R"({ "components": { "Image": { "sprite": "Atlas/UI/pill" } } })", "icon.json");
    const Ref<SpriteImage> source = prefab->Root().GetComponent<SpriteImage>();
    // `source` belongs to the template itself, so what is set on it below changes what the
    // template hands out.
    ASSERT_TRUE(source && source->GetSprite());
    const Ref<SpriteImage> image = Node::Create("Icon")->AddComponent<SpriteImage>();
    const auto masked = std::make_shared<Material>();
    masked->SetFloat("_Stencil", 3);
    masked->SetFloat("_ColorMask", 15);
    image->SetMaterial(masked);

    // A plain sprite's look, or none, leaves the image with no material of its own.
    CUIUtility::SetImageSprite(image, prefab.get(), true);
    EXPECT_EQ(image->GetSprite(), source->GetSprite());
    EXPECT_EQ(image->GetMaterial(), nullptr);

    image->SetMaterial(masked);
    // The template now brings a material of its own, with a stencil of 9 that must not reach the
    // image.
    source->SetMaterial(Material::WithShader("UI/Default_Grey"));
    source->GetMaterial()->SetFloat("_Stencil", 9);
    CUIUtility::SetImageSprite(image, prefab.get(), true);
    ASSERT_NE(image->GetMaterial(), nullptr);
    EXPECT_NE(image->GetMaterial(), source->GetMaterial()) << "a copy";
    EXPECT_EQ(image->GetMaterial()->shader, source->GetMaterial()->shader);
    // The shader comes from the template, but the mask values come from the material the image had
    // before: `_Stencil` 3 in the second place and `_ColorMask` 15 in the last. Values that were
    // never set read as 0.
    EXPECT_EQ(CUIUtility::GetMaterailMaskPars(*image->GetMaterial()),
              (std::array<float, 6>{0, 3, 0, 0, 0, 15}));

    // Without a template the sprite is taken away, not left as it was.
    CUIUtility::SetImageSprite(image, nullptr);
    EXPECT_EQ(image->GetSprite(), nullptr);
}

}  // namespace
}  // namespace plume
