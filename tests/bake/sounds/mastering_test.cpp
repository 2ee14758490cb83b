#include "bake/sounds/mastering.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/failure.h"

namespace plume::bake::sounds {
namespace {

constexpr double kRate = 48000;

/// A sine on the left side only, `periods` whole periods of `hertz`, shifted by `phase` radians.
StereoBuffer Sine(double hertz, double amplitude, std::size_t frames, double phase = 0) {
    StereoBuffer sound(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        sound.left[i] = amplitude * std::sin(2 * std::numbers::pi * hertz * i / kRate + phase);
    }
    return sound;
}

double Decibels(double linear) {
    return 20 * std::log10(linear);
}

TEST(MasteringTest, MeasuresLoudnessAsTheEarWeighsIt) {
    // A full-scale sine of 1 kHz is 3 decibels under a full-scale square.
    EXPECT_NEAR(Loudness(Sine(1000, 1, 48000), kRate, Ends::Looped), -3.01, 0.05);
    EXPECT_NEAR(Loudness(Sine(1000, 0.1, 48000), kRate, Ends::Looped), -23.01, 0.05);
    // Lows count for less and highs for more.
    EXPECT_LT(Loudness(Sine(50, 1, 48000), kRate, Ends::Looped), -4.5);
    EXPECT_GT(Loudness(Sine(8000, 1, 48000), kRate, Ends::Looped), -0.5);
    // An effect is heard at its loudest tenth of a second, and a short one as followed by silence.
    StereoBuffer burst = Sine(1000, 1, 48000);
    for (std::size_t i = 2400; i < 48000; ++i) burst.left[i] *= 0.1;
    EXPECT_NEAR(Loudness(burst, kRate, Ends::Silent), -3.01 + Decibels(std::sqrt(0.5 + 0.5 * 0.01)),
                0.1);
    EXPECT_EQ(Loudness(StereoBuffer(100), kRate, Ends::Silent), -200);
}

TEST(MasteringTest, FindsThePeaksBetweenSamples) {
    // A quarter of the rate, shifted an eighth of a turn: every sample lies at 0.707 of the peak.
    const StereoBuffer sound = Sine(kRate / 4, 0.9, 4800, std::numbers::pi / 4);
    EXPECT_NEAR(std::abs(sound.left[10]), 0.9 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(TruePeak(sound, Ends::Looped), Decibels(0.9), 0.1);
}

TEST(MasteringTest, BringsASoundToItsLoudnessWithoutPassingTheCeiling) {
    for (const Ends ends : {Ends::Silent, Ends::Looped}) {
        // A soft tone with a sharp strike in it, which must be held down.
        StereoBuffer sound = Sine(440, 0.05, 24000);
        for (std::size_t i = 12000; i < 12100; ++i) sound.left[i] *= 4;
        sound.right = sound.left;
        Master(sound, kRate, -16, -1, ends);
        EXPECT_NEAR(Loudness(sound, kRate, ends), -16, 0.05);
        EXPECT_LE(TruePeak(sound, ends), -1);
    }
    StereoBuffer silence(100);
    EXPECT_THROW(Master(silence, kRate, -16, -1, Ends::Silent), DataError);
}

TEST(MasteringTest, FadesBothEndsToSilence) {
    StereoBuffer sound = Sine(440, 1, 4800, std::numbers::pi / 2);
    sound.right = sound.left;
    FadeEnds(sound, kRate, 0.002, 0.01);
    EXPECT_EQ(sound.left.front(), 0);
    EXPECT_EQ(sound.right.back(), 0);
    EXPECT_LT(std::abs(sound.left[4]), 0.01);
    EXPECT_NEAR(sound.left[96],
                std::sin(2 * std::numbers::pi * 440 * 96 / kRate + std::numbers::pi / 2), 1e-9);
}

}  // namespace
}  // namespace plume::bake::sounds
