#pragma once

#include "bake/sounds/recipe.h"
#include "bake/sounds/stereo_buffer.h"

namespace plume::bake::sounds {

/// Plays a recipe's tracks, sends them through its room and echo, cuts what lies below hearing
/// and above the recipe's highest frequency, fades an effect in and out at its ends, and masters
/// the result to the shared loudness and ceiling. In a loop, what rings past the end goes
/// on from the start, and the room and echo run over three rounds of which the last is kept: that
/// round begins with the tails of the one before, which are the tails that its own end sends into
/// its start, so it joins itself without a seam.
///
/// The same recipe always gives the same samples. Throws `DataError` naming the recipe's file.
StereoBuffer Synthesise(const Recipe& recipe, const SoundCommons& commons);

}  // namespace plume::bake::sounds
