#pragma once

#include "bake/sounds/recipe.h"
#include "bake/sounds/stereo_buffer.h"

namespace plume::bake::sounds {

/// Adds to `out` the sound of a small room answering `send`: a bank of damped comb filters, a
/// little apart between the two sides for width, then diffusing all-pass filters. The room gives
/// back about as much energy as it is sent; `rate` is in frames a second.
void AddReverb(const Reverb& reverb, const StereoBuffer& send, double rate, StereoBuffer& out);

/// Adds to `out` the echoes of `send`, bouncing from left to right, each `delaySeconds` after the
/// last and softened a little.
void AddEcho(const Echo& echo, double delaySeconds, const StereoBuffer& send, double rate,
             StereoBuffer& out);

}  // namespace plume::bake::sounds
