#pragma once

#include <filesystem>
#include <string>

#include "engine/core/service.h"

namespace plume {

/// Tells a program outside the game where things are on the screen, so that it can play the real
/// window with real clicks. A developer setting turns it on: `devtools.screenReport` names a file,
/// which is written again at the end of the first frame after each `kSecondsBetweenReports` of
/// game time with the text of `DescribeScreen`. The file is replaced whole, so a reader never sees
/// half a report. Without the setting nothing is made and nothing runs.
///
///     plume --set devtools.screenReport=screen.json
class ScreenReport final : public Service<ScreenReport> {
public:
    /// Game seconds between reports: often enough for a reader that clicks as fast as a player,
    /// and in time, so that a slow machine's frames are not all spent on reports.
    static constexpr double kSecondsBetweenReports = 0.1;

    /// Starts the reports if the settings name a file; the loading state calls it once.
    static void StartIfAsked();

    void EndFrame() override;

private:
    std::filesystem::path m_file;
    /// Game time of the next report; the first goes out at once.
    double m_nextAt = 0;
    /// A report that could not be written is said once, not every tenth of a second.
    bool m_failureSaid = false;
};

/// One JSON object of what the screen shows now; every point is in screen pixels from the lower
/// left, as the game counts them:
///
/// - `frame`: the engine's frame count, which tells a reader that the report is new, and
///   `seconds`, the game time, by which a reader can wait as the game's animations do;
/// - `screen`: [width, height];
/// - `forms`: the open forms that are not closing, lowest first, each with its `path`, whether
///   it is `hidden`, and its `buttons`: every active node of it that hears clicks, by its `path`
///   under the form, with its `rect` [x, y, width, height] and whether a tap at the rectangle's
///   middle `takes` it, rather than something over it;
/// - `board`: null outside a level; else `free`, how many items are still in the box, `items`,
///   those that a tap takes now, each with its `kind`, the point `x`, `y` where a tap takes it,
///   and whether it is `resting`; and `row`, the kinds in the slots, left to right;
/// - `player`: `level`, `lives`, `coins`, `stars` and the four boosters' counts (`hint`, `undo`,
///   `freeze`, `shuffle`).
std::string DescribeScreen();

}  // namespace plume
