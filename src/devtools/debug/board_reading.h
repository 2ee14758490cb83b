#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace plume {

class Node;

/// One free item of the board as a finger meets it.
struct BoardItem {
    Ref<Node> node;
    int kind = 0;
    /// Screen pixels: where a tap takes this item when it is reachable, else where its middle
    /// shows.
    Vec2 point{0};
    /// A press and release at `point` takes this item: the board's own pick finds it there, and
    /// no form over the board takes the touch first.
    bool reachable = false;
    /// The item lies still, so that it is where it shows until the finger comes up.
    bool resting = false;
};

/// The board of the level under way, as a finger meets it: what programs that play the game read.
struct BoardView {
    /// The free items: on the board, neither in the row nor leaving.
    std::vector<BoardItem> items;
    /// The kinds that own the slots, left to right; a merging triple keeps its slots until it has
    /// merged.
    std::vector<int> row;
    /// How many of the row's items have ended their flight.
    int landed = 0;
    /// Kinds of the triples that are merging.
    int merging = 0;

    /// Free items of the kind that a finger can reach, those at rest first, then topmost first.
    std::vector<const BoardItem*> Reachable(int kind) const;
    /// Counts by kind.
    std::map<int, int> ReachableByKind() const;
    std::map<int, int> RowByKind() const;
};

/// The kind of a holder named "Item_" + kind; 0 for any other name.
int KindOf(const Node& holder);

/// The board, or none while no level has been built.
std::optional<BoardView> ReadBoard();

}  // namespace plume
