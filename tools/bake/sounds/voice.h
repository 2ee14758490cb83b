#pragma once

#include <cstdint>

#include "bake/sounds/recipe.h"
#include "bake/sounds/stereo_buffer.h"

namespace plume::bake::sounds {

/// One note as an instrument plays it.
struct NotePlay {
    /// The frame at which it is struck, from 0.
    std::int64_t startFrame = 0;
    /// How long it is held, in seconds, before it is let go.
    double heldSeconds = 0;
    /// In hertz; 0 for a hit of no pitch.
    double hertz = 0;
    float velocity = 1;
    /// From -1, left, to 1, right.
    double pan = 0;
    /// Linear, of the track.
    double gain = 1;
    /// Seeds the noise of this note alone.
    std::uint64_t seed = 1;
};

/// Adds one note of the instrument to `out`, every layer at once, until its envelopes have fallen
/// silent or, unless `loops`, the buffer ends; in a loop, what rings past the end goes on from
/// the start. `rate` is in frames a second. No partial at or above `highest` hertz is made, so
/// that nothing folds back from beyond the Nyquist frequency.
void PlayNote(const Instrument& instrument, const NotePlay& note, double rate, double highest,
              bool loops, StereoBuffer& out);

/// The seconds after the start of a note of `heldSeconds` at which the layer falls silent.
double SoundingSeconds(const Layer& layer, double heldSeconds);

}  // namespace plume::bake::sounds
