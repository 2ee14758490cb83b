/*
 * Passes short messages to the `ToastCtrl` on one shared toast form. Showing opens the form when
 * needed; clearing only looks it up.
 */
#include "ui/forms/toast_mgr.h"

#include "ui/forms/form_names.h"
#include "ui/forms/toast_ctrl.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"

namespace plume {

ToastMgr& ToastMgr::Instance() {
    // Built on first use, with no lock. `make_unique` cannot reach a private constructor, hence
    // the public one that takes a `Made`.
    if (!mInstance) mInstance = std::make_unique<ToastMgr>(Made());
    return *mInstance;
}

void ToastMgr::ShowMessage(std::string msg, float time) {
    // An overlay, taken from the pool when it was ever closed.
    CUIForm* form = CUIManager::Instance()->OpenForm(UIFormName::Canvas_Toast, true, false, false);
    if (!form) return;
    if (const Ref<ToastCtrl> toasts = form->GetNode().GetComponent<ToastCtrl>()) {
        toasts->ShowMessage(std::move(msg), time);
    }
}

void ToastMgr::Clear() {
    if (ToastCtrl* toasts = CUIManager::Instance()->GetForm<ToastCtrl>(UIFormName::Canvas_Toast)) {
        toasts->Clear();
    }
}

}  // namespace plume
