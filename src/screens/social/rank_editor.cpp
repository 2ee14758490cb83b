/*
 * Runs the rename popup: typed text passes the length rule, a save sends it to the ranking
 * service, and the reply decides whether the name is kept. `hadSave` lets one rename out at a
 * time, and `m_open` tells a late reply whether the popup may still be touched. Keeping an
 * accepted name is separate from updating the popup, so it also works after the popup has closed.
 */
#include "screens/social/rank_editor.h"

#include <array>

#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "framework/core/framework_log.h"
#include "framework/events/key_name.h"
#include "framework/threads/main_thread_queue.h"
#include "platform/host/analytics_bridge.h"
#include "platform/ranking/ranking_client.h"
#include "ui/forms/form_names.h"
#include "ui/forms/toast_mgr.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "ui/text/localization_manager.h"
#include "screens/social/popup_spring.h"
#include "screens/social/rank_page.h"
#include "screens/social/shown_text.h"

namespace plume {

namespace {

/// Stores the name that the service took, and brings the ranking page up to date. It runs
/// whether or not the editor is still open, since the service has the name either way.
void KeepAcceptedName(const std::string& name) {
    // The name is stored before the page is told, because both page calls read it back from the
    // preferences: `ShowNick` to draw it and `GetRankingData` to send it with the new request.
    DirarOdidIze::DataAPI(APIstatEvent::save_rank_namepop);
    Prefs::SetString(KeyName::NickName, name);
    if (RankCtrl* page = RankCtrl::Showing()) {
        page->ShowNick();
        page->GetRankingData();
    }
}

}  // namespace

void RankEditorCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    const Node& root = GetNode();
    m_defaultText = root.Require<Label>("Bg/DefautText");
    m_inputField = root.Require<InputField>("Bg/InputField");
    m_inputText = root.Require<Label>("Bg/InputField/InputText");
    m_close = root.Require("Bg/Close");
    m_saveBtn = root.Require("Bg/SaveBtn");
    m_saveOn = root.Require("Bg/SaveBtn/SaveBtnON");
    m_saveOff = root.Require("Bg/SaveBtn/SaveBtnOFF");
    m_load = m_saveOn->Require("Load");
    m_saveText = m_saveOn->Require("Text");
    m_open = true;

    // Both halves of the button are set before anything is typed, since the nodes may still stand
    // as an earlier opening left them.
    ShowWaiting(false);
    ShowSaveEnabled(false);
    m_inputField->onValueChanged.Add({this, &RankEditorCtrl::InputFieldChange});
    UIEventListener::AddOnClickListener(*m_close, {this, &RankEditorCtrl::CloseOn});
    UIEventListener::AddOnClickListener(*m_saveBtn, {this, &RankEditorCtrl::SaveBtnOn});
    // Comes after the field's listener is added, so clearing a field that still held text passes
    // through `InputFieldChange`, which empties `nickName` and disables saving.
    Show();
    SpringOpen(root.Require("Bg"));
}

void RankEditorCtrl::OnClose() {
    BaseUIForm::OnClose();
    m_open = false;
    // Each reference is tested because it is filled only by `OnOpen`; the delegates must name the
    // same object and method that were added there.
    if (m_inputField)
        m_inputField->onValueChanged.Remove({this, &RankEditorCtrl::InputFieldChange});
    if (m_close) UIEventListener::RemoveOnClickListener(*m_close, {this, &RankEditorCtrl::CloseOn});
    if (m_saveBtn) {
        UIEventListener::RemoveOnClickListener(*m_saveBtn, {this, &RankEditorCtrl::SaveBtnOn});
    }
}

void RankEditorCtrl::Show() {
    hadSave = false;
    m_inputField->SetText("");
    // The default name is cut at 12 + 4 = 16, a little more than a typed name may have.
    const std::array<std::string, 1> name{
        PlainText(Prefs::GetString(KeyName::DefuatNickName), kMaxNameUnits + 4)};
    m_defaultText->SetText(
        FillPlaceholders(LocalizationManager::Instance().GetTextById(kExplanationText), name));
    DirarOdidIze::DataAPI(APIstatEvent::show_rank_namepop);
}

void RankEditorCtrl::InputFieldChange(const std::string& text) {
    // Length counts UTF-16 units, so a character outside the basic plane, such as many emoji,
    // takes two: six of them fill the 12 units, and a seventh makes 14 and is undone.
    if (Utf16Length(text) > kMaxNameUnits) {
        // Putting the last text back raises a change of its own, which passes.
        m_inputField->SetText(nickName);
        // Leaves before `nickName` is overwritten, so it keeps holding a text that fits and can be
        // put back next time.
        return;
    }
    ShowSaveEnabled(!text.empty());
    nickName = text;
}

void RankEditorCtrl::ShowSaveEnabled(bool enabled) {
    m_saveOn->SetActive(enabled);
    m_saveOff->SetActive(!enabled);
}

void RankEditorCtrl::ShowWaiting(bool waiting) {
    m_saveText->SetActive(!waiting);
    m_load->SetActive(waiting);
    // The endless turn is stopped on both paths: when waiting ends, and before a new one starts,
    // so that turns never add up.
    Tweens::Kill(m_load);
    if (waiting) {
        Tweens::LocalRotateBy(m_load, {0, 0, -360}, kSpinnerTurnSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1);
    }
}

void RankEditorCtrl::CloseOn(PointerEventData& /*event*/) {
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_RankEditor);
}

void RankEditorCtrl::SaveBtnOn(PointerEventData& /*event*/) {
    const std::string name = m_inputField->Text();
    // The button node listens even while its disabled picture shows, so an empty name has to be
    // turned away here as well.
    if (name.empty() || hadSave) return;
    hadSave = true;
    ShowWaiting(true);

    // The reply keeps the name that was sent: the field may have changed, or the editor closed,
    // by the time it comes.
    const Ref<RankEditorCtrl> editor(this);
    // The callback has no owner, so that closing the popup does not stop an accepted name from
    // being stored. The captured `editor` is used only after both it and `m_open` have been
    // checked.
    GameHttpNet::Instance().UpdateName(
        name, {kNoOwner, [name, editor](const std::string& reply) {
                   if (reply == HttpHelper::kFailure) {
                       Log::Info("----UpdateNameCallBacke---->返回错误");
                       if (editor && editor->m_open) editor->NotSaved();
                       return;
                   }
                   // A reply that arrived is read in a queued step on the main thread, since
                   // keeping the name redraws the ranking page. The text travels as the `std::any`
                   // argument and is cast back to the string it was queued as.
                   LoomUtil::QueueOnMainThread(
                       {kNoOwner,
                        [name, editor](const std::any& queued) {
                            const auto& text = std::any_cast<const std::string&>(queued);
                            // A reply can arrive and still refuse the name; that ends like a
                            // failed request, with nothing stored.
                            if (!GameHttpNet::ReadNameChanged(text)) {
                                if (editor && editor->m_open) editor->NotSaved();
                                return;
                            }
                            Log::Info("----UpdateNameCallBacke---->解析成功");
                            KeepAcceptedName(name);
                            if (editor && editor->m_open) editor->Saved();
                        }},
                       reply);
               }});
}

void RankEditorCtrl::Saved() {
    ShowWaiting(false);
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_RankEditor);
    hadSave = false;
}

void RankEditorCtrl::NotSaved() {
    // Releasing the guard lets the player try again with the text still in the field.
    hadSave = false;
    ShowWaiting(false);
    ToastMgr::Instance().ShowMessage(LocalizationManager::Instance().GetTextById(kNotSavedText),
                                     kToastSeconds);
}

}  // namespace plume
