#pragma once

#include <array>
#include <optional>

#include "engine/canvas/event_handlers.h"
#include "engine/canvas/pointer_event.h"
#include "ui/forms/ui_component.h"

namespace plume {

/// A form widget that takes presses, and notes for each of the first five fingers which widget
/// took its touch. The mouse, whose pointer id is negative, is never noted.
class CUIInputHandler : public CUIComponent, public PointerDownHandler, public PointerUpHandler {
public:
    /// Fingers that the table follows.
    static constexpr int c_maxTouchAmount = 5;

    void Initialize(CUIForm* formScript) override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    /// Notes the widget for the event's finger; other pointers are passed over.
    static void RecordTouchHandlerID(const PointerEventData& eventData, int instanceID);
    static void ClearTouchHanderID(const PointerEventData& eventData);
    /// Forgets the fingers that are no longer on the screen.
    static void RefreshTouchHanderID();
    /// The widget noted for the finger; 0 for none or another pointer.
    static int GetTouchHandlerID(int touchID);
    /// The first finger on the screen that the widget took; none if there is none.
    static std::optional<PointerEventData> GetTouch(int instanceID);

    int InstanceID() const { return m_instanceID; }

protected:
    int m_instanceID = 0;

private:
    static inline std::array<int, c_maxTouchAmount> s_touchedHandlerID{};
};

}  // namespace plume
