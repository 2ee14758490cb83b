#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plume::bake::sounds {

/// The five notes of a major pentatonic key: its tonic, the second, third, fifth and sixth. Every
/// note of every sound is one of them, so that any sounds heard together agree.
class PentatonicKey {
public:
    /// "C", "F#" or "Bb". Throws `DataError` for anything else.
    static PentatonicKey Named(std::string_view tonic);

    /// `note` counts semitones, 69 being the A of 440 hertz.
    bool Contains(int note) const;
    /// "C major pentatonic".
    const std::string& Name() const { return m_name; }

private:
    PentatonicKey(int tonic, std::string name) : m_tonic(tonic), m_name(std::move(name)) {}

    int m_tonic;
    std::string m_name;
};

/// "A4" is 69, "C4" 60, "F#3" 54, "Bb5" 82. Throws `DataError` for a name that is no note.
int ParseNote(std::string_view name);
/// In hertz, tuned to A4 = 440.
double NoteFrequency(int note);

/// One step of a score: a note, a chord, a hit of no pitch, or a rest.
struct ScoreEvent {
    /// From the score's start and how long it is held, in beats.
    double beat = 0;
    double beats = 0;
    /// Empty for a hit of no pitch, such as a noise.
    std::vector<int> notes;
    /// From 0 to 1: how hard it is struck.
    float velocity = 1;
};

/// What a score reads: its events, rests left out, and its length in beats.
struct Score {
    std::vector<ScoreEvent> events;
    double beats = 0;
};

/// Reads a score written as steps apart by spaces, each a pitch and a length in beats:
///
///     "C5:1 E5:0.5 G5+C6:1.5@0.6 r:1 | x:0.25"
///
/// "+" joins the notes of a chord, "@" gives the velocity, "r" rests and "x" is a hit of no
/// pitch. "|" ends a bar: when `beatsPerBar` is above 0, each bar must last that long. Every note
/// must be in the key. Throws `DataError` naming the step and what is wrong with it.
Score ParseScore(std::string_view text, const PentatonicKey& key, double beatsPerBar);

}  // namespace plume::bake::sounds
