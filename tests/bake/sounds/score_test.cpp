/*
 * Pins down how written notes become numbers and how a line of score text becomes timed events.
 * Notes and keys are checked first, because the score reader takes a key and refuses notes outside
 * it. Bad input must throw DataError, and for a score the message must point at the faulty step or
 * bar.
 */
#include "bake/sounds/score.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/failure.h"

namespace plume::bake::sounds {
namespace {

TEST(ScoreTest, NamesNotesAcrossTheOctaveBreakAtC) {
    // An accidental moves the pitch by a semitone but leaves the written octave alone: B4 is 71,
    // so B#4 is 72, the pitch of C5, and Cb5 falls from 72 to 71.
    const std::pair<std::string_view, int> cases[] = {
        {"A4", 69}, {"C4", 60}, {"c4", 60}, {"F#3", 54}, {"Bb5", 82}, {"B#4", 72}, {"Cb5", 71},
    };
    for (const auto& [name, note] : cases) EXPECT_EQ(ParseNote(name), note) << name;
    EXPECT_DOUBLE_EQ(NoteFrequency(69), 440);
    EXPECT_NEAR(NoteFrequency(60), 261.63, 0.01);
    for (const std::string_view wrong : {"", "H4", "C", "C#", "C10", "4C", "C4x"}) {
        EXPECT_THROW(ParseNote(wrong), DataError) << wrong;
    }
}

TEST(ScoreTest, AKeyHoldsItsFiveNotesInEveryOctave) {
    const PentatonicKey c = PentatonicKey::Named("C");
    EXPECT_EQ(c.Name(), "C major pentatonic");
    for (const std::string_view in : {"C2", "D4", "E5", "G6", "A7"}) {
        EXPECT_TRUE(c.Contains(ParseNote(in))) << in;
    }
    for (const std::string_view out : {"C#4", "F4", "B3", "Bb6"}) {
        EXPECT_FALSE(c.Contains(ParseNote(out))) << out;
    }
    const PentatonicKey fSharp = PentatonicKey::Named("F#");
    EXPECT_TRUE(fSharp.Contains(ParseNote("A#4")));
    EXPECT_FALSE(fSharp.Contains(ParseNote("A4")));
}

TEST(ScoreTest, ReadsNotesChordsHitsRestsAndVelocities) {
    // The last argument is the number of beats in a bar, and 0 lets bars of 1.5 and 2.5 beats
    // stand. The rest makes no event but still takes time, so the hit starts at 1 + 0.5 + 0.5 = 2.
    const Score score =
        ParseScore(" C5:1 E5+G5:0.5@0.6 |\n r:0.5 x:2 ", PentatonicKey::Named("C"), 0);
    EXPECT_DOUBLE_EQ(score.beats, 4);
    ASSERT_EQ(score.events.size(), 3U);
    EXPECT_EQ(score.events[0].notes, std::vector<int>{72});
    EXPECT_DOUBLE_EQ(score.events[1].beat, 1);
    EXPECT_DOUBLE_EQ(score.events[1].beats, 0.5);
    EXPECT_EQ(score.events[1].notes, (std::vector<int>{76, 79}));
    EXPECT_FLOAT_EQ(score.events[1].velocity, 0.6F);
    EXPECT_DOUBLE_EQ(score.events[2].beat, 2);
    EXPECT_TRUE(score.events[2].notes.empty());
    EXPECT_FLOAT_EQ(score.events[2].velocity, 1);
}

TEST(ScoreTest, RefusesAWrongStepAndNamesIt) {
    const PentatonicKey key = PentatonicKey::Named("C");
    // Steps are numbered through the whole score, not afresh in each bar, so D5:x is step 2
    // although it opens bar 2. The last bar is measured like the others.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"C5", "step 1 \"C5\" of bar 1: give its length"},
        {"C5:0", "the length is a number of beats above 0"},
        {"C5:4 | D5:x", "step 2 \"D5:x\" of bar 2: the length"},
        {"C5:4@1.5", "the velocity is from above 0 to 1"},
        {"C5+:4", "\"\" is no note"},
        {"C5:2 B4:2", "step 2 \"B4:2\" of bar 1: B4 is not in C major pentatonic"},
        {"C5:2 D5:1 | E5:4", "bar 1 lasts 3 beats, not 4"},
        {"C5:4 | E5:2", "bar 2 lasts 2 beats, not 4"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            ParseScore(text, key, 4);
            ADD_FAILURE() << text << " was read";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace plume::bake::sounds
