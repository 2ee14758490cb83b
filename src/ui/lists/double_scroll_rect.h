#pragma once

#include <string_view>

#include "engine/canvas/event_handlers.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class ScrollRect;

/// Lets one drag drive a horizontal or a vertical scroll view, by its direction: a movement
/// more than 45 degrees from straight up or down goes to `hScroll`, any other to `vScroll`.
class UIDoubleScrollRect : public Component,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
public:
    static constexpr std::string_view kTypeName = "UIDoubleScrollRect";

    Ref<ScrollRect> hScroll;
    Ref<ScrollRect> vScroll;

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    void Describe(Fields& fields) override;
};

}  // namespace plume
