/*
 * Runs a toast's life on two delayed calls. `Show` sets the text, raises the animator's flag and
 * schedules `Hide`, which lowers the flag and schedules the node's destruction.
 */
#include "ui/forms/toast_item.h"

#include "engine/canvas/animator.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

/// The animator's flag: true plays the toast's coming in, false its going out.
constexpr std::string_view kShowParameter = "show";

}  // namespace

void ToastItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("messageTransform", messageTransform);
}

void ToastItem::Started() {
    GetNode().SetAnchoredPosition(kFirstPlace);
}

void ToastItem::ShowMessage(std::string msg, float time) {
    Show({std::move(msg), time});
}

void ToastItem::Show(const AToast& aToast) {
    SetMessage(aToast.msg);
    SetShow(true);
    // A time of 2 hides the toast after 2 s and destroys it after 3 s.
    CallLater(aToast.time, {this, &ToastItem::Hide});
}

void ToastItem::SetMessage(std::string_view msg) {
    // Without a node or label the text is skipped, but the toast still runs its schedule.
    if (!messageTransform) return;
    if (const Ref<Label> label = messageTransform->GetComponent<Label>()) label->SetText(msg);
}

void ToastItem::Hide() {
    SetShow(false);
    CallLater(kHidingSeconds, {this, &ToastItem::CompleteHiding});
}

void ToastItem::CompleteHiding() {
    GetNode().Destroy();
}

void ToastItem::SetShow(bool show) {
    // Kept apart from the animator, so `IsShowing` is right on a node without one.
    m_show = show;
    if (const Ref<Animator> animator = GetNode().GetComponent<Animator>()) {
        animator->SetBool(kShowParameter, show);
    }
}

}  // namespace plume
