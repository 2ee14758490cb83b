#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace plume {

/// The keys that anything listens to. The letters follow each other.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Enter, Escape, Backspace, Delete, Left, Right, Up, Down, Home, End,
};
// clang-format on

/// A finger, or the mouse with its left button.
struct PointerInput {
    enum class Phase { Down, Move, Up, Cancel };
    static constexpr int kMouse = -1;

    Phase phase = Phase::Move;
    /// Screen pixels from the lower left.
    Vec2 position{0};
    /// `kMouse`, or a finger's number from 0.
    int id = kMouse;
};

struct WheelInput {
    Vec2 position{0};
    /// Notches; up and right are positive.
    Vec2 scroll{0};
};

struct KeyInput {
    Key key = Key::A;
    bool down = true;
    /// Sent again because the key is held.
    bool repeat = false;
};

struct TextInput {
    std::string text;
    /// The input method's unfinished text, which the next `TextInput` replaces.
    bool composing = false;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

/// The door through which all input comes, from the window or from a script. What is pushed
/// between two frames is the input of the second.
class Input final : public Service<Input> {
public:
    void Push(InputEvent event);

    /// This frame's events, in order.
    std::span<const InputEvent> Events() const { return m_events; }

    bool WasKeyPressed(Key key) const;
    bool IsKeyHeld(Key key) const;

    /// Where the pointer was last seen.
    Vec2 PointerPosition() const { return m_pointerPosition; }
    /// Whether any pointer is down, went down in this frame, or came up in this frame.
    bool IsPointerHeld() const { return !m_heldPointers.empty(); }
    bool WasPointerPressed() const { return HasPhase(PointerInput::Phase::Down); }
    bool WasPointerReleased() const { return HasPhase(PointerInput::Phase::Up); }

    /// The screen rectangle of the field that takes text; none while no field does. The window
    /// reads it to switch the input method on and to place it.
    std::optional<Rect> textInputArea;

    void BeginFrame() override;

private:
    bool HasPhase(PointerInput::Phase phase) const;

    std::vector<InputEvent> m_pushed;
    std::vector<InputEvent> m_events;
    std::vector<Key> m_heldKeys;
    std::vector<int> m_heldPointers;
    Vec2 m_pointerPosition{0};
};

}  // namespace plume
