#pragma once

#include <cstdint>

#include "playtest/soak_mutations.h"

namespace plume {

/// Starts the game against a ranking service of its own, which spoils one reply as the seed
/// chooses (the list at the start or on the ranking page, or the answer to a rename) and
/// answers soundly otherwise; then uses the page and the name editor as a player would. The
/// spoiled reply must end as a failure or be read; the page must show the next sound list, and
/// the editor must take the name at the next try.
MutationRun SoakRankingReply(std::uint64_t seed);

}  // namespace plume
