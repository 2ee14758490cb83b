#pragma once

#include <string_view>

#include "engine/canvas/event_handlers.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_event.h"
#include "engine/core/delegate.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace plume {

/// A handler of a pointer event; two are equal when they have the same target and method.
using UIVoidPointerEvent = Delegate<void(PointerEventData&)>;

/// What a node needs to hear its pointer's events through `UIEventListener`: a chain of handlers
/// for each kind, each called with the event when it happens. A handler's exception ends that
/// event's delivery. The chains empty when the trigger goes.
class UIEventTriggerBase : public PointerClickHandler,
                           public PointerEnterHandler,
                           public PointerExitHandler,
                           public PointerDownHandler,
                           public PointerUpHandler {
public:
    class UIEventTrigger;
    class UIEventTrigger_WithoutGraphic;

    using Chain = Signal<PointerEventData&>;

    Chain OnClick;
    Chain OnEnter;
    Chain OnExit;
    Chain OnDown;
    Chain OnUp;

    void OnPointerClick(PointerEventData& event) override { OnClick(event); }
    void OnPointerEnter(PointerEventData& event) override { OnEnter(event); }
    void OnPointerExit(PointerEventData& event) override { OnExit(event); }
    void OnPointerDown(PointerEventData& event) override { OnDown(event); }
    void OnPointerUp(PointerEventData& event) override { OnUp(event); }

protected:
    void ClearChains();
};

/// The trigger of a node that has a graphic of its own, which takes the pointer.
class UIEventTriggerBase::UIEventTrigger final : public Component, public UIEventTriggerBase {
public:
    static constexpr std::string_view kTypeName = "UIEventTrigger";

protected:
    void Destroyed() override { ClearChains(); }
};

/// The trigger of a node without a graphic: an unseen graphic over the node's rectangle that
/// draws nothing and still takes the pointer.
class UIEventTriggerBase::UIEventTrigger_WithoutGraphic final : public Graphic,
                                                                public UIEventTriggerBase {
public:
    static constexpr std::string_view kTypeName = "UIEventTrigger_WithoutGraphic";

protected:
    void Created() override;
    void Destroyed() override { ClearChains(); }
};

/// How screens wire their buttons: a handler for a kind of pointer event on a node, added in the
/// screen's `OnOpen` and removed, made again from the same screen and method, in its `OnClose`.
/// The node gets a trigger when it has none. The same handler added twice is called twice, and a
/// removal takes out the last equal one.
///
///     UIEventListener::AddOnClickListener(*close, {this, &ShopScreen::OnCloseClick});
///     UIEventListener::RemoveOnClickListener(*close, {this, &ShopScreen::OnCloseClick});
class UIEventListener {
public:
    static void AddOnClickListener(Node& go, UIVoidPointerEvent func);
    static void RemoveOnClickListener(Node& go, const UIVoidPointerEvent& func);
    static void AddOnPointerEnterListener(Node& go, UIVoidPointerEvent func);
    static void RemoveOnPointerEnterListener(Node& go, const UIVoidPointerEvent& func);
    static void AddOnPointerExitListener(Node& go, UIVoidPointerEvent func);
    static void RemoveOnPointerExitListener(Node& go, const UIVoidPointerEvent& func);
    static void AddOnPointerDownListener(Node& go, UIVoidPointerEvent func);
    static void RemoveOnPointerDownListener(Node& go, const UIVoidPointerEvent& func);
    static void AddOnPointerUpListener(Node& go, UIVoidPointerEvent func);
    static void RemoveOnPointerUpListener(Node& go, const UIVoidPointerEvent& func);
    /// An item click is the release of the pointer.
    static void AddOnItemClickListener(Node& go, UIVoidPointerEvent func);
    static void RemoveOnItemClickListener(Node& go, const UIVoidPointerEvent& func);

    /// Whether the node has a graphic of its own; a trigger's unseen one does not count.
    static bool hasGraphic(const Node& go);
    /// The node's trigger, of either kind, added when it has none.
    static UIEventTriggerBase& TriggerOf(Node& go);
};

}  // namespace plume
