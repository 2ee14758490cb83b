#pragma once

#include "bake/stage.h"

namespace plume::bake {

/// Draws every sprite of every atlas on one picture, "kit.png" in the data folder that it is
/// given, on a mid blue, sliced sprites also stretched, so that the kit can be judged as a whole.
void BakeKitSheet(const StageFolders& folders);

}  // namespace plume::bake
