/*
 * Keeps one table, shared by all widgets, from finger number to the instance id of the widget that
 * took the touch. Down writes the widget's id and up writes 0, which stands for no widget. Whether
 * a finger is really on the screen is asked of the event system, so an entry can outlast its touch
 * until RefreshTouchHanderID clears it.
 */
#include "ui/input/input_handler.h"

#include "engine/canvas/event_system.h"

namespace plume {

namespace {

// Guards every index taken from a pointer id: a negative one would become a huge value when cast
// to std::size_t.
bool IsTracked(int pointerId) {
    return pointerId >= 0 && pointerId < CUIInputHandler::c_maxTouchAmount;
}

/// Whether the finger is on the screen now.
bool IsTouching(int fingerId) {
    const EventSystem* system = EventSystem::Existing();
    const PointerEventData* pointer = system ? system->Pointer(fingerId) : nullptr;
    return pointer && pointer->IsPressed();
}

}  // namespace

void CUIInputHandler::Initialize(CUIForm* formScript) {
    if (IsInitialized()) return;
    m_instanceID = InstanceId();
    CUIComponent::Initialize(formScript);
}

void CUIInputHandler::OnPointerDown(PointerEventData& eventData) {
    RecordTouchHandlerID(eventData, m_instanceID);
}

void CUIInputHandler::OnPointerUp(PointerEventData& eventData) {
    ClearTouchHanderID(eventData);
}

void CUIInputHandler::RecordTouchHandlerID(const PointerEventData& eventData, int instanceID) {
    if (IsTracked(eventData.pointerId)) {
        s_touchedHandlerID[static_cast<std::size_t>(eventData.pointerId)] = instanceID;
    }
}

void CUIInputHandler::ClearTouchHanderID(const PointerEventData& eventData) {
    RecordTouchHandlerID(eventData, 0);
}

void CUIInputHandler::RefreshTouchHanderID() {
    for (int finger = 0; finger < c_maxTouchAmount; ++finger) {
        if (!IsTouching(finger)) s_touchedHandlerID[static_cast<std::size_t>(finger)] = 0;
    }
}

int CUIInputHandler::GetTouchHandlerID(int touchID) {
    return IsTracked(touchID) ? s_touchedHandlerID[static_cast<std::size_t>(touchID)] : 0;
}

std::optional<PointerEventData> CUIInputHandler::GetTouch(int instanceID) {
    for (int finger = 0; finger < c_maxTouchAmount; ++finger) {
        if (s_touchedHandlerID[static_cast<std::size_t>(finger)] != instanceID) continue;
        // An entry whose finger has left the screen is passed over and the search goes on, as the
        // widget may hold a later finger too.
        if (IsTouching(finger)) return *EventSystem::Existing()->Pointer(finger);
    }
    return std::nullopt;
}

}  // namespace plume
