/*
 * Stacks short messages under one content node. `ShowMessage` slides the present toasts up, then
 * adds a copy of the prefab and leaves its timing to its `ToastItem`. `OnOpen` must have found the
 * content first, or messages are dropped.
 */
#include "ui/forms/toast_ctrl.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "ui/forms/toast_item.h"

namespace plume {

void ToastCtrl::Describe(Fields& fields) {
    BaseUIForm::Describe(fields);
    fields.Add("toastItemPrefab", toastItemPrefab);
}

void ToastCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    m_toastContent = GetNode().Find("Mask");
}

void ToastCtrl::ShowMessage(std::string msg, float time) {
    if (!m_toastContent || !toastItemPrefab) return;
    // Runs before the new toast is parented, so that one is not pushed up as well.
    for (const Ref<Node>& older : m_toastContent->Children()) {
        // From where it is now, so a toast caught mid-slide ends a full step above that.
        Tweens::MoveY(older, older->Position().y + kRise, kRiseSeconds);
    }
    const Ref<Node> toast = Instantiate(*toastItemPrefab);
    toast->SetParent(m_toastContent, Keep::World);
    toast->SetLocalScale(Vec3(1));
    toast->SetActive(true);
    if (const Ref<ToastItem> item = toast->GetComponent<ToastItem>()) {
        item->ShowMessage(std::move(msg), time);
    }
}

void ToastCtrl::Clear() {
    if (!m_toastContent) return;
    // The toasts remain children, so later messages still move them.
    for (const Ref<Node>& toast : m_toastContent->Children()) toast->SetLocalScale(Vec3(0));
}

}  // namespace plume
