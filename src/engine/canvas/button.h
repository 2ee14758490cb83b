#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/signal.h"

namespace plume {

/// A control that is clicked: `onClick` is called for each click of the left button or a finger
/// while it is interactable. By default it sinks when pressed, as the game's buttons do.
class Button final : public Selectable, public PointerClickHandler {
public:
    Button() { transition = Transition::Sink; }

    Signal<> onClick;

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace plume
