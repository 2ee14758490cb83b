/*
 * Bakes small sound recipes from one temporary folder into another and checks the files or the
 * error that comes out. The fixture lays down shared settings, one effect and one loop that bake
 * without error, and a test then adds, replaces or removes a file before baking again. Failures
 * are compared as text, with "no error" standing for a bake that went through.
 */
#include "bake/sounds/sounds_stage.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "bake/stage.h"

namespace plume::bake::sounds {
namespace {

namespace fs = std::filesystem;

// The key set here holds for the recipes, which name none of their own; it is why F5 is refused
// below. The comment inside the text must be accepted by the reader.
constexpr std::string_view kCommons = R"({
    // Shared by all.
    "key": "C", "effectLoudness": -18, "musicLoudness": -22
})";

// An effect gives its length in seconds, and its only bar may last 0.2 beats; the check for full
// bars applies to loops.
constexpr std::string_view kTick = R"({
    "resource": "music/tick",
    "seconds": 0.3,
    "instruments": { "block": [ { "envelope": { "decay": 0.15 } } ] },
    "tracks": [ { "instrument": "block", "notes": "A5:0.2" } ]
})";

// A loop gets its length from bars and tempo: 2 bars of 4 beats at 240 a minute last 2 seconds.
// Both tracks must fill their bars, as 1 + 1 + 2 and 3 + 1 do, and a closing bar line adds no
// empty bar. The noise layer can be struck with x because it needs no pitch.
constexpr std::string_view kLoop = R"({
    "resource": "music/1.mp3",
    "loop": true, "bars": 2, "tempo": 240,
    "instruments": {
        "pluck": [ { "wave": "triangle", "envelope": { "decay": 0.8 } } ],
        "air": [ { "wave": "noise", "filter": { "type": "bandpass", "hertz": 2000 } } ]
    },
    "reverb": { "seconds": 0.6 },
    "tracks": [
        { "instrument": "pluck", "reverb": 0.3, "notes": "C5:1 E5:1 G5:2 | A5+C6:3 D5:1 |" },
        { "instrument": "air", "gain": -20, "notes": "r:1 x:1 r:1 x:1 | r:1 x:1 r:1 x:1" }
    ]
})";

// The folders are members, so they exist before the constructor's body writes into them, and a
// test gets a new pair of its own.
class SoundsStageTest : public ::testing::Test {
protected:
    SoundsStageTest() {
        WriteWholeFile(assets.Path() / "sounds/all_sounds.json", kCommons);
        WriteWholeFile(assets.Path() / "sounds/effects/tick.json", kTick);
        WriteWholeFile(assets.Path() / "sounds/music/calm.json", kLoop);
    }

    // Only DataError is turned into text. Any other exception escapes and fails the test.
    std::string BakeError() {
        try {
            BakeSounds({assets.Path(), data.Path()});
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }

    // An absent file reads as "missing", which would compare equal to itself, so a test checks for
    // the RIFF header before it compares two bakes.
    std::string Baked(std::string_view name) {
        return ReadWholeFile(data.Path() / name).value_or("missing");
    }

    TemporaryFolder assets;
    TemporaryFolder data;
};

TEST_F(SoundsStageTest, WritesEachSoundWhereTheGameLooksForItAndTheSameEachTime) {
    // No recipe makes this file, so the bake must clear it away.
    WriteWholeFile(data.Path() / "music/removed.wav", "old");
    ASSERT_EQ(BakeError(), "no error");
    const std::string tick = Baked("music/tick.wav");
    const std::string loop = Baked("music/1.mp3.wav");
    EXPECT_EQ(tick.substr(0, 4), "RIFF");
    EXPECT_EQ(loop.substr(0, 4), "RIFF");
    // Two bars of four beats at 240 a minute, in frames of two 16-bit samples, after the header.
    EXPECT_EQ(loop.size(), 44U + 2 * 44100 * 4);
    EXPECT_FALSE(fs::exists(data.Path() / "music/removed.wav"));
    EXPECT_NE(FindStage("sounds"), nullptr);

    // The second bake must give the same bytes, including the noise in the loop, so the noise may
    // not differ from run to run.
    ASSERT_EQ(BakeError(), "no error");
    EXPECT_EQ(Baked("music/tick.wav"), tick);
    EXPECT_EQ(Baked("music/1.mp3.wav"), loop);
}

TEST_F(SoundsStageTest, AFaultyRecipeFailsWithItsFileAndPlaceAndLeavesTheDataAsItWas) {
    struct Case {
        std::string_view recipe;
        std::string_view error;
    };
    // Each recipe breaks a single rule, and the expected text is only the part of the message that
    // names the place and the problem. In the rest case, for instance, D5 starts at 1 + 1 = 2
    // beats, which is too late for a sound of one second.
    const Case cases[] = {
        {R"({ "resource": "music/a", "seconds": 1, "instruments": { "i": [ {} ] },
              "tracks": [ { "instrument": "i", "notes": "C5:1 F5:1" } ] })",
         "tracks[0].notes: step 2 \"F5:1\" of bar 1: F5 is not in C major pentatonic"},
        {R"({ "resource": "music/a", "loop": true, "bars": 2, "instruments": { "i": [ {} ] },
              "tracks": [ { "instrument": "i", "notes": "C5:4 | D5:3 |" } ] })",
         "tracks[0].notes: bar 2 lasts 3 beats, not 4"},
        {R"({ "resource": "music/a", "seconds": 1, "instruments": { "i": [ {} ] },
              "tracks": [ { "instrument": "bell", "notes": "C5:1" } ] })",
         "tracks[0] plays \"bell\", which no instrument is called"},
        {R"({ "resource": "music/a", "seconds": 1,
              "instruments": { "i": [ { "envelope": { "atack": 0.1 } } ] },
              "tracks": [ { "instrument": "i", "notes": "C5:1" } ] })",
         "instruments.i[0].envelope has an unknown field \"atack\""},
        {R"({ "resource": "music/../../settings", "seconds": 1, "instruments": { "i": [ {} ] },
              "tracks": [ { "instrument": "i", "notes": "C5:1" } ] })",
         "\"resource\" \"music/../../settings\" is not a plain lower-case name under \"music/\""},
        {R"({ "resource": "music/tick", "seconds": 1, "instruments": { "i": [ {} ] },
              "tracks": [ { "instrument": "i", "notes": "C5:1" } ] })",
         "\"music/tick\" is made by sounds/effects/tick.json already"},
        {R"({ "resource": "music/a", "seconds": 1, "instruments": { "i": [ {} ] },
              "tracks": [ { "instrument": "i", "notes": "x:1" } ] })",
         "tracks[0], step 1: a layer of a wave needs a note, or hertz of its own"},
        {R"({ "resource": "music/a", "seconds": 1, "instruments": { "i": [ {} ] },
              "tracks": [ { "instrument": "i", "notes": "C5:1 r:1 D5:1" } ] })",
         "tracks[0] strikes at beat 2, after the sound's 1 seconds"},
        // A bare click, all edge and no body, cannot be made as loud as the rest unclipped.
        {R"({ "resource": "music/a", "seconds": 0.2,
              "instruments": { "i": [ { "wave": "noise",
                  "envelope": { "attack": 0.0005, "decay": 0.004 } } ] },
              "tracks": [ { "instrument": "i", "notes": "x:0.01" } ] })",
         "decibels to the limiter"},
    };
    // A good bake comes first so that there is finished data which the failing bakes could damage.
    ASSERT_EQ(BakeError(), "no error");
    const std::string tick = Baked("music/tick.wav");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error);
        // The cases share one file name, so each recipe replaces the one before and a single
        // faulty recipe is present at a time.
        WriteWholeFile(assets.Path() / "sounds/effects/wrong.json", test.recipe);
        const std::string error = BakeError();
        EXPECT_NE(error.find("sounds/effects/wrong.json"), std::string::npos) << error;
        EXPECT_NE(error.find(test.error), std::string::npos) << error;
        // The effect's own recipe is still valid, yet a failed bake must neither remove nor change
        // what was baked from it.
        EXPECT_EQ(Baked("music/tick.wav"), tick);
    }
}

TEST_F(SoundsStageTest, TheSharedSettingsMustNameAKey) {
    // This replaces the fixture's good settings. Once the file is removed below, the whole message
    // is compared, since nothing but the file's name and "missing" belongs in it.
    WriteWholeFile(assets.Path() / "sounds/all_sounds.json", R"({ "key": "H" })");
    EXPECT_NE(BakeError().find("sounds/all_sounds.json: \"H\" is no key"), std::string::npos);
    fs::remove(assets.Path() / "sounds/all_sounds.json");
    EXPECT_EQ(BakeError(), "sounds/all_sounds.json: missing");
}

}  // namespace
}  // namespace plume::bake::sounds
