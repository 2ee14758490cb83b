#pragma once

#include <string>

#include "engine/core/math.h"

namespace plume {

class PlaytestDriver;

/// Whether a form of the path is open and not closing.
bool IsFormOpen(std::string_view path);

/// What `pick` did.
struct PickOutcome {
    /// Where the finger went down and up, in screen pixels.
    Vec2 point{0};
    /// The item flew to the row.
    bool sent = false;
};

/// Taps a free item of the kind that a finger can reach. Throws `CommandError` when there is
/// no level or no such item.
PickOutcome PickKind(PlaytestDriver& driver, int kind);

/// What `win` did.
struct WinOutcome {
    /// Game time from the command to the empty box.
    double milliseconds = 0;
    int taps = 0;
    /// Booster buttons pressed.
    int boosters = 0;
};

/// Plays the level under way to its end as a careful player: it waits for the heap to settle,
/// taps only what a finger can reach, finishes the kinds in the row first, never fills the row
/// without a triple while another move is left, and presses a booster it owns when stuck. Throws
/// `CommandError` when the level is lost or cannot be won.
WinOutcome WinLevel(PlaytestDriver& driver);

/// Why the level under way has ended in a loss; empty while it has not.
std::string LossReason();

}  // namespace plume
