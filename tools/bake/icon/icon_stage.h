#pragma once

#include "bake/stage.h"

namespace plume::bake {

/// Draws the game's icon, "icon/plume.svg", as the picture "icon.png" that the window shows and
/// that the desktop entry names.
void BakeIcon(const StageFolders& folders);

}  // namespace plume::bake
