#pragma once

namespace plume {

/// Replaces this run of the program with a new one, with the same arguments and environment,
/// as a phone restarts an app. What the last frame stored is kept; the current frame's changes
/// are not. Returns only if the program cannot be started again, after logging why.
void RestartProgram();

}  // namespace plume
