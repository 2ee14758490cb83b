#pragma once

#include "bake/stage.h"

namespace plume::bake {

/// Turns the level and reward tables "tables/level.json" and "tables/reward.json" into the
/// built-in texts "Data/level" and "Data/reward": compact JSON scrambled with the setting
/// "tables.key". Each is then read back through the game's own reader and must come out the
/// same. Throws `DataError`, naming the file and the place, for a table that does not read, a
/// level that cannot be played, a chest without a target, and a key that the reader could not
/// undo.
void BakeTables(const StageFolders& folders);

}  // namespace plume::bake
