#pragma once

#include <string_view>

#include "engine/canvas/event_handlers.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace plume {

class Node;

/// A button that reports its press, release, leave and click, and every frame whether it is
/// held. A press that leaves the button and is released outside reports `onButtonEnd` twice.
class CUIRepeatButton : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerExitHandler,
                        public PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "CUIRepeatButton";

    bool b_isDown = false;
    Action onButtonDown;
    Action onButtonUp;
    Action onButtonExit;
    Action onButtonClick;
    Action onButtonBegin;
    Action onButtonEnd;
    /// Each frame, with whether the button is held.
    Delegate<void(bool)> onButtonUpdate;

    Node& trans() const { return GetNode(); }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

protected:
    void Tick() override;
};

}  // namespace plume
