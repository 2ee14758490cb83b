#include "playtest/board_choice.h"

#include <map>

namespace plume {

namespace {

/// What the row holds of each kind once its merging triples have gone, and the slots left.
struct RowNeeds {
    std::map<int, int> held;
    int freeSlots = kRowSlots;
};

RowNeeds Needs(const BoardView& board) {
    RowNeeds needs;
    for (const auto& [kind, count] : board.RowByKind()) {
        const int held = count % kTriple;
        if (held > 0) needs.held[kind] = held;
        needs.freeSlots -= held;
    }
    return needs;
}

int Held(const RowNeeds& needs, int kind) {
    const auto found = needs.held.find(kind);
    return found == needs.held.end() ? 0 : found->second;
}

}  // namespace

std::optional<int> ChooseKind(const BoardView& board) {
    const RowNeeds needs = Needs(board);
    const std::map<int, int> reachable = board.ReachableByKind();
    // Kinds that can be finished now, fewest missing first, then most within reach.
    std::optional<int> best;
    int bestMissing = kTriple + 1;
    int bestReach = 0;
    for (const auto& [kind, reach] : reachable) {
        const int missing = kTriple - Held(needs, kind);
        if (reach < missing || missing > needs.freeSlots) continue;
        if (missing < bestMissing || (missing == bestMissing && reach > bestReach)) {
            best = kind;
            bestMissing = missing;
            bestReach = reach;
        }
    }
    if (best) return best;
    // Nothing can be finished: bring a kind closer, the one that lacks least, as long as the row
    // keeps two slots beyond it, one for the rest of that kind and one to spare.
    int bestHeld = -1;
    for (const auto& [kind, reach] : reachable) {
        const int held = Held(needs, kind);
        const int missing = kTriple - held;
        if (needs.freeSlots - 1 < 2 || missing - 1 > needs.freeSlots - 1) continue;
        if (held > bestHeld || (held == bestHeld && reach > bestReach)) {
            best = kind;
            bestHeld = held;
            bestReach = reach;
        }
    }
    return best;
}

std::optional<int> ForcedKind(const BoardView& board) {
    const RowNeeds needs = Needs(board);
    std::optional<int> best;
    int bestHeld = -1;
    for (const auto& [kind, reach] : board.ReachableByKind()) {
        const int held = Held(needs, kind);
        if (held > bestHeld) {
            best = kind;
            bestHeld = held;
        }
    }
    return best;
}

}  // namespace plume
