#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sounds/score.h"

namespace plume::bake::sounds {

/// What all the sounds share: their key, their format and how loud they are made.
struct SoundCommons {
    std::optional<PentatonicKey> key;
    /// Frames a second of every file.
    int rate = 44100;
    /// The loudness that every effect, and every music loop, is brought to, in decibels as
    /// `Loudness` measures it.
    double effectLoudness = -14;
    double musicLoudness = -19;
    /// No sample, nor any point between two samples, rises above this, in decibels of full scale.
    double ceiling = -1;
    /// Each end of an effect fades over this many seconds, so that it starts and stops unheard.
    double fadeIn = 0.002;
    double fadeOut = 0.03;
};

enum class Wave { Sine, Triangle, SoftSquare, Noise };
enum class FilterType { Lowpass, Highpass, Bandpass };

/// Rises over `attack`, holds, falls toward `sustain` and, once the note is let go, to silence.
/// Falls are exponential; their times are the seconds in which they fall by 60 decibels.
struct Envelope {
    double attack = 0.002;
    double hold = 0;
    /// None: the level stays at the top until the note is let go.
    std::optional<double> decay;
    /// From 0 to 1, of the top.
    double sustain = 0;
    double release = 0.08;
};

/// A filter whose corner moves, exponentially, from `hertz` to `to` over `seconds`.
struct Filter {
    FilterType type = FilterType::Lowpass;
    double hertz = 1000;
    /// Relative to the note's frequency instead, when set.
    std::optional<double> ratio;
    double q = 0.707;
    /// Where the corner ends, in the same units as its start.
    std::optional<double> to;
    double seconds = 0;
};

/// One strand of an instrument: a wave at some ratio of the note, or a noise, with its own level
/// and envelope. Bells, mallets and pops are a few layers each.
struct Layer {
    Wave wave = Wave::Sine;
    /// Of the note's frequency; or a fixed frequency in hertz, for a sound of no pitch.
    double ratio = 1;
    std::optional<double> hertz;
    /// Fine tuning, in cents.
    double cents = 0;
    /// Harmonics of a triangle or a soft square, the fundamental counted.
    int harmonics = 9;
    /// Phase modulation by a sine at `fmRatio` of the note, of depth `fmIndex` (radians), which
    /// falls by 60 decibels over `fmDecay` seconds; it gives bells and mallets their strike.
    double fmRatio = 1;
    double fmIndex = 0;
    std::optional<double> fmDecay;
    /// Starts this many semitones off the note and glides onto it, 99 % of the way in
    /// `glideSeconds`.
    double glide = 0;
    double glideSeconds = 0.05;
    /// A slow wobble of pitch, in hertz and cents, after `vibratoDelay` seconds.
    double vibratoHertz = 0;
    double vibratoCents = 0;
    double vibratoDelay = 0;
    Envelope envelope;
    std::optional<Filter> filter;
    /// In decibels.
    double gain = 0;
    /// From -1, left, to 1, right; added to the track's.
    double pan = 0;
};

struct Instrument {
    std::vector<Layer> layers;
};

struct Track {
    std::string instrument;
    Score score;
    /// When the score starts, in beats from the sound's start.
    double startBeat = 0;
    /// In decibels.
    double gain = 0;
    double pan = 0;
    /// Shares of the track sent to the room and to the echo, from 0 to 1.
    double reverb = 0;
    double echo = 0;
};

struct Reverb {
    /// The seconds in which the room's sound falls by 60 decibels.
    double seconds = 1.2;
    /// From 0, bright, to 1, dull.
    double damping = 0.4;
    double predelay = 0.01;
};

/// An echo that bounces from one side to the other.
struct Echo {
    double beats = 0.75;
    /// Each echo's level against the last one.
    double feedback = 0.35;
};

/// One sound, as its recipe reads.
struct Recipe {
    std::string file;
    /// Where the game finds it, as "music/button_click".
    std::string resource;
    /// Beats a minute.
    double tempo = 120;
    /// A loop lasts its bars; it has no ends, so it is made to flow from its end into its start.
    bool loop = false;
    int bars = 0;
    int beatsPerBar = 4;
    /// The length of an effect, in seconds.
    double seconds = 0;
    /// Nothing above this many hertz is kept.
    double highest = 14000;
    std::uint64_t seed = 1;
    std::map<std::string, Instrument, std::less<>> instruments;
    std::vector<Track> tracks;
    Reverb reverb;
    Echo echo;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    /// The length of the file, in seconds.
    double Length() const;
};

/// Reads the shared settings. Throws `DataError` naming the file and the field.
SoundCommons ReadSoundCommons(std::string_view text, std::string_view file);

/// Reads a recipe, written as JSON with comments. Throws `DataError` naming the file and the
/// field, among others for a note outside the key, an unknown field or instrument, or a resource
/// outside "music/".
Recipe ReadRecipe(std::string_view text, std::string_view file, const SoundCommons& commons);

}  // namespace plume::bake::sounds
