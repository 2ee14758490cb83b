#pragma once

#include "engine/render/image.h"
#include "bake/sounds/stereo_buffer.h"

namespace plume::bake::sounds {

// What a person, or a check, judges a sound by.

/// The share of the sound's energy at or above `hertz`, from 0 to 1.
double EnergyShareAbove(const StereoBuffer& sound, int rate, double hertz);

/// A picture for a person to judge the sound by: its two channels' waveform above, and below
/// a spectrogram from 0 to the Nyquist frequency, in decibels from -100 (dark) to 0 (pale), with
/// a line every 5 kHz.
Image DrawSound(const StereoBuffer& sound, int rate);

}  // namespace plume::bake::sounds
