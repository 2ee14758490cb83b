#pragma once

#include "bake/sounds/stereo_buffer.h"

namespace plume::bake::sounds {

/// How a sound is read at its ends: an effect starts and stops in silence, a loop's end runs on
/// into its start.
enum class Ends { Silent, Looped };

/// How loud the sound is heard, in decibels, 0 being a full-scale square wave of 1 kHz on one
/// side: both sides weighted as the ear hears them (less of the lows, more of the highs), over
/// the loudest 0.1 seconds of an effect, a sound shorter than that being followed by silence, or
/// over the whole of a loop. Silence reads as -200.
double Loudness(const StereoBuffer& sound, double rate, Ends ends);

/// The highest level of the sound, between samples too, in decibels of full scale: what a player
/// that draws a smooth line through the samples reaches. Silence reads as -200.
double TruePeak(const StereoBuffer& sound, Ends ends);

/// Brings the sound to `loudness` and keeps its true peak at or below `ceiling` (decibels of full
/// scale) with a limiter that looks ahead, so that it never clips. Throws `DataError` if that takes
/// more than 6 decibels off the loudest peak: such a sound is too sharp for its loudness, and its
/// recipe must soften it.
void Master(StereoBuffer& sound, double rate, double loudness, double ceiling, Ends ends);

/// Fades the first `inSeconds` in and the last `outSeconds` out, along a half cosine.
void FadeEnds(StereoBuffer& sound, double rate, double inSeconds, double outSeconds);

}  // namespace plume::bake::sounds
