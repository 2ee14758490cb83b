#pragma once

#include <string>

#include "bake/sounds/stereo_buffer.h"

namespace plume::bake::sounds {

/// The bytes of a RIFF "WAVE" file of 16-bit PCM in two channels, the game's sound format. Each
/// sample is rounded to the nearest step; what lies beyond full scale is clamped, which mastering
/// ensures never happens.
std::string EncodeWav(const StereoBuffer& sound, int rate);

}  // namespace plume::bake::sounds
