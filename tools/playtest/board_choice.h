#pragma once

#include <optional>

#include "devtools/debug/board_reading.h"

namespace plume {

/// The row's slots, and the items of one kind that make a triple.
inline constexpr int kRowSlots = 7;
inline constexpr int kTriple = 3;

/// The kind that a careful player takes next: one that already has two in the row, then one whose
/// missing items can all be reached now, then one that only brings a kind closer, while the row
/// keeps room to finish it. None when every reachable item would fill the row without a triple
/// (or there is none to take).
std::optional<int> ChooseKind(const BoardView& board);

/// The move of last resort, when `ChooseKind` has none: the reachable kind that fills the row
/// least badly; none when nothing can be reached.
std::optional<int> ForcedKind(const BoardView& board);

}  // namespace plume
