/*
 * Turns the engine's pointer callbacks into calls of the stored delegates, filtered by the
 * switches in eventActives and by the state of the press. OnPointerDown starts that state, and up,
 * click, enter and the long press depend on it. FixedTick watches the press for its length and
 * marks it as long, which makes OnPointerClick drop the click. TriggerEvent goes round both
 * filters and calls a delegate directly.
 */
#include "ui/input/event_trigger_listener.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "framework/core/framework_log.h"
#include "framework/utilities/component_utils.h"

namespace plume {

void EventTriggerListener::Describe(Fields& fields) {
    fields.Add("Interval", Interval);
    fields.Add("longPressThreshold", longPressThreshold);
}

Ref<EventTriggerListener> EventTriggerListener::Get(Node& go) {
    const Ref<EventTriggerListener> listener = Utils::AddMissingComponent<EventTriggerListener>(go);
    listener->Init();
    return listener;
}

void EventTriggerListener::Init() {
    // Fills the switches once only, so that a later Get on the same node does not turn back on
    // what SetEventEnable turned off.
    if (!eventActives) eventActives.emplace().fill(true);
}

void EventTriggerListener::onLongPress(VoidDelegate handler) {
    // The default of -1 becomes 1 here, while a threshold of 0.5 set beforehand stays.
    if (longPressThreshold <= 0) longPressThreshold = 1;
    _onLongPress = std::move(handler);
}

void EventTriggerListener::SetEventEnable(UIEventType type, bool enable) {
    Init();
    (*eventActives)[static_cast<std::size_t>(type)] = enable;
}

bool EventTriggerListener::EnableTrigger(UIEventType type) const {
    return eventActives && (*eventActives)[static_cast<std::size_t>(type)];
}

void EventTriggerListener::ResetState() {
    m_isDown = false;
    m_isUp = false;
    m_isLongPress = false;
}

// Interval, longPressThreshold and the switches also keep their values.
void EventTriggerListener::Clear() {
    ResetState();
    onClick = nullptr;
    onDown = nullptr;
    onUp = nullptr;
    onEnter = nullptr;
    onExit = nullptr;
}

void EventTriggerListener::TriggerEvent(Node* obj, UIEventType ev) {
    if (!obj) {
        LOG::Error("触发事件不能传入空对象!", true);
        return;
    }
    EventTriggerListener& listener = *Get(*obj);
    switch (ev) {
        case UIEventType::OnClick:
            listener.onClick(*obj);
            break;
        case UIEventType::OnDown:
            listener.onDown(*obj);
            break;
        case UIEventType::OnUp:
            listener.onUp(*obj);
            break;
        case UIEventType::OnLongPress:
            listener._onLongPress(*obj);
            break;
        case UIEventType::OnEnter:
            listener.onEnter(*obj);
            break;
        case UIEventType::OnExit:
            listener.onExit(*obj);
            break;
    }
}

void EventTriggerListener::OnPointerDown(PointerEventData& /*event*/) {
    if (!EnableTrigger(UIEventType::OnDown)) return;
    m_isLongPress = false;
    m_isDown = true;
    m_isUp = false;
    m_downTime = Time::GameTime();
    onDown(GetNode());
}

void EventTriggerListener::OnPointerUp(PointerEventData& /*event*/) {
    if (!EnableTrigger(UIEventType::OnUp) || !m_isDown) return;
    // The release gets its own flag and m_isDown stays set, because OnPointerClick still asks for
    // m_isDown afterwards.
    m_isUp = true;
    onUp(GetNode());
}

void EventTriggerListener::OnPointerClick(PointerEventData& /*event*/) {
    if (!m_isDown || m_isLongPress || !EnableTrigger(UIEventType::OnClick)) return;
    const double now = Time::GameTime();
    // Only accepted clicks move m_lastClickTime. With an interval of 0.25 and a click at 5.0, one
    // at 5.2 is dropped and one at 5.3 passes, since it is measured from 5.0.
    if (Interval > 0 && now - m_lastClickTime < Interval) return;
    m_lastClickTime = now;
    onClick(GetNode());
}

void EventTriggerListener::OnPointerEnter(PointerEventData& /*event*/) {
    if (!EnableTrigger(UIEventType::OnEnter) || !m_isDown) return;
    onEnter(GetNode());
}

void EventTriggerListener::OnPointerExit(PointerEventData& /*event*/) {
    if (!EnableTrigger(UIEventType::OnExit)) return;
    onExit(GetNode());
}

void EventTriggerListener::FixedTick() {
    if (longPressThreshold <= 0 || !m_isDown || m_isUp || m_isLongPress) return;
    if (Time::GameTime() - m_downTime < longPressThreshold) return;
    // Marked before the handler runs, so a handler that calls ResetState or Clear leaves the state
    // reset.
    m_isLongPress = true;
    _onLongPress(GetNode());
}

}  // namespace plume
