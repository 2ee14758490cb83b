#pragma once

#include "bake/stage.h"

namespace plume::bake {

/// Copies "settings.json" and every template under "templates/" into the data, removing those
/// that it copied before and whose source is gone, but not those that other stages made. Then
/// loads every template in the data with the game's own reader, every class of component known,
/// so that a wrong one fails the bake with its file and node.
void BakeTemplates(const StageFolders& folders);

}  // namespace plume::bake
