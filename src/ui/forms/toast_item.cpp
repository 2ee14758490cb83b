#include "ui/forms/toast_item.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace plume {

namespace {

constexpr float kPopSeconds = 0.25F;
constexpr float kPopFromScale = 0.6F;
constexpr float kFadeInSeconds = 0.15F;
/// The fading ends a little before the toast goes, so that nothing is cut off mid-way.
constexpr float kFadeOutSeconds = 0.8F;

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
    CallLater(aToast.time, {this, &ToastItem::Hide});
}

void ToastItem::SetMessage(std::string_view msg) {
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
    m_show = show;
    const Ref<Node> node = GetNode();
    // The pop works on the message's own node, so that a clear, which shrinks the toast, holds.
    const Ref<Node> body = messageTransform ? messageTransform->Parent() : node;
    const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
    if (show) {
        if (body && body != node) {
            body->SetLocalScale(Vec3(kPopFromScale));
            Tweens::Scale(body, Vec3(1), kPopSeconds).SetEase(Ease::OutBack);
        }
        if (group) {
            group->alpha = 0;
            Tweens::Custom(
                group, kFadeInSeconds, [] { return 1.F; },
                [group](float progress) { group->alpha = progress; });
        }
    } else if (group) {
        Tweens::Custom(
            group, kFadeOutSeconds, [] { return 1.F; },
            [group](float progress) { group->alpha = 1 - progress; });
    }
}

}  // namespace plume
