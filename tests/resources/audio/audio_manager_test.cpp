/*
 * Feeds generated WAV data to the audio manager and checks which sources start, how loud they are
 * and when music moves from one source to the other. The fixture mounts one file for each sound
 * name, then records each source that the audio engine reports as started. Starts and fades happen
 * as frames pass, so the tests advance the engine before they look at playback. The music tests
 * bring their own one-second clips and step by 50 ms, which turns frame counts into fade times.
 */
#include "resources/audio/audio_manager.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "resources/files_in_memory.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

/// A mono 16-bit file of so many frames at 8000 a second, each sample `level`.
std::string Wave(int frames, std::int16_t level = 1000) {
    std::string bytes;
    // Appends the low `size` bytes of a value, lowest first, as RIFF wants them: put(8000, 4) adds
    // 0x40, 0x1F, 0, 0.
    auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    // A frame is a single 2-byte sample, so Wave(4000) holds 8000 bytes of data and lasts half a
    // second.
    const std::uint32_t data = static_cast<std::uint32_t>(frames) * 2;
    bytes += "RIFF";
    // The RIFF size leaves out the eight bytes up to and including itself: 36 more header bytes
    // plus the samples, 8036 for Wave(4000).
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(8000, 4);
    // Bytes a second, 8000 frames of 2 bytes. It has to change along with the rate or the sample
    // size.
    put(16000, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(data, 4);
    for (int i = 0; i < frames; ++i) put(static_cast<std::uint16_t>(level), 2);
    return bytes;
}

// The engine is a member, so it exists before the constructor body mounts files and subscribes.
// `started` keeps the sources in the order they began, and a source that starts again is listed
// again.
class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        std::map<std::string, std::string> files;
        // All but one sound, which cannot be read and must only be silent. It is mounted over
        // the baked one, which the data holds like every other.
        for (const std::string_view name : AudioTonesPath::kNames) {
            files["music/" + std::string(name) + ".wav"] = name == "add_cash" ? "" : Wave(4000);
        }
        MountFiles(files);
        Audio::Instance().started.Add(
            {kNoOwner, [this](const AudioSource& source) { started.push_back(&source); }});
    }

    static AudioManager& Manager() { return AudioManager::Instance(); }
    static AudioSource& Source(AudioTones tone) { return *Manager().SourceOf(tone); }

    TestEngine engine;
    std::vector<const AudioSource*> started;
};

TEST_F(AudioManagerTest, LoadsEverySoundOntoASourceOfItsOwn) {
    for (std::size_t i = 0; i < AudioTonesPath::kNames.size(); ++i) {
        // The index doubles as the enum value, so the names must stand in the order of AudioTones.
        const auto tone = static_cast<AudioTones>(i);
        const Ref<AudioSource> source = Manager().SourceOf(tone);
        ASSERT_TRUE(source) << AudioTonesPath::kNames[i];
        // The unreadable sound still has a source, only without a clip.
        EXPECT_EQ(source->Clip() == nullptr, tone == AudioTones::add_cash);
        EXPECT_EQ(source->Volume(), 1);
    }
    EXPECT_TRUE(Manager().source_1->Loops());
    EXPECT_TRUE(Manager().source_2->Loops());
    Manager().PlayTones(AudioTones::add_cash);
    engine.Frame();
    EXPECT_FALSE(Source(AudioTones::add_cash).IsPlaying()) << "a missing sound is silent";
}

TEST_F(AudioManagerTest, PlaysASoundAtVolumeZeroWhileSoundsAreOff) {
    struct Case {
        std::optional<int> soundOnOff;
        float heard;
    };
    // No stored value and 0 both mean sounds are on; 1 means off.
    for (const Case& test : {Case{std::nullopt, 1}, Case{0, 1}, Case{1, 0}}) {
        if (test.soundOnOff) {
            Prefs::SetInt(KeyName::SoundOnOff, *test.soundOnOff);
        } else {
            Prefs::Remove(KeyName::SoundOnOff);
        }
        // Drops the start seen in the previous case, so that exactly one is expected in each pass.
        started.clear();
        Manager().PlayTones(AudioTones::button_click, 1, 1, false);
        engine.Frame();
        ASSERT_EQ(started.size(), 1U);
        EXPECT_EQ(started[0], &Source(AudioTones::button_click));
        EXPECT_EQ(started[0]->Volume(), test.heard) << "it starts with that volume";
        EXPECT_TRUE(Source(AudioTones::button_click).IsPlaying());
    }
}

// Two requests for one sound before a frame give one start, and the other sound gives the second.
TEST_F(AudioManagerTest, ASoundPlayedTwiceStartsOnceAndOthersPlayBeside) {
    Manager().PlayTones(AudioTones::star_match, 1, 1.8F, true);
    Manager().PlayTones(AudioTones::star_match, 1, 1.8F, true);
    Manager().PlayTones(AudioTones::item_click);
    engine.Frame();
    EXPECT_EQ(started.size(), 2U);
    const AudioSource& star = Source(AudioTones::star_match);
    EXPECT_EQ(star.Pitch(), 1.8F);
    EXPECT_TRUE(star.Loops());
    // Long enough for the half-second item_click to run out, while the looping sound must still be
    // going.
    engine.Frames(120);
    EXPECT_TRUE(star.IsPlaying()) << "a looping sound plays on until it is stopped";
    EXPECT_FALSE(Source(AudioTones::item_click).IsPlaying());
    Manager().StopTones(AudioTones::star_match);
    EXPECT_FALSE(star.IsPlaying());
}

TEST_F(AudioManagerTest, StopAllSoundSilencesWithoutStoppingUntilTheNextPlay) {
    Manager().PlayTones(AudioTones::suc_page);
    engine.Frame();
    Manager().StopAllSound(0);
    EXPECT_TRUE(Source(AudioTones::suc_page).IsPlaying());
    EXPECT_EQ(Source(AudioTones::suc_page).Volume(), 0);
    // The silence also reaches sources that were never played, and the next PlayTones has to bring
    // the volume back.
    EXPECT_EQ(Source(AudioTones::freeze).Volume(), 0);
    Manager().PlayTones(AudioTones::freeze);
    EXPECT_EQ(Source(AudioTones::freeze).Volume(), 1);
}

// The change takes turns: the old source fades out for two seconds, and only then does the new one
// start and rise. The clips last one second, so a source still playing after three shows that
// music loops.
TEST_F(AudioManagerTest, MusicFadesOutThenTheNextClipFadesInOnTheOtherSource) {
    const auto first = AudioClip::Parse(Wave(8000), "first.wav");
    const auto second = AudioClip::Parse(Wave(8000), "second.wav");
    AudioSource& one = *Manager().source_1;
    AudioSource& two = *Manager().source_2;

    Manager().PlayBGM(first, 1);
    EXPECT_EQ(two.Clip(), first);
    engine.Frames(60, 50ms);  // 3 seconds: out, then one second in
    EXPECT_TRUE(two.IsPlaying());
    EXPECT_GT(two.Volume(), 0.2F);
    EXPECT_LT(two.Volume(), 0.9F);
    engine.Frames(30, 50ms);
    EXPECT_FLOAT_EQ(two.Volume(), 1);

    Manager().PlayBGM(second, 1);
    EXPECT_EQ(one.Clip(), second) << "each call takes the other source";
    // One second in, halfway through the fade out.
    engine.Frames(20, 50ms);
    EXPECT_LT(two.Volume(), 0.9F);
    EXPECT_FALSE(one.IsPlaying()) << "the new clip waits while the old one fades";
    // Now 4.5 seconds after the call, past both fades.
    engine.Frames(70, 50ms);
    EXPECT_FALSE(two.IsPlaying());
    EXPECT_TRUE(one.IsPlaying());
    EXPECT_FLOAT_EQ(one.Volume(), 1);
}

TEST_F(AudioManagerTest, WithMusicOffTheOldMusicStaysSilentAndTheNewStartsAtZero) {
    const auto clip = AudioClip::Parse(Wave(8000), "music.wav");
    // As with sounds, 1 switches music off; the source still plays, at volume 0.
    Prefs::SetInt(KeyName::MusicOnOff, 1);
    Manager().PlayBGM(clip, 1);
    engine.Frames(90, 50ms);
    AudioSource& two = *Manager().source_2;
    EXPECT_TRUE(two.IsPlaying());
    EXPECT_EQ(two.Volume(), 0);

    std::vector<float> outgoing;
    Manager().PlayBGM(clip, 1);
    // Two seconds cover the whole fade out. The volume is noted at each frame, since a short jump
    // at its start would be gone by the end.
    for (int i = 0; i < 40; ++i) {
        engine.Frame(50ms);
        outgoing.push_back(two.Volume());
    }
    for (const float volume : outgoing) EXPECT_EQ(volume, 0) << "it never jumps up to fade";
}

// Half a second after the first change a second one begins, and then a volume is set directly. A
// fade still running would pull either source away from 0.5 during the next 1.5 seconds.
TEST_F(AudioManagerTest, ASecondChangeStopsTheRunningFadesFirst) {
    const auto clip = AudioClip::Parse(Wave(8000), "music.wav");
    Manager().PlayBGM(clip, 1);
    engine.Frames(10, 50ms);
    Manager().PlayBGM(clip, 1);
    Manager().ChangVolumeBGM(0.5F);
    engine.Frames(30, 50ms);
    EXPECT_FLOAT_EQ(Manager().source_1->Volume(), 0.5F);
    EXPECT_FLOAT_EQ(Manager().source_2->Volume(), 0.5F);
    Manager().CleanClip();
    EXPECT_FALSE(Manager().source_1->Clip());
    EXPECT_FALSE(Manager().source_2->Clip());
}

}  // namespace
}  // namespace plume
