/*
 * Runs the debug overlay: it keeps the labels up to date and lets the button be dragged within the
 * view. `Created` wires the button's click and long press, and `Initialize` brings its starting
 * position inside the view. From then on `CustomUpdate` refreshes the figures, while each drag
 * event goes through `SetPosition`. Both ways of placing the button use `OnFpsFixedPosition`, so
 * they keep to the same limits.
 */
#include "devtools/debug/ui_debug.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "ui/forms/ui_utility.h"
#include "ui/input/event_trigger_listener.h"

namespace plume::Framework {

namespace {

/// The frame rate that the engine holds; 60 when it sets none.
int FrameRateCap() {
    const int target = Engine::IsRunning() ? Engine::Current().TargetFrameRate() : 0;
    // The result must stay above zero, because `CustomUpdate` takes the frame count modulo this
    // number.
    return target <= 0 ? 60 : target;
}

void Show(const Ref<Label>& label, std::int64_t value) {
    if (label) label->SetText(fmt::format("{}", value));
}

}  // namespace

void UIDebug::Describe(Fields& fields) {
    CUIEventScript::Describe(fields);
    fields.Add("txtFpsCur", txtFpsCur);
    fields.Add("txtFpsMax", txtFpsMax);
    fields.Add("txtAssetMenUsed", txtAssetMenUsed);
    fields.Add("txtAssetMenTotal", txtAssetMenTotal);
    fields.Add("txtMonoMenUsed", txtMonoMenUsed);
    fields.Add("txtMonoMenTotal", txtMonoMenTotal);
    fields.Add("txtConfigTimeStamp", txtConfigTimeStamp);
    fields.Add("uiCanvas", uiCanvas);
    fields.Add("btnFPS", btnFPS);
    fields.Add("txtInfo", txtInfo);
}

void UIDebug::Open() {
    if (CUIManager* forms = CUIManager::Instance())
        forms->OpenForm(UIFormName::Canvas_Debug, true, false, false);
}

void UIDebug::Created() {
    CUIEventScript::Created();
    if (!btnFPS) return;
    const Ref<EventTriggerListener> listener = EventTriggerListener::Get(*btnFPS);
    listener->longPressThreshold = kLongPressSeconds;
    listener->onLongPress({this, &UIDebug::OnFPSLongPress});
    listener->onClick = {this, &UIDebug::OnFPSClick};
}

void UIDebug::Initialize(CUIForm* formScript) {
    CUIEventScript::Initialize(formScript);
    if (!btnFPS) return;
    Vec2 position = btnFPS->AnchoredPosition();
    // The clamp needs the form's view size; while `Form()` gives null it leaves the position as it
    // was.
    OnFpsFixedPosition(*btnFPS, position);
    btnFPS->SetAnchoredPosition(position);
}

void UIDebug::CustomUpdate() {
    CUIEventScript::CustomUpdate();
    fps.Update();
    const int cap = FrameRateCap();
    // A measured rate can come out slightly above the cap, so it is cut to it: 61 measured under a
    // cap of 60 shows 60.
    Show(txtFpsCur, std::min(fps.currentFPS, cap));
    Show(txtFpsMax, cap);
    // Counted in frames, not seconds: with a cap of 60 the lines below run on frames 60, 120 and
    // so on, which is about once a second at full speed and every two seconds at 30 frames a
    // second.
    if (Time::FrameCount() % cap != 0) return;
    const MemoryFigures memory = MemoryFigures::Now();
    Show(txtAssetMenUsed, memory.allocated / N);
    Show(txtAssetMenTotal, memory.reserved / N);
    // Unlike the two figures above, these are shown as `gcTools` gives them, with no division by
    // `N`.
    Show(txtMonoMenUsed, gcTools->get_used_size());
    Show(txtMonoMenTotal, gcTools->get_heap_size());
    // Read from the settings until it is found and then kept, so a later change of the setting
    // does not show here.
    if (strConfigTimeStamp.empty() && Engine::IsRunning())
        strConfigTimeStamp = Settings::Current().Text("host.appVersionName");
    if (txtConfigTimeStamp) txtConfigTimeStamp->SetText(strConfigTimeStamp);
}

void UIDebug::OnBeginDrag(PointerEventData& eventData) {
    CUIEventScript::OnBeginDrag(eventData);
}

void UIDebug::OnDrag(PointerEventData& eventData) {
    CUIEventScript::OnDrag(eventData);
    SetPosition(eventData);
}

void UIDebug::OnEndDrag(PointerEventData& eventData) {
    CUIEventScript::OnEndDrag(eventData);
}

void UIDebug::OnFPSClick(Node& /*button*/) {
    if (CUIManager* forms = CUIManager::Instance())
        forms->OpenForm(UIFormName::Canvas_Test, true, false, false);
}

void UIDebug::OnFPSLongPress(Node& /*button*/) {}

void UIDebug::SetPosition(const PointerEventData& eventData) {
    if (!btnFPS) return;
    CUIForm* form = Form();
    Vec2 position = CUIUtility::Screen_To_Kord_LocalPoint(form ? form->GetCamera() : nullptr,
                                                          eventData.position, GetNode());
    // Clamped before it is applied, so the button is never placed at a point outside the limits,
    // however far the pointer goes.
    OnFpsFixedPosition(*btnFPS, position);
    btnFPS->SetAnchoredPosition(position);
}

void UIDebug::OnFpsFixedPosition(const Node& rect, Vec2& position) const {
    const CUIForm* form = Form();
    if (!form) return;
    const Vec2 halfView = CUIUtility::GetViewSize(*form) * 0.5F;
    const Vec2 halfButton = rect.LocalRect().size * 0.5F;
    // The position is that of the button's middle, so half its size is kept free at each edge. In
    // a 1080 by 1920 view a 200 by 100 button may go from -440 to 440 across and from -910 to 910
    // up and down. A button 1200 wide gives low 60 and high -60, and the second test then decides:
    // -60. `std::clamp` could not stand in here, since it is undefined when low is above high.
    for (int axis = 0; axis < 2; ++axis) {
        const float low = halfButton[axis] - halfView[axis];
        const float high = halfView[axis] - halfButton[axis];
        if (position[axis] < low) position[axis] = low;
        if (position[axis] > high) position[axis] = high;
    }
}

}  // namespace plume::Framework
