/*
 * Runs the UI animations on a TestEngine, whose stepped clock gives each frame a known length, so
 * that timings can be checked closely. For sprite animations, Watch runs frames for a span of game
 * time and lists each change of sprite, and the tests read order and gaps off that list. The other
 * tests look at scales, positions, labels and child nodes at chosen moments. Each test makes its
 * engine before the nodes it animates, so the engine is also the last to go.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/sprite_image.h"
#include "engine/core/time.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/node.h"
#include "ui/effects/frame_animation.h"
#include "ui/effects/ui_button_tween.h"
#include "ui/effects/ui_open_anim.h"
#include "ui/effects/ui_tween.h"
#include "support/test_engine.h"

namespace plume {
namespace {

// Slightly more than one frame of 1/60 s, about 0.017, because a change is only seen once a frame
// has run.
constexpr float kTolerance = 0.02F;

// Only the name is set, as it is all that Watch uses to tell sprites apart.
std::vector<std::shared_ptr<const Sprite>> Frames(int count) {
    std::vector<std::shared_ptr<const Sprite>> frames;
    for (int i = 0; i < count; ++i) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "frame" + std::to_string(i);
        frames.push_back(sprite);
    }
    return frames;
}

/// When each sprite came up on the image, over so many seconds of frames.
struct Change {
    double time;
    std::string sprite;
};
// The first entry is whatever shows after the first frame, changed or not, and an image without a
// sprite is listed under an empty name. A sprite that stays up adds no further entry.
std::vector<Change> Watch(TestEngine& engine, const SpriteImage& image, double seconds) {
    std::vector<Change> changes;
    // Game time moves only through the frames run in the loop, so the span is the same however
    // fast the machine is.
    const double end = Time::GameTime() + seconds;
    while (Time::GameTime() < end) {
        engine.Frame();
        const std::string now = image.GetSprite() ? image.GetSprite()->name : "";
        if (changes.empty() || changes.back().sprite != now) {
            changes.push_back({Time::GameTime(), now});
        }
    }
    return changes;
}

TEST(UIButtonTween, GrowsWhilePressedAndComesBackToOne) {
    TestEngine engine;
    const Ref<Node> button = Node::Create("Button");
    // Starting from 2 shows that the tween sets fixed scales: a press gives 1.07 rather than 2.14,
    // and a release gives 1 rather than the former 2.
    button->SetLocalScale(Vec3(2));
    const Ref<UIButtonTween> tween = button->AddComponent<UIButtonTween>();
    PointerEventData event;
    tween->OnPointerDown(event);
    EXPECT_EQ(button->LocalScale(), Vec3(1.07F, 1.07F, 1));
    tween->OnPointerUp(event);
    EXPECT_EQ(button->LocalScale(), Vec3(1));
}

TEST(UIBookTween, ShowsAFrameEachIntervalAndHoldsTheLastThroughThePause) {
    TestEngine engine;
    const Ref<Node> node = Node::Create("Book");
    const Ref<SpriteImage> image = node->AddComponent<SpriteImage>();
    const Ref<UIBookTween> book = node->AddComponent<UIBookTween>();
    book->uiImg = image;
    book->frames = Frames(4);
    // The pause after a pass. Sprites come 0.25 s apart and the last one stays for 0.25 + 1 = 1.25
    // s, so changes fall at about 0, 0.25, 0.5, 0.75 and 2 s after the first, and 2.1 s of
    // watching catches all five.
    book->tweenCD = 1;
    book->Play();
    const std::vector<Change> changes = Watch(engine, *image, 2.1);
    // Must stop the test on failure, since the checks below index up to changes[4].
    ASSERT_GE(changes.size(), 5U);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(changes[static_cast<std::size_t>(i)].sprite, "frame" + std::to_string(i));
    for (int i = 1; i < 4; ++i) {
        EXPECT_NEAR(changes[static_cast<std::size_t>(i)].time -
                        changes[static_cast<std::size_t>(i) - 1].time,
                    0.25, kTolerance);
    }
    EXPECT_EQ(changes[4].sprite, "frame0") << "it loops";
    EXPECT_NEAR(changes[4].time - changes[3].time, 1.25, kTolerance);
}

TEST(UIBookTween, WithoutLoopingStopsAfterOnePassUntilPlayedAgain) {
    TestEngine engine;
    const Ref<Node> node = Node::Create("Book");
    const Ref<SpriteImage> image = node->AddComponent<SpriteImage>();
    const Ref<UIBookTween> book = node->AddComponent<UIBookTween>();
    book->uiImg = image;
    book->frames = Frames(2);
    book->isLoop = false;
    EXPECT_FALSE(book->isPlaying());
    book->Play();
    // Two sprites at 0.25 s each are over well within this second, and the last one must then stay
    // up.
    Watch(engine, *image, 1);
    EXPECT_FALSE(book->isPlaying());
    EXPECT_EQ(image->GetSprite()->name, "frame1");
    PointerEventData release;
    // A release of the pointer on the book starts a new pass, without a call to Play.
    book->OnPointerUp(release);
    EXPECT_TRUE(book->isPlaying());
    // Shorter than one interval of 0.25 s, so the new pass is still on its first sprite.
    const std::vector<Change> changes = Watch(engine, *image, 0.1);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().sprite, "frame0");
}

TEST(UIGif, AlwaysRunsAndStartsAgainWhenEnabled) {
    TestEngine engine;
    const Ref<Node> node = Node::Create("Gif");
    const Ref<SpriteImage> image = node->AddComponent<SpriteImage>();
    const Ref<UIGif> gif = node->AddComponent<UIGif>();
    // The gif gets neither an image nor a call to Play: it has to find the image on its own node
    // and start by itself.
    gif->frames = Frames(3);
    const std::vector<Change> changes = Watch(engine, *image, 0.6);
    ASSERT_GE(changes.size(), 3U);
    EXPECT_EQ(changes[2].sprite, "frame2") << "found its image by itself";
}

TEST(UIOpenAnim, PopsTheCentreThenSlidesTheBarsInWithinThreeQuartersOfASecond) {
    TestEngine engine;
    const Ref<Node> panel = Node::Create("Panel");
    const Ref<Node> top = Node::Create("Top", panel);
    const Ref<Node> center = Node::Create("Center", panel);
    const Ref<Node> bottom = Node::Create("Dwon", panel);
    top->SetAnchoredPosition({0, 0});
    bottom->SetAnchoredPosition({0, 0});
    const Ref<UIOpenAnim> anim = panel->AddComponent<UIOpenAnim>();
    anim->Top = top;
    anim->Center = center;
    anim->Dwon = bottom;
    engine.Frame();
    EXPECT_FALSE(top->IsActiveSelf());
    // The bar was placed at (0, 0), so the animation has already moved it down to its starting
    // place while it is still hidden.
    EXPECT_EQ(bottom->AnchoredPosition(), Vec2(0, -800));
    engine.Frames(20);  // a third of a second: the centre has overshot and is settling
    EXPECT_GT(center->LocalScale().x, 1.F);
    EXPECT_FALSE(bottom->IsActiveSelf());
    // With the frames before, 51 have run, or 0.85 s, which is past the end of the whole
    // animation.
    engine.Frames(30);
    EXPECT_TRUE(top->IsActiveSelf());
    EXPECT_EQ(center->LocalScale(), Vec3(1));
    // The bars come to rest at places that the animation sets, not at the (0, 0) they were given
    // above.
    EXPECT_NEAR(top->AnchoredPosition().x, 162, 0.01F);
    EXPECT_NEAR(top->AnchoredPosition().y, -76, 0.01F);
    EXPECT_NEAR(bottom->AnchoredPosition().y, -524, 0.01F);
}

/// Runs a gain on a component of its own, as the framework component would.
class GainRunner final : public Component {};

TEST(UITween, AGainBurstsCopiesThatComeHomeThenCountsUpAndCallsBack) {
    TestEngine engine;
    const Ref<Node> bar = Node::Create("CoinBar");
    bar->SetSizeDelta({300, 80});
    const Ref<Node> icon = Node::Create("Icon", bar);
    const Ref<SpriteImage> image = icon->AddComponent<SpriteImage>();
    const Ref<Node> number = Node::Create("Number", bar);
    const Ref<Label> label = number->AddComponent<Label>();
    label->SetText("100");
    const Ref<GainRunner> runner = Node::Create("Runner")->AddComponent<GainRunner>();

    bool calledBack = false;
    const RoutineHandle gain = runner->StartRoutine(UITween::DoAddDiamondTween(
        image, label, 100, 150, {kNoOwner, [&calledBack] { calledBack = true; }}));
    // Copies come and go as children of the bar, so each is noted when first seen; counting the
    // children at the end would miss them.
    std::vector<Ref<Node>> copies;
    // The limit of 180 frames, three seconds, makes a gain that never ends fail the check below
    // instead of hanging the test.
    for (int frame = 0; frame < 180 && gain.IsRunning(); ++frame) {
        engine.Frame();
        for (const Ref<Node>& child : bar->Children()) {
            if (child != icon && child != number &&
                std::find(copies.begin(), copies.end(), child) == copies.end()) {
                copies.push_back(child);
            }
        }
    }
    EXPECT_EQ(copies.size(), std::size_t{UITween::kMostCopies}) << "ten at most, for a gain of 50";
    EXPECT_FALSE(gain.IsRunning()) << "the gain ends once the copies are home";
    EXPECT_TRUE(calledBack);
    // The label may still be counting when the routine ends; two thirds of a second more lets it
    // reach 150 and the last copies disappear.
    engine.Frames(40);
    EXPECT_EQ(label->Text(), "150");
    // The two that remain are the icon and the number.
    EXPECT_EQ(bar->ChildCount(), 2) << "every copy has gone";
}

TEST(UITween, NoGainStartsNothing) {
    TestEngine engine;
    const Ref<Node> icon = Node::Create("Icon");
    const Ref<Label> label = Node::Create("Number")->AddComponent<Label>();
    label->SetText("7");
    // From 7 to 7 there is nothing to gain. The second of frames that follows gives any late
    // change to the label time to show.
    UITween::AddDiamond(icon->AddComponent<SpriteImage>(), label, 7, 7);
    engine.Frames(60);
    EXPECT_EQ(label->Text(), "7");
    EXPECT_EQ(icon->ChildCount(), 0);
}

}  // namespace
}  // namespace plume
