/*
 * Connects handlers to the pointer events of a node. Adding or removing a handler first gets the
 * node's trigger from TriggerOf, then changes one of its chains, which the trigger's pointer
 * callbacks run. The kind of trigger depends on hasGraphic, because a node without a graphic needs
 * one to take the pointer.
 */
#include "ui/input/ui_event_listener.h"

#include "framework/utilities/component_utils.h"

namespace plume {

// Both triggers call this from Destroyed, so a chain added to the base must be cleared here too.
void UIEventTriggerBase::ClearChains() {
    OnClick.Clear();
    OnEnter.Clear();
    OnExit.Clear();
    OnDown.Clear();
    OnUp.Clear();
}

void UIEventTriggerBase::UIEventTrigger_WithoutGraphic::Created() {
    Graphic::Created();
    SetColor({1, 1, 1, 0});
}

// The trigger without a graphic is itself a Graphic, so the cast leaves it out.
bool UIEventListener::hasGraphic(const Node& go) {
    for (const Ref<Graphic>& graphic : go.GetComponents<Graphic>()) {
        if (!dynamic_cast<const UIEventTriggerBase*>(graphic.Get())) return true;
    }
    return false;
}

UIEventTriggerBase& UIEventListener::TriggerOf(Node& go) {
    // An existing trigger of either kind is kept, so handlers already in its chains stay.
    if (const Ref<UIEventTriggerBase> trigger = go.GetComponent<UIEventTriggerBase>()) {
        return *trigger;
    }
    if (hasGraphic(go)) return *Utils::AddMissingComponent<UIEventTriggerBase::UIEventTrigger>(go);
    return *Utils::AddMissingComponent<UIEventTriggerBase::UIEventTrigger_WithoutGraphic>(go);
}

void UIEventListener::AddOnClickListener(Node& go, UIVoidPointerEvent func) {
    TriggerOf(go).OnClick.Add(std::move(func));
}
void UIEventListener::RemoveOnClickListener(Node& go, const UIVoidPointerEvent& func) {
    TriggerOf(go).OnClick.Remove(func);
}
void UIEventListener::AddOnPointerEnterListener(Node& go, UIVoidPointerEvent func) {
    TriggerOf(go).OnEnter.Add(std::move(func));
}
void UIEventListener::RemoveOnPointerEnterListener(Node& go, const UIVoidPointerEvent& func) {
    TriggerOf(go).OnEnter.Remove(func);
}
void UIEventListener::AddOnPointerExitListener(Node& go, UIVoidPointerEvent func) {
    TriggerOf(go).OnExit.Add(std::move(func));
}
void UIEventListener::RemoveOnPointerExitListener(Node& go, const UIVoidPointerEvent& func) {
    TriggerOf(go).OnExit.Remove(func);
}
void UIEventListener::AddOnPointerDownListener(Node& go, UIVoidPointerEvent func) {
    TriggerOf(go).OnDown.Add(std::move(func));
}
void UIEventListener::RemoveOnPointerDownListener(Node& go, const UIVoidPointerEvent& func) {
    TriggerOf(go).OnDown.Remove(func);
}
void UIEventListener::AddOnPointerUpListener(Node& go, UIVoidPointerEvent func) {
    TriggerOf(go).OnUp.Add(std::move(func));
}
void UIEventListener::RemoveOnPointerUpListener(Node& go, const UIVoidPointerEvent& func) {
    TriggerOf(go).OnUp.Remove(func);
}
// Shares OnUp with the pointer-up listeners: a handler added through both is called twice for each
// release.
void UIEventListener::AddOnItemClickListener(Node& go, UIVoidPointerEvent func) {
    TriggerOf(go).OnUp.Add(std::move(func));
}
void UIEventListener::RemoveOnItemClickListener(Node& go, const UIVoidPointerEvent& func) {
    TriggerOf(go).OnUp.Remove(func);
}

}  // namespace plume
