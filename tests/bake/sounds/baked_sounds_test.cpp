// Judges the game's baked sounds the way an ear would, by numbers: none clips, none clicks at its
// ends, the effects are equally loud and so are the loops, the loops join without a seam, and the
// star keeps clear of the highs that would fold back when it is played fast. Where
// `PLUME_PICTURES` names a folder, each sound's waveform and spectrogram go there for a person
// to look at.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/content/content_source.h"
#include "engine/engine.h"
#include "bake/sounds/mastering.h"
#include "bake/sounds/sound_picture.h"

namespace plume::bake::sounds {
namespace {

namespace fs = std::filesystem;

/// Every sound that the game asks for, by resource.
constexpr std::string_view kEffects[] = {
    "gift_noclick", "gift_click", "suc_page",     "time_downcount", "button_click",
    "item_click",   "save_page",  "fail_page",    "item_drop",      "star_match",
    "add_cash",     "freeze",     "coin_rewards", "tool_in"};
constexpr std::string_view kLoops[] = {"1.mp3", "2.mp3"};

constexpr double kCeiling = -1;
constexpr double kFullScale = 32768;
/// A step of the samples, as a share of full scale, that is heard as a click from silence.
constexpr double kClickStep = 0.01;
/// How many samples at each end of an effect must creep, not jump: a quarter of a millisecond.
constexpr std::size_t kEndSamples = 11;
/// How far apart the loudness of two effects, or of the two loops, may be, in decibels.
constexpr double kLoudnessSpread = 0.5;
/// The star is played up to this much faster.
constexpr double kFastestStar = 1.8;

/// A baked sound as the checks read it.
struct BakedSound {
    StereoBuffer sound;
    int rate = 0;
    /// The samples as stored, the two sides of a frame side by side.
    std::vector<std::int16_t> samples;
};

/// Reads a baked sound, and draws it where `PLUME_PICTURES` says if `draw` is set.
BakedSound Load(std::string_view name, bool draw = false) {
    // Through the game's own reader, by the name by which the game asks for it.
    const FolderSource data(FindDataFolder());
    const std::shared_ptr<AudioClip> clip = AudioClip::Read(data, "music/" + std::string(name));
    if (!clip) {
        ADD_FAILURE() << name << " is missing";
        return {};
    }
    EXPECT_EQ(clip->Channels(), 2);
    BakedSound baked;
    baked.rate = clip->FramesPerSecond();
    baked.samples.assign(clip->Samples().begin(), clip->Samples().end());
    baked.sound = StereoBuffer(static_cast<std::size_t>(clip->FrameCount()));
    for (std::size_t i = 0; i < baked.sound.Frames(); ++i) {
        baked.sound.left[i] = baked.samples[2 * i] / kFullScale;
        baked.sound.right[i] = baked.samples[2 * i + 1] / kFullScale;
    }
    const char* folder = std::getenv("PLUME_PICTURES");
    if (draw && folder) {
        const fs::path picture = fs::path(folder) / "sounds" / (std::string(name) + ".png");
        fs::create_directories(picture.parent_path());
        WritePng(picture, DrawSound(baked.sound, baked.rate));
    }
    return baked;
}

/// The largest step between neighbouring samples of either side, over frames [from, to).
double LargestStep(const StereoBuffer& sound, std::size_t from, std::size_t to) {
    double largest = 0;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to && i < sound.Frames(); ++i) {
        largest = std::max({largest, std::abs(sound.left[i] - sound.left[i - 1]),
                            std::abs(sound.right[i] - sound.right[i - 1])});
    }
    return largest;
}

/// How sharply the signal bends at each frame, played round and round: a seam bends far more
/// than the music does anywhere else.
std::vector<double> Bends(const std::vector<double>& channel) {
    const std::size_t n = channel.size();
    std::vector<double> bends(n);
    for (std::size_t i = 0; i < n; ++i) {
        bends[i] = std::abs(channel[(i + 1) % n] - 2 * channel[i] + channel[(i + n - 1) % n]);
    }
    return bends;
}

/// Whether the bends at the join, and the step across it, are like those inside the loop.
bool JoinsWithoutSeam(const StereoBuffer& sound) {
    for (const std::vector<double>* channel : {&sound.left, &sound.right}) {
        std::vector<double> bends = Bends(*channel);
        const double atJoin = std::max(bends.front(), bends.back());
        std::vector<double> inside(bends.begin() + 1, bends.end() - 1);
        const auto rank = inside.begin() + static_cast<std::ptrdiff_t>(inside.size() * 999 / 1000);
        std::nth_element(inside.begin(), rank, inside.end());
        if (atJoin > *rank) return false;
    }
    return true;
}

TEST(BakedSoundsTest, NoneClipsAndEveryEffectStartsAndEndsInSilence) {
    for (const std::string_view name : kEffects) {
        SCOPED_TRACE(name);
        const BakedSound baked = Load(name, true);
        ASSERT_GT(baked.sound.Frames(), 0U);
        EXPECT_EQ(baked.rate, 44100);
        for (const std::int16_t sample : baked.samples) {
            ASSERT_LT(std::abs(static_cast<int>(sample)), 32767);
        }
        EXPECT_LE(TruePeak(baked.sound, Ends::Silent), kCeiling + 0.1);
        const StereoBuffer& s = baked.sound;
        const std::size_t n = s.Frames();
        EXPECT_EQ(baked.samples.front(), 0);
        EXPECT_EQ(baked.samples.back(), 0);
        EXPECT_LT(LargestStep(s, 0, kEndSamples), kClickStep);
        EXPECT_LT(LargestStep(s, n - kEndSamples, n), kClickStep);
        // Not a fade over a sound that is still going: the effect has died away before its end.
        const std::size_t beforeFade = n - static_cast<std::size_t>(0.03 * baked.rate);
        EXPECT_LT(LargestStep(s, beforeFade - kEndSamples, beforeFade), 2 * kClickStep);
    }
}

TEST(BakedSoundsTest, TheEffectsAreEquallyLoudAndSoAreTheLoops) {
    std::vector<double> effects;
    for (const std::string_view name : kEffects) {
        const BakedSound baked = Load(name);
        effects.push_back(Loudness(baked.sound, baked.rate, Ends::Silent));
        RecordProperty(std::string(name), fmt::format("{:.2f}", effects.back()));
    }
    const auto [quietest, loudest] = std::minmax_element(effects.begin(), effects.end());
    EXPECT_LE(*loudest - *quietest, kLoudnessSpread);

    std::vector<double> loops;
    for (const std::string_view name : kLoops) {
        const BakedSound baked = Load(name);
        loops.push_back(Loudness(baked.sound, baked.rate, Ends::Looped));
    }
    EXPECT_LE(std::abs(loops[0] - loops[1]), kLoudnessSpread);
    // The music sits beneath the effects.
    EXPECT_LT(loops[0], *quietest);
}

TEST(BakedSoundsTest, TheLoopsJoinWithoutASeam) {
    for (const std::string_view name : kLoops) {
        SCOPED_TRACE(name);
        const BakedSound baked = Load(name, true);
        ASSERT_GT(baked.sound.Frames(), 0U);
        for (const std::int16_t sample : baked.samples) {
            ASSERT_LT(std::abs(static_cast<int>(sample)), 32767);
        }
        EXPECT_LE(TruePeak(baked.sound, Ends::Looped), kCeiling + 0.1);
        EXPECT_TRUE(JoinsWithoutSeam(baked.sound));
        // The check sees a seam where there is one: the loop with its first tenth cut away.
        StereoBuffer cut = baked.sound;
        const auto tenth = static_cast<std::ptrdiff_t>(cut.Frames() / 10 + 37);
        cut.left.erase(cut.left.begin(), cut.left.begin() + tenth);
        cut.right.erase(cut.right.begin(), cut.right.begin() + tenth);
        EXPECT_FALSE(JoinsWithoutSeam(cut));
    }
}

TEST(BakedSoundsTest, TheStarHasNothingThatFoldsBackWhenPlayedFast) {
    const BakedSound baked = Load("star_match");
    // Played 1.8 times as fast, what lies above this passes the Nyquist frequency.
    const double folding = baked.rate / 2.0 / kFastestStar;
    EXPECT_LT(EnergyShareAbove(baked.sound, baked.rate, folding), 1e-6);
    // And it stays sweet rather than shrill: little of it lies above 6 kHz even at its fastest.
    EXPECT_LT(EnergyShareAbove(baked.sound, baked.rate, 6000 / kFastestStar), 0.02);
}

}  // namespace
}  // namespace plume::bake::sounds
