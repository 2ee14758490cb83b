/*
 * Opens small forms from JSON templates in a simulated world and checks how particle effects
 * inside them follow the form: drawing order, hiding, scale, and creation from a template path.
 * Most tests share a fixture that registers a template, opens it and runs one frame, so widgets
 * are read after they have started. The scaler tests need no form: they build one node with a
 * particle system and a scaler, then call the scaler's methods by hand. Later changes are mostly
 * checked without another frame, so those tests also pin down that the effect follows at once.
 */
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/drawing_order.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "ui/effects/framework_particle_script.h"
#include "ui/effects/kord_particle_script.h"
#include "ui/effects/particle_scaler.h"
#include "ui/effects/ui_depth.h"
#include "ui/effects/ui_touch_effect.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_utility.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

/// A form whose "Effect" child carries the particle widget over `sparks` particle systems, beside
/// a "Depth" child with a depth widget over one more.
std::string EffectForm(int sparks, const std::string& widget) {
    // Children are joined by hand, so the comma goes before each entry except the first; zero
    // sparks leaves an empty but valid array.
    std::string children;
    for (int i = 0; i < sparks; ++i) {
        children +=
            fmt::format(R"({}{{ "name": "Spark{}", "components": {{ "ParticleSystem": {{}} }} }})",
                        i == 0 ? "" : ",", i);
    }
    // Doubled braces are literal JSON braces to fmt. `widget` is pasted in as the members of the
    // component's object, so it must be empty or a member list such as "a": true, without braces
    // of its own.
    return fmt::format(R"({{
        "layer": 5,
        "components": {{ "Canvas": {{}}, "CanvasScaler": {{}}, "CUIForm": {{}} }},
        "children": [
            {{ "name": "Effect", "components": {{ "Kord.CUIParticleScript": {{ {0} }} }},
               "children": [{1}] }},
            {{ "name": "Depth", "components": {{ "UIDepth": {{ "order": 1 }} }},
               "children": [{{ "name": "Glow", "components": {{ "ParticleSystem": {{}} }} }}] }}
        ]
    }})",
                       widget, children);
}

// The world is a member, so each test gets a fresh one with its own forms, and form pointers must
// not be kept beyond the test.
class UiParticleEffectsTest : public testing::Test {
protected:
    // The three flags are pooled, camera and reopen: an unpooled form drawn by the camera. The
    // pointer is returned unchecked, so a template that fails to open gives null to the caller.
    CUIForm* Open(const std::string& json) {
        UiWorld::Template("UIForm/Fx", json);
        CUIForm* form = UiWorld::Forms().OpenForm("UIForm/Fx", false, true, false);
        world.Frame();
        return form;
    }

    UiWorld world;
};

// 120 systems put some indices past 100, and the samples sit on both sides of that count: 0 and 99
// below it, 100 and 119 from it on. A widget that stopped collecting at a hundred would leave the
// last two at another order.
TEST_F(UiParticleEffectsTest, EveryRendererBelowTheWidgetTakesTheFormsOrderBeyondAHundred) {
    CUIForm* form = Open(EffectForm(120, ""));
    ASSERT_NE(form, nullptr);
    const Ref<Kord::CUIParticleScript> script =
        form->GetNode().Require<Kord::CUIParticleScript>("Effect");
    EXPECT_EQ(script->RendererCount(), 120);
    const int order = form->GetSortingOrder();
    for (const char* spark :
         {"Effect/Spark0", "Effect/Spark99", "Effect/Spark100", "Effect/Spark119"})
        EXPECT_EQ(DrawingOrder(*form->GetNode().Require(spark)), order) << spark;

    // Moving the form must carry the renderers along with no frame in between. The ASSERT on the
    // next line proves the order really changed; otherwise the last check would pass without
    // showing anything.
    form->SetDisplayOrder(form->GetOpenOrder() + 5);
    ASSERT_NE(form->GetSortingOrder(), order);
    EXPECT_EQ(DrawingOrder(*form->GetNode().Require("Effect/Spark119")), form->GetSortingOrder());
}

// The "Depth" child has order 1, so its glow must read the form's sorting order plus 1, both where
// the form opened and after it is moved. Comparing with the form's current order keeps the test
// independent of the absolute numbers.
TEST_F(UiParticleEffectsTest, DepthWidgetStaysOneStepAboveTheFormAsItIsReordered) {
    CUIForm* form = Open(EffectForm(1, ""));
    const Ref<Node> glow = form->GetNode().Require("Depth/Glow");
    EXPECT_EQ(DrawingOrder(*glow), form->GetSortingOrder() + 1);
    form->SetDisplayOrder(form->GetOpenOrder() + 100);
    EXPECT_EQ(DrawingOrder(*glow), form->GetSortingOrder() + 1);
}

// An endless effect, which is how the widget starts out here, keeps its node active and only
// changes layer, so it goes on playing unseen. One that is not endless has its node switched off
// and on again. Hide and Appear are given the same flag, so each Appear undoes the Hide before it.
TEST_F(UiParticleEffectsTest, HidingMovesAnEndlessEffectToTheHiddenLayerOrSwitchesItOff) {
    CUIForm* form = Open(EffectForm(2, ""));
    const Ref<Node> effect = form->GetNode().Require("Effect");
    form->Hide(HideByCustom);
    EXPECT_EQ(form->GetNode().Require("Effect/Spark1")->Layer(), CUIUtility::c_hideLayer);
    EXPECT_TRUE(effect->IsActiveSelf());
    form->Appear(HideByCustom);
    EXPECT_EQ(form->GetNode().Require("Effect/Spark1")->Layer(), CUIUtility::c_uiLayer);

    // Changed while the form is showing, so the hide and the appear that follow both take the
    // other branch.
    effect->Require<Kord::CUIParticleScript>()->m_isEndlessPlay = false;
    form->Hide(HideByCustom);
    EXPECT_FALSE(effect->IsActiveSelf());
    form->Appear(HideByCustom);
    EXPECT_TRUE(effect->IsActiveSelf());
}

// With the form at 0.5, the widget takes 1 / 0.5 = 2 on x and y, which cancels the form's scale on
// screen; z comes out as 0. The form is scaled after opening, so ResetScale has to be called to
// work the value out again.
TEST_F(UiParticleEffectsTest, FixingTheScaleToTheFormUndoesTheFormsScale) {
    CUIForm* form = Open(EffectForm(1, R"("m_isFixScaleToForm": true)"));
    form->GetNode().SetLocalScale(Vec3(0.5F));
    form->GetNode().Require<Kord::CUIParticleScript>("Effect")->ResetScale();
    EXPECT_EQ(form->GetNode().Require("Effect")->LocalScale(), Vec3(2, 2, 0));
}

TEST_F(UiParticleEffectsTest, FormMakesItsEffectOnceFromATemplatePathAndOrdersItAboveItself) {
    // The file must be mounted before the form opens, because the widget loads its effect while
    // opening. Its scale of 3 differs from 1 on purpose, to show below that the made effect does
    // not keep it.
    MountFiles({{"templates/Effect/Burst.json",
                 R"({ "components": { "ParticleSystem": {} }, "scale": [3, 3, 3] })"}});
    CUIForm* form = Open(R"({
        "layer": 5, "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": {} },
        "children": [
            { "name": "Fx", "components": { "Framework.CUIParticleScript": {
                "m_resPath": "Effect/Burst", "addSortingOrder": 2 } } },
            { "name": "Missing", "components": { "Framework.CUIParticleScript": {
                "m_resPath": "Effect/Nothing" } } }
        ]
    })");
    const Ref<Framework::CUIParticleScript> fx =
        form->GetNode().Require<Framework::CUIParticleScript>("Fx");
    const Ref<Node> effect = fx->Effect();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Parent().Get(), &fx->GetNode());
    EXPECT_EQ(effect->LocalScale(), Vec3(1));
    EXPECT_EQ(DrawingOrder(*effect), form->GetSortingOrder() + 2);
    // One holder means the widget alone keeps the template; a second load or a missed release
    // would show in this count.
    ASSERT_TRUE(fx->Asset());
    EXPECT_EQ(fx->Asset().handle()->retainCount(), 1);

    // A second open must find the effect already made: the same node comes back and the child
    // count stays 1.
    fx->OnOpen();
    EXPECT_EQ(fx->Effect(), effect);
    EXPECT_EQ(fx->GetNode().ChildCount(), 1);

    // A path that leads nowhere leaves the widget without an effect, and no depth widget is added
    // for it either.
    const Ref<Node> missing = form->GetNode().Require("Missing");
    EXPECT_FALSE(missing->Require<Framework::CUIParticleScript>()->Effect());
    EXPECT_FALSE(missing->GetComponent<UIDepth>());
}

// A 1080 by 2340 screen at a width of 750 is 750 * 2340 / 1080 = 1625 high, against 1334 in the
// design. With match 0 the particles shrink to 1334 / 1625, about 0.821, so a start size of 10
// becomes about 8.21. With match 0.5 or 1 the scale stays 1.
TEST(UiParticleScale, ParticlesFollowTheFormsAspectOnlyWhenItsScalerKeepsTheWidth) {
    UiWorld world({1080, 2340});
    for (const auto& [match, expected] : {std::pair{0.0F, 750.0F / 1625 / (750.0F / 1334)},
                                          std::pair{0.5F, 1.0F}, std::pair{1.0F, 1.0F}}) {
        // Each match value needs a path of its own, so that every pass loads its own template
        // instead of an earlier one.
        const std::string path = fmt::format("UIForm/Tall{}", match);
        UiWorld::Template(path, fmt::format(R"({{
            "layer": 5,
            "components": {{ "Canvas": {{}}, "CanvasScaler": {{ "matchWidthOrHeight": {} }},
                             "CUIForm": {{}} }},
            "children": [{{ "name": "Effect", "components": {{
                "Kord.CUIParticleScript": {{ "m_isFixScaleToParticleSystem": true }},
                "ParticleSystem": {{ "startSize": 10 }} }} }}]
        }})",
                                            match));
        CUIForm* form = UiWorld::Forms().OpenForm(path, false, true, false);
        world.Frame();
        const Ref<Node> effect = form->GetNode().Require("Effect");
        const Ref<ParticleScaler> scaler = effect->GetComponent<ParticleScaler>();
        ASSERT_TRUE(scaler) << match;
        EXPECT_NEAR(scaler->particleScale, expected, 1e-3) << match;
        EXPECT_NEAR(effect->Require<ParticleSystem>()->startSize.max, 10 * expected, 1e-2) << match;
        EXPECT_EQ(effect->LocalScale(), Vec3(1)) << "only the particles are scaled";
        // Closing only marks the form; the frames let it be removed before the next pass opens
        // another.
        UiWorld::Forms().CloseForm(form);
        world.Frames(2);
    }
}

struct Sparks {
    Ref<Node> root;
    Ref<ParticleSystem> system;
    Ref<ParticleScaler> scaler;
};
// No frame runs in here, so a test can still set the scaler's fields before the scaler's first
// frame.
Sparks MakeSparks() {
    Sparks sparks;
    sparks.root = Node::Create("Sparks");
    sparks.system = sparks.root->AddComponent<ParticleSystem>();
    sparks.system->startSpeed = {10, 20};
    sparks.system->startSize = 4;
    sparks.system->gravity = {0, -8, 0};
    sparks.scaler = sparks.root->AddComponent<ParticleScaler>();
    return sparks;
}

// Scaling multiplies the system's current values by new scale over old: from 1 to 2, speeds 10 to
// 20 become 20 to 40, size 4 becomes 8 and gravity -8 becomes -16.
TEST_F(UiParticleEffectsTest, ScalerMultipliesByTheChangeAndIgnoresRepeatsAndNonPositiveScales) {
    Sparks sparks = MakeSparks();
    world.Frame();
    sparks.scaler->particleScale = 2;
    sparks.scaler->CheckAndApplyScale();
    EXPECT_EQ(sparks.system->startSpeed.min, 20);
    EXPECT_EQ(sparks.system->startSpeed.max, 40);
    EXPECT_EQ(sparks.system->startSize.max, 8);
    EXPECT_EQ(sparks.system->gravity, Vec3(0, -16, 0));
    EXPECT_EQ(sparks.root->LocalScale(), Vec3(2));
    // The same scale again is a change of 1, and zero or a negative scale is refused, so the speed
    // must stay at 40 through all three.
    for (const float again : {2.0F, 0.0F, -1.0F}) {
        sparks.scaler->particleScale = again;
        sparks.scaler->CheckAndApplyScale();
        EXPECT_EQ(sparks.system->startSpeed.max, 40) << again;
    }
    // The loop left -1 in the field, so the scale in force is put back before reverting. Going
    // from 2 to an initial scale of 1 halves the speed, 40 to 20.
    sparks.scaler->particleScale = 2;
    sparks.scaler->initScale = 1;
    sparks.scaler->RevertApplyScale();
    EXPECT_EQ(sparks.system->startSpeed.max, 20);
}

// A generated effect is scaled once per use, and the uses add up: size 4 becomes 2 in the first
// and 1 in the second. Without the flag the size stays 4 even though the scale is 0.5.
TEST_F(UiParticleEffectsTest, ScriptGeneratedEffectIsScaledAtEveryUseOfThePool) {
    for (const bool generated : {true, false}) {
        Sparks sparks = MakeSparks();
        sparks.scaler->particleScale = 0.5F;
        sparks.scaler->scriptGenerated = generated;
        world.Frame();           // the first use begins before the first frame
        sparks.scaler->OnGet();  // the same use: nothing more
        sparks.scaler->OnRecycle();
        sparks.scaler->OnGet();
        EXPECT_EQ(sparks.system->startSize.max, generated ? 1.0F : 4.0F) << generated;
    }
}

TEST_F(UiParticleEffectsTest, TouchEffectReusesTheOldestAndSwitchesAllOffAfterASecond) {
    // The tap template is inactive, so it does not play itself; the path "../Tap" leads from the
    // "Touch" node to its sibling.
    CUIForm* form = Open(R"({
        "layer": 5, "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": {} },
        "children": [
            { "name": "Touch", "components": { "UITouchEffect": { "effectTemplate": "../Tap" } } },
            { "name": "Tap", "active": false, "components": { "ParticleSystem": {} } }
        ]
    })");
    const Ref<UITouchEffect> touch = form->GetNode().Require<UITouchEffect>("Touch");
    std::vector<Ref<ParticleSystem>> effects;
    for (int i = 0; i < 5; ++i) effects.push_back(touch->GetEffect());
    EXPECT_EQ(touch->SpawnedCount(), 5);
    // The sixth request finds five effects made, so it gets the first one back although that one
    // is still playing, and nothing new is spawned.
    EXPECT_EQ(touch->GetEffect(), effects[0]);
    EXPECT_EQ(touch->SpawnedCount(), 5);
    EXPECT_EQ(touch->PlayingCount(), 5);
    for (const Ref<ParticleSystem>& effect : effects) EXPECT_TRUE(effect->GetNode().IsActiveSelf());

    // Waits on game time rather than a number of frames, with 0.05 s beyond the second so that the
    // last frame surely passes it.
    const double start = Time::GameTime();
    while (Time::GameTime() - start < 1.05) world.Frame();
    EXPECT_EQ(touch->PlayingCount(), 0);
    for (const Ref<ParticleSystem>& effect : effects)
        EXPECT_FALSE(effect->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace plume
