/*
 * Plays a generated tone through the engine's audio and measures what comes out. With the loopback
 * device open, Listen renders the mix into memory and reduces the left channel to loudness, pitch
 * and length. The tests without it check how sounds keep time and announce themselves with no
 * device. Play, Stop, volume and pitch take effect on the output at the end of a frame, so each
 * test runs a frame between changing the source and listening. The last test parses wave files
 * built byte by byte.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace plume {
namespace {

// At this rate one period of the tone is exactly 100 frames, 44100 / 441.
constexpr int kRate = 44100;
constexpr float kTone = 441;

/// A mono sine of the tone, at half of full scale.
std::shared_ptr<AudioClip> Sine(float seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float phase = 2 * kPi * kTone * static_cast<float>(i) / kRate;
        // 16384 is half of 32768, the full scale of a 16 bit sample.
        samples[i] = static_cast<std::int16_t>(std::lround(16384 * std::sin(phase)));
    }
    return std::make_shared<AudioClip>(std::move(samples), 1, kRate);
}

/// What the left channel held while it was not silent.
struct Heard {
    double rms = 0;
    /// Upward zero crossings a second.
    double frequency = 0;
    /// Frames until the last sample that is not silent.
    int length = 0;
    float loudest = 0;
};

/// Renders the loopback device for a while and listens to the left channel.
Heard Listen(float seconds) {
    // The device renders interleaved stereo, hence two samples for each frame. The left channel is
    // at the even indices.
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate) * 2);
    Audio::Instance().RenderLoopback(samples);
    Heard heard;
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
        const float left = samples[frame * 2];
        heard.loudest = std::max(heard.loudest, std::abs(left));
        // The last sample that is not zero sets the length, so zeros within the tone, such as at
        // its crossings, do not cut it short.
        if (left != 0) heard.length = static_cast<int>(frame) + 1;
    }
    int crossings = 0;
    double sum = 0;
    for (int frame = 0; frame < heard.length; ++frame) {
        const float left = samples[static_cast<std::size_t>(frame) * 2];
        sum += static_cast<double>(left) * left;
        // A crossing is a negative sample followed by one at or above zero. The start of the tone
        // is not counted, so half a second of 441 Hz gives 220 crossings in 22050 frames, about
        // 440 a second. The tests allow for that.
        if (frame > 0 && samples[static_cast<std::size_t>(frame - 1) * 2] < 0 && left >= 0) {
            ++crossings;
        }
    }
    // Silence has no length to divide by and leaves the zeros in place.
    if (heard.length > 0) {
        heard.rms = std::sqrt(sum / heard.length);
        heard.frequency = crossings * static_cast<double>(kRate) / heard.length;
    }
    return heard;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // The engine is declared before the source, so it is already running when the node is
        // created.
        source = Node::Create("Sound")->AddComponent<AudioSource>();
        source->SetClip(Sine(0.5F));
    }

    // Not part of the constructor, because some tests need the audio without a device.
    void OpenLoopback() { ASSERT_TRUE(Audio::Instance().OpenLoopback(kRate)); }

    TestEngine engine;
    Ref<AudioSource> source;
};

TEST_F(AudioTest, PlaysAtTheVolumeAndPitchThatItHasAtTheEndOfTheFrame) {
    OpenLoopback();
    source->Play();
    engine.Frame();
    const Heard full = Listen(1);
    EXPECT_NEAR(full.frequency, kTone, 5);
    EXPECT_NEAR(full.length, kRate / 2, kRate / 100);
    ASSERT_GT(full.rms, 0.1);

    // Volume and pitch are set after Play but before the frame ends, and still hold for the sound
    // from its first sample. At pitch 2 the half second lasts a quarter, 11025 frames, and 441
    // frames of error are allowed.
    source->Play();
    source->SetVolume(0.5F);
    source->SetPitch(2);
    engine.Frame();
    const Heard changed = Listen(1);
    EXPECT_NEAR(changed.rms / full.rms, 0.5, 0.03);
    EXPECT_NEAR(changed.frequency, 2 * kTone, 10) << "an octave up, for half as long";
    EXPECT_NEAR(changed.length, kRate / 4, kRate / 100);
}

TEST_F(AudioTest, ASoundMutedInTheFrameOfItsPlayIsNeverHeard) {
    OpenLoopback();
    source->Play();
    EXPECT_EQ(Listen(0.05F).loudest, 0) << "nothing reaches the device before the frame ends";
    source->SetVolume(0);
    engine.Frame();
    // A muted sound still counts as playing. Volume and playing state are separate.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Listen(0.5F).loudest, 0);
}

TEST_F(AudioTest, PlayingAgainStartsOverAndStopSilences) {
    OpenLoopback();
    source->SetLoop(true);
    source->Play();
    source->Play();
    engine.Frame();
    // Two seconds are four times the clip's length, so the sound must have wrapped round to reach
    // the end.
    EXPECT_GT(Listen(2).length, 2 * kRate - 200) << "a looping sound goes on";
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    engine.Frame();
    EXPECT_EQ(Listen(0.5F).loudest, 0);
}

TEST_F(AudioTest, WithoutADeviceSoundsKeepTheirTimeAndAreAnnounced) {
    std::vector<std::string> started;
    // The listener records the name of the node that holds the source, which the fixture called
    // "Sound".
    Audio::Instance().started.Add({kNoOwner, [&](const AudioSource& playing) {
                                       started.push_back(playing.GetNode().Name());
                                   }});
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(started.empty()) << "nothing starts before the frame ends";
    engine.Frame();
    EXPECT_EQ(started, std::vector<std::string>{"Sound"});
    EXPECT_TRUE(source->IsPlaying());
    engine.Frames(40);
    EXPECT_FALSE(source->IsPlaying()) << "half a second has passed";
}

TEST_F(AudioTest, AMissingDeviceLeavesTheGameSilentWithOneLogLine) {
    std::vector<std::string> lines;
    const LogSink before = SetLogOutput([&](const LogLine& line) { lines.push_back(line.text); });
    const bool opened = Audio::Instance().OpenDevice();
    source->SetLoop(true);
    source->Play();
    engine.Frames(3);
    // A second attempt must not log again, which the count of one line below shows.
    Audio::Instance().OpenDevice();
    engine.Frames(3);
    // Put back before anything can leave the test, because the sink refers to the local list of
    // lines.
    SetLogOutput(before);
    if (opened) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_FALSE(Audio::Instance().HasDevice());
    EXPECT_EQ(lines.size(), 1U);
    EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioClipTest, ReadsSixteenBitWaveFiles) {
    // RIFF, WAVE, a chunk to pass over, the format and two stereo frames.
    std::string wav = std::string("RIFF") + std::string(4, '\0') + "WAVE";
    // Writes the id, the size as four bytes with the lowest first, and the body. An odd body gets
    // a padding byte that the size leaves out: "abc" has size 3 and takes 4 bytes.
    const auto chunk = [&](std::string id, std::string body) {
        const auto size = static_cast<std::uint32_t>(body.size());
        wav += id;
        for (int i = 0; i < 4; ++i) wav += static_cast<char>(size >> (8 * i) & 0xFF);
        wav += body + (body.size() % 2 ? std::string(1, '\0') : "");
    };
    chunk("LIST", "abc");
    // The lengths are given because the bytes contain zeros. In order they are format 1 (PCM), 2
    // channels, 0x5622 = 22050 frames a second, a byte rate left at zero, 4 bytes a frame and 16
    // bits a sample.
    chunk("fmt ", std::string("\x01\x00\x02\x00\x22\x56\x00\x00", 8) + std::string(4, '\0') +
                      std::string("\x04\x00\x10\x00", 4));
    chunk("data", std::string("\x01\x00\xff\xff\x00\x80\xff\x7f", 8));
    const std::shared_ptr<AudioClip> clip = AudioClip::Parse(wav, "two.wav");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->FramesPerSecond(), 22050);
    EXPECT_EQ(clip->FrameCount(), 2);
    EXPECT_EQ(std::vector<std::int16_t>(clip->Samples().begin(), clip->Samples().end()),
              (std::vector<std::int16_t>{1, -1, -32768, 32767}));

    // The format chunk starts at byte 24, after 12 bytes of header and 12 of "LIST". The cases are
    // a wrong file type, a cut within the format's body, a cut within its size that makes the size
    // huge, a changed last letter of its id at 27, and 8 bits a sample at 32 + 14 = 46.
    const std::vector<std::string> damaged{
        "RIFF....WAVX", wav.substr(0, 40), wav.substr(0, 30) + std::string(4, '\x7f'),
        std::string(wav).replace(27, 1, "\x03"), std::string(wav).replace(46, 1, "\x08")};
    for (const std::string& bytes : damaged) {
        EXPECT_THROW(AudioClip::Parse(bytes, "bad.wav"), DataError) << bytes.size();
    }
}

}  // namespace
}  // namespace plume
