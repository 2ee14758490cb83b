#pragma once

#include "bake/stage.h"

namespace plume::bake::sounds {

/// Synthesises every recipe under "sounds/" into a 16-bit WAV file at its resource in the data:
/// "music/button_click" becomes "music/button_click.wav", which is where the game's clip reader
/// looks for it. What all the sounds share is read from "sounds/all_sounds.json". The sounds'
/// folder of the data is made anew, so that a removed recipe leaves no sound behind.
void BakeSounds(const StageFolders& folders);

}  // namespace plume::bake::sounds
