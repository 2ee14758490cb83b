/*
 * Follows one press through flags that the pointer callbacks set, CustomUpdate advances and
 * ClearIfAsked wipes. A press starts with a chance to be a click or a hold, and time or a drag can
 * take that chance away. Release, click and the end of a drag ask for the wipe instead of doing
 * it, because a click that comes after the release must still find m_canClickOrHold set. The wipe
 * then runs in the late update or on disabling, while OnClose wipes at once.
 */
#include "ui/input/event_script.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "ui/forms/ui_form.h"

namespace plume {

void CUIEventScript::Describe(Fields& fields) {
    CUIInputHandler::Describe(fields);
    fields.Add("m_closeFormWhenClicked", m_closeFormWhenClicked);
    fields.Add("c_holdTimeValue", c_holdTimeValue);
}

void CUIEventScript::Initialize(CUIForm* formScript) {
    if (IsInitialized()) return;
    m_customUpdateFlags |= eAll;
    CUIInputHandler::Initialize(formScript);
}

void CUIEventScript::UnInitialize() {
    if (!IsInitialized()) return;
    m_holdPointerEventData.reset();
    CUIInputHandler::UnInitialize();
}

void CUIEventScript::Destroyed() {
    UnInitialize();
    CUIInputHandler::Destroyed();
}

void CUIEventScript::OnClose() {
    ExecuteClearInputStatus();
}

void CUIEventScript::ExecuteClearInputStatus() {
    m_isDown = false;
    m_isHold = false;
    m_canClickOrHold = false;
    m_downTimestamp = 0;
    m_downPosition = Vec2(0);
    m_holdPointerEventData.reset();
}

// The answer is the state before the wipe: IsDown and IsHold keep their values until ClearIfAsked
// runs.
bool CUIEventScript::ClearInputStatus() {
    m_needClearInputStatus = true;
    return m_isDown;
}

void CUIEventScript::SetSoundEvents(std::span<const std::string> /*names*/) {}

void CUIEventScript::OnPointerDown(PointerEventData& eventData) {
    CUIInputHandler::OnPointerDown(eventData);
    m_isDown = true;
    m_isHold = false;
    m_canClickOrHold = true;
    m_downTimestamp = Time::RealTime();
    m_downPosition = eventData.position;
    // Drops a wipe still pending from an earlier press, which would otherwise erase this new one
    // in the late update.
    m_needClearInputStatus = false;
    m_holdPointerEventData = eventData;
}

void CUIEventScript::CustomUpdate() {
    // A pending wipe counts as released, so a press that has ended cannot turn into a hold before
    // the late update. With a threshold of 1, a press at 10.0 is still a possible click at 10.9
    // and a hold from the first update at 11.0 or later.
    if (m_needClearInputStatus || !m_isDown || m_isHold || !m_canClickOrHold) return;
    if (Time::RealTime() - m_downTimestamp >= c_holdTimeValue) {
        m_isHold = true;
        m_canClickOrHold = false;
    }
}

void CUIEventScript::EndClickOrHold(const PointerEventData& eventData) {
    RecordTouchHandlerID(eventData, m_instanceID);
    if (m_canClickOrHold && myForm) m_canClickOrHold = false;
}

void CUIEventScript::OnBeginDrag(PointerEventData& eventData) {
    EndClickOrHold(eventData);
}

void CUIEventScript::OnDrag(PointerEventData& eventData) {
    EndClickOrHold(eventData);
}

void CUIEventScript::OnEndDrag(PointerEventData& eventData) {
    EndClickOrHold(eventData);
    m_needClearInputStatus = true;
}

void CUIEventScript::OnDrop(PointerEventData& /*eventData*/) {}

void CUIEventScript::OnPointerUp(PointerEventData& eventData) {
    CUIInputHandler::OnPointerUp(eventData);
    m_needClearInputStatus = true;
}

void CUIEventScript::OnPointerClick(PointerEventData& /*eventData*/) {
    if (m_canClickOrHold && m_closeFormWhenClicked && myForm) myForm->Close();
    m_needClearInputStatus = true;
}

void CUIEventScript::ClearIfAsked() {
    if (!m_needClearInputStatus) return;
    ExecuteClearInputStatus();
    m_needClearInputStatus = false;
}

void CUIEventScript::CustomLateUpdate() {
    ClearIfAsked();
}

void CUIEventScript::Disabled() {
    CUIInputHandler::Disabled();
    ClearIfAsked();
}

void CUIEventScript::Paused(bool paused) {
    if (paused) {
        m_isApplicationPaused = true;
        m_applicationPausedTimestamp = Time::RealTime();
        return;
    }
    if (!m_isApplicationPaused) return;
    if (Time::RealTime() - m_applicationPausedTimestamp >= kPauseEndsPressSeconds && m_isDown &&
        m_holdPointerEventData) {
        // Works on a copy, since wiping the status resets the member that holds the event. The
        // click goes before the end of the drag, because EndClickOrHold would take away
        // m_canClickOrHold and the click could no longer close the form.
        PointerEventData held = *m_holdPointerEventData;
        OnPointerUp(held);
        OnPointerClick(held);
        OnEndDrag(held);
    }
    m_isApplicationPaused = false;
    m_applicationPausedTimestamp = 0;
}

}  // namespace plume
