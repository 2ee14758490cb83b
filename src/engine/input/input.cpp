#include "engine/input/input.h"

#include <algorithm>

namespace plume {

namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

template <class T>
void RemoveAll(std::vector<T>& list, const T& value) {
    std::erase(list, value);
}

}  // namespace

void Input::Push(InputEvent event) {
    m_pushed.push_back(std::move(event));
}

void Input::BeginFrame() {
    // Swapping keeps both lists' memory, so that a frame allocates nothing.
    m_events.swap(m_pushed);
    m_pushed.clear();
    for (const InputEvent& event : m_events) {
        if (const auto* pointer = std::get_if<PointerInput>(&event)) {
            m_pointerPosition = pointer->position;
            if (pointer->phase == PointerInput::Phase::Down) {
                AddOnce(m_heldPointers, pointer->id);
            } else if (pointer->phase != PointerInput::Phase::Move) {
                RemoveAll(m_heldPointers, pointer->id);
            }
        } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
            m_pointerPosition = wheel->position;
        } else if (const auto* key = std::get_if<KeyInput>(&event)) {
            if (key->down) {
                AddOnce(m_heldKeys, key->key);
            } else {
                RemoveAll(m_heldKeys, key->key);
            }
        }
    }
}

bool Input::WasKeyPressed(Key key) const {
    return std::any_of(m_events.begin(), m_events.end(), [key](const InputEvent& event) {
        const auto* pressed = std::get_if<KeyInput>(&event);
        return pressed && pressed->key == key && pressed->down && !pressed->repeat;
    });
}

bool Input::IsKeyHeld(Key key) const {
    return std::find(m_heldKeys.begin(), m_heldKeys.end(), key) != m_heldKeys.end();
}

bool Input::HasPhase(PointerInput::Phase phase) const {
    return std::any_of(m_events.begin(), m_events.end(), [phase](const InputEvent& event) {
        const auto* pointer = std::get_if<PointerInput>(&event);
        return pointer && pointer->phase == phase;
    });
}

}  // namespace plume
