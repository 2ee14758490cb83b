#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace plume {

class Engine;

struct WindowOptions {
    std::string title = "Plume";
    /// Where the window's place and size are kept from one run to the next; none keeps nothing.
    /// Without a kept place the window fills most of the display's height.
    std::optional<std::filesystem::path> placementFile;
    /// A PNG that the desktop shows for the window; a missing or unreadable one shows its own.
    std::optional<std::filesystem::path> iconFile;
};

/// The game's window on a desktop: portrait, resizable, showing the whole screen at its own
/// pixel density. It feeds the engine's input and drives its frames at the target frame rate,
/// and gives the renderer a context that draws into it. Main thread only, one at a time.
///
///     Engine engine(setup, clock);
///     Window window;   // throws DataError with one line if there is no display
///     window.Run(engine);
class Window {
public:
    /// Opens the window and its OpenGL ES 3 context. Throws `DataError` with one line that a
    /// player can read if there is no display or no usable graphics.
    explicit Window(WindowOptions options = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Runs frames until the engine is told to quit, by the window's closing or otherwise. The
    /// engine has quit when it returns.
    void Run(Engine& engine);

    /// Takes the waiting events and, unless the window is minimised, runs one frame; false once
    /// the window has been closed. `Run` is this, and sleeping to hold the frame rate.
    bool Step(Engine& engine);

    /// The window's size in its own points, and where a screen point lies in them (from the
    /// upper left, as the window system counts).
    IVec2 Size() const;
    Vec2 ScreenToWindow(Vec2 screen) const;
    Vec2 WindowToScreen(Vec2 window) const;

private:
    struct State;

    void Attach();
    void Handle(Engine& engine, const void* event);
    /// What is held when the window loses the player's attention is let go of, as a cancel.
    void CancelPointers();
    void FollowTextInput();
    void KeepPlacement() const;

    WindowOptions m_options;
    std::unique_ptr<State> m_state;
};

}  // namespace plume
