/*
 * Builds a toast from a JSON template and checks how its animator moves the node, its canvas group
 * and its child. A clip is started either by a parameter that matches one of the states or by name
 * with Play. Time then passes through Advance, which allows exact values, or through the engine's
 * frames.
 */
#include "engine/canvas/animator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/sprite_image.h"
#include "engine/content/template.h"
#include "engine/core/failure.h"
#include "support/test_engine.h"

namespace plume {
namespace {

/// A toast as its template describes it: it springs in while "show" is set and fades out when
/// it is cleared.
constexpr std::string_view kToast = R"({
  "name": "Toast", "size": [400, 80],
  "components": {
    "CanvasGroup": {},
    "Animator": {
      "clips": [
        { "name": "In", "tracks": [
          { "property": "Scale", "keys": [[0, 0.5], [0.2, 1.1], [0.3, 1]] },
          { "property": "Alpha", "keys": [[0, 0], [0.1, 1]] },
          { "path": "Icon", "property": "Color", "keys": [[0, "#FFFFFF"], [0.3, "#FF000080"]] } ] },
        { "name": "Out", "tracks": [
          { "property": "Alpha", "keys": [[0, 1], [0.5, 0]] },
          { "property": "AnchoredPosition", "keys": [[0, 0, 0], [0.5, 0, 60]] } ] },
        { "name": "Pulse", "loop": true, "tracks": [
          { "property": "Rotation", "keys": [[0, 0, 0, 0], [1, 0, 0, 90]] } ] }
      ],
      "states": [
        { "parameter": "show", "value": 1, "clip": "In" },
        { "parameter": "show", "value": 0, "clip": "Out" }
      ]
    }
  },
  "children": [ { "name": "Icon", "size": [60, 60], "components": { "Image": {} } } ]
})";

TEST(Animator, StatesPlayClipsByTheirParameter) {
    TestEngine engine;
    const Ref<Node> toast = Template::Parse(kToast, "Toast.json")->Instantiate();
    const Ref<Animator> animator = toast->GetComponent<Animator>();
    const Ref<CanvasGroup> group = toast->GetComponent<CanvasGroup>();
    engine.Frame();
    // A state for the value 0 exists, yet "Out" does not start by itself. The parameter has to be
    // set first.
    EXPECT_FALSE(animator->IsPlaying());

    animator->SetBool("show", true);
    EXPECT_TRUE(animator->GetBool("show"));
    EXPECT_EQ(animator->CurrentClip(), "In");
    EXPECT_FLOAT_EQ(toast->LocalScale().x, 0.5F) << "the first pose is taken at once";
    // At 0.05 s the alpha is half way to its key at 0.1 s, so 0.5. The scale is a quarter of the
    // way from 0.5 to 1.1, so 0.5 + 0.25 * 0.6 = 0.65.
    animator->Advance(0.05F);
    EXPECT_FLOAT_EQ(group->alpha, 0.5F);
    EXPECT_NEAR(toast->LocalScale().x, 0.65F, 1e-5F);
    // Far beyond the clip's 0.3 s. A clip that does not loop stops there, and its tracks keep
    // their last values.
    animator->Advance(1);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(toast->LocalScale().y, 1) << "it rests on the last key";
    // The track's path leads to the child "Icon". Its last key has alpha 0x80, which is 128 / 255
    // or about 0.502, hence the tolerance.
    const Color icon = toast->Require<SpriteImage>("Icon")->GetColor();
    EXPECT_FLOAT_EQ(icon.g, 0);
    EXPECT_NEAR(icon.a, 0.5F, 0.01F);

    // Setting the same value again does not restart the clip.
    animator->SetBool("show", true);
    EXPECT_FALSE(animator->IsPlaying());
    animator->SetBool("show", false);
    EXPECT_EQ(animator->CurrentClip(), "Out");
    // Here the engine's own frames move the clip on. Sixty of them outlast its half second.
    engine.Frames(60);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(toast->AnchoredPosition().y, 60);
}

TEST(Animator, PlayRestartsAndLoopsWrap) {
    TestEngine engine;
    const Ref<Node> toast = Template::Parse(kToast, "Toast.json")->Instantiate();
    const Ref<Animator> animator = toast->GetComponent<Animator>();
    ASSERT_TRUE(animator->Play("Pulse"));
    // The clip lasts 1 s, so 1.25 s wraps to 0.25 s, a quarter of the way to 90 degrees: 22.5.
    animator->Advance(1.25F);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_NEAR(animator->Time(), 0.25F, 1e-5F);
    EXPECT_NEAR(ToEuler(toast->LocalRotation()).z, 22.5F, 0.01F);
    ASSERT_TRUE(animator->Play("Pulse"));
    EXPECT_FLOAT_EQ(animator->Time(), 0);
    // An unknown name is refused without disturbing the clip that is playing.
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_EQ(animator->CurrentClip(), "Pulse");
    // A parameter that was not set reads as zero.
    EXPECT_EQ(animator->GetInteger("StateIndex"), 0);
}

TEST(Animator, BadKeysFailTheTemplate) {
    TestEngine engine;
    // The key has a time but no value for the scale. The error comes from Parse, before a node is
    // made from the template.
    EXPECT_THROW(Template::Parse(R"({"name": "A", "components": {"Animator": {"clips": [
        {"name": "X", "tracks": [{"property": "Scale", "keys": [[0]]}]}]}}})",
                                 "A.json"),
                 DataError);
    // This track names a property that the toast does not use, and its list of keys is empty.
    EXPECT_THROW(Template::Parse(R"({"name": "A", "components": {"Animator": {"clips": [
        {"name": "X", "tracks": [{"property": "Size", "keys": []}]}]}}})",
                                 "A.json"),
                 DataError);
}

}  // namespace
}  // namespace plume
