#pragma once

#include <string_view>

#include "engine/canvas/event_handlers.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Node;

/// Press feedback: the target grows a little while the pointer holds it, and goes back to its
/// plain size of 1 when the pointer lets go, whatever size it was authored at.
class UIButtonTween final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "UIButtonTween";

    /// The node to scale; this component's own if not set.
    Ref<Node> target;
    /// The pressed scale in x and y; z stays 1.
    Vec2 tweenScale{1.07F, 1.07F};

    /// The node that is scaled.
    Node& tweenTrans();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    void Describe(Fields& fields) override;

private:
    Vec3 _originalScale{1};
};

}  // namespace plume
