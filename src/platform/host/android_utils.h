#pragma once

#include <string_view>

namespace plume::Framework {

/// The general Android utility library beside the game's own host layer.
struct AndroidUtils {
    static constexpr std::string_view kJavaClass = "com.game.gamelib.utils.AndroidUtils";

    /// Takes the launch picture off the screen.
    static void CloseSplash();
};

}  // namespace plume::Framework
