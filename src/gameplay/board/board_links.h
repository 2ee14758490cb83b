#pragma once

namespace plume {

class LevelScreen;
class LossBanner;

/// Where the board finds the screens above it: the open forms of the form manager, unless a
/// caller that runs the board without them, such as a harness, puts others in their place.
struct BoardLinks {
    static inline LevelScreen* (*levelScreen)() = nullptr;
    static inline LossBanner* (*lossBanner)() = nullptr;

    /// The in-level screen if it is open; null otherwise.
    static LevelScreen* FindLevelScreen();
    /// Opens the loss banner and answers it; null if it cannot be opened.
    static LossBanner* OpenLossBanner();
};

}  // namespace plume
