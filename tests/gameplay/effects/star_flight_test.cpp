// The stars that fly from a cleared triple to the star counter, and the burst where the triple
// was: where they start, when they land, the sound of a combo, and the one start of the time
// bonus after a win.

#include "gameplay/effects/star_flight.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "engine/scene/node.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "resources/audio/audio_manager.h"
#include "ui/ui_world.h"
#include "gameplay/player/player_data.h"

namespace plume {
namespace {

constexpr float kFrameSeconds = 1.F / 60;

/// A level's score root over the whole screen, with the star counter at the upper left, on a
/// phone 1080 pixels wide.
class StarWorld : public UiWorld {
public:
    // The canvas matches the width alone, so one canvas unit is 1080 / 750 = 1.44 pixels. The
    // positions expected below are screen points divided by that.
    StarWorld() : UiWorld({1080, 2400}) {
        Template("Test/Score", R"({
            "layer": 5,
            "components": { "Canvas": {}, "CanvasScaler": { "scaleMode": "ScaleWithScreenSize",
                                                           "referenceResolution": [750, 1334],
                                                           "matchWidthOrHeight": 0 } },
            "children": [
                { "name": "Score", "anchor": "stretch", "size": [0, 0],
                  "children": [ { "name": "Counter", "anchor": "top-left", "at": [90, -70],
                                  "size": [60, 60] } ] }
            ]
        })");
        const Ref<Node> root = Instantiate("Test/Score");
        score = root->Require("Score");
        counter = score->Require("Counter");
        // The player data is shared by the whole process, so each world resets the count of stars
        // in flight and the win flag that an earlier test may have left.
        PlayerDataManger::Instance().playStartNumber = 0;
        PlayerDataManger::Instance().gameSuccese = false;
        // Notes when the bonus starts on the same clock as the landings, so that the two can be
        // compared.
        EventDispatcher::AddMessageListener(KeyName::GetTimeLaveRewart,
                                            {kNoOwner, [this] { bonusStarts.push_back(now); }});
        Frame();
    }

    /// Sends a combo's stars from a screen point, as the level does for a triple.
    std::vector<Ref<Node>> Combo(Vec3 screenPoint, int stars) {
        // Init gets both the star's place in the combo, which delays its landing, and the size of
        // the combo, which sets the pitch of the sound.
        std::vector<Ref<Node>> made;
        for (int k = 0; k < stars; ++k) {
            const Ref<Node> star = Instantiate("Effect/StarEffect", score);
            // The action keeps its own reference to the star and reads the position at the moment
            // of landing.
            star->AddComponent<StarEffectCtrl>()->Init(screenPoint, counter, k,
                                                       {kNoOwner,
                                                        [this, star] {
                                                            landings.push_back(now);
                                                            landedAt.push_back(star->Position());
                                                        }},
                                                       stars);
            made.push_back(star);
        }
        return made;
    }

    void RunFor(float seconds) {
        const int frames = static_cast<int>(seconds / kFrameSeconds + 0.5F);
        for (int i = 0; i < frames; ++i) {
            Frame();
            now += kFrameSeconds;
        }
    }

    Ref<Node> score;
    Ref<Node> counter;
    float now = 0;
    std::vector<float> landings;
    // Filled together with landings, so the same index means the same star.
    std::vector<Vec3> landedAt;
    std::vector<float> bonusStarts;
};

TEST(StarFlight, StarsOfAComboLandOneAfterAnotherInTheCounter) {
    StarWorld world;
    const std::vector<Ref<Node>> stars = world.Combo({540, 1200, 0}, 3);
    // Init counts a star as in flight at once, before any frame has run.
    EXPECT_EQ(PlayerDataManger::Instance().playStartNumber, 3);
    // 540 / 1.44 = 375 and 1200 / 1.44 = 833.33.
    EXPECT_EQ(stars[0]->AnchoredPosition(), Vec2(375, 833.3333F)) << "in the 750-unit canvas";
    EXPECT_EQ(stars[0]->LocalScale(), Vec3(0)) << "hidden until it swells";

    world.RunFor(1.5F);
    ASSERT_EQ(world.landings.size(), 3U);
    for (int k = 0; k < 3; ++k) {
        // The first star lands after 0.8 seconds and the others follow 0.15 apart, here at 0.8,
        // 0.95 and 1.1.
        EXPECT_NEAR(world.landings[k], 0.8F + 0.15F * static_cast<float>(k), 2 * kFrameSeconds);
        EXPECT_NEAR(glm::distance(world.landedAt[k], world.counter->Position()), 0, 0.01F);
        EXPECT_FALSE(stars[k]) << "a star goes as it lands";
    }
    EXPECT_EQ(PlayerDataManger::Instance().playStartNumber, 0);
    EXPECT_TRUE(world.bonusStarts.empty()) << "no win, no bonus";
}

TEST(StarFlight, ALongerComboSoundsHigherUpToATop) {
    StarWorld world;
    // The pitch is 1 plus 0.05 for each star: 1.05 for one and 1.5 for ten. It reaches its top of
    // 1.8 at sixteen, so 25 stars do not get 2.25.
    const std::pair<int, float> cases[] = {{1, 1.05F}, {10, 1.5F}, {16, 1.8F}, {25, 1.8F}};
    for (const auto& [stars, pitch] : cases) {
        SCOPED_TRACE(stars);
        world.Combo({100, 100, 0}, stars);
        // No frame passes between the combo and this check, so the pitch must already be set when
        // Init returns.
        const Ref<AudioSource> sound = AudioManager::Instance().SourceOf(AudioTones::star_match);
        ASSERT_TRUE(sound);
        EXPECT_FLOAT_EQ(sound->Pitch(), pitch);
    }
}

TEST(StarFlight, TheLastStarToLandAfterTheWinStartsTheBonusOnce) {
    StarWorld world;
    world.Combo({300, 900, 0}, 1);  // lands before the win: nothing
    world.RunFor(0.9F);
    world.Combo({300, 900, 0}, 3);  // the last triple
    world.RunFor(0.3F);
    // The clock stands at 1.2 seconds. The second combo set off at 0.9 and lands at 1.7, 1.85 and
    // 2.0, so the win comes while its three stars are still in flight.
    PlayerDataManger::Instance().gameSuccese = true;
    world.RunFor(1.5F);
    EXPECT_EQ(world.landings.size(), 4U);
    // Three stars land after the win, but only the last of them leaves none in flight, and that
    // one starts the bonus.
    ASSERT_EQ(world.bonusStarts.size(), 1U);
    // Half a frame of tolerance demands that the bonus starts in the very frame of the last
    // landing.
    EXPECT_NEAR(world.bonusStarts[0], world.landings.back(), kFrameSeconds / 2);
}

TEST(StarFlight, AStarThatGoesBeforeItLandsRunsNothing) {
    StarWorld world;
    // The win is set beforehand, so a star that still landed would start the bonus and be noticed.
    PlayerDataManger::Instance().gameSuccese = true;
    const std::vector<Ref<Node>> stars = world.Combo({300, 900, 0}, 2);
    // The first landing is due at 0.8 seconds, so both stars are destroyed on their way.
    world.RunFor(0.5F);
    for (const Ref<Node>& star : stars) star->Destroy();
    world.RunFor(1.5F);
    EXPECT_TRUE(world.landings.empty());
    EXPECT_TRUE(world.bonusStarts.empty());
}

TEST(StarFlight, TheBurstStandsOnTheTripleAndEndsAfterASecond) {
    StarWorld world;
    const Ref<Node> burst = Instantiate("Effect/AddStarEffect", world.score);
    burst->AddComponent<AddStarEffectCtrl>()->Init({216, 480, 0});
    // 216 / 1.44 = 150 and 480 / 1.44 = 333.33.
    EXPECT_EQ(burst->AnchoredPosition(), Vec2(150, 333.3333F));
    // The checks at 0.95 and 1.05 seconds enclose the end of the burst at one second.
    world.RunFor(0.95F);
    EXPECT_TRUE(burst);
    world.RunFor(0.1F);
    EXPECT_FALSE(burst);
}

}  // namespace
}  // namespace plume
