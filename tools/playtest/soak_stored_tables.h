#pragma once

#include <cstdint>

#include "playtest/soak_mutations.h"

namespace plume {

/// Starts the game once to keep its encrypted copies of the level and reward tables, spoils one
/// of them in the player's folder as the seed chooses, and starts it again there with a level
/// chest and a star chest due: the game must fall back to the built-in table or use what reads,
/// open the chests, win a level, and leave copies that decrypt and read.
MutationRun SoakStoredTable(std::uint64_t seed);

}  // namespace plume
