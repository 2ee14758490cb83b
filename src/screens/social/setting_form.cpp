/*
 * Opening the popup resolves its widgets, binds a handler to each button, draws the switch icons
 * and springs the panel open. A tap on a switch flips the shared setting and then redraws all
 * three icons from it, so the form keeps no copy of the state that could drift. Opening and
 * closing walk the same button list, which keeps the listeners added and removed in step.
 */
#include "screens/social/setting_form.h"

#include "engine/canvas/sprite_image.h"
#include "engine/core/links.h"
#include "engine/scene/node.h"
#include "framework/core/framework_log.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "screens/social/popup_spring.h"

namespace plume {

namespace {

void Click() {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
}

}  // namespace

// Pairs each button's node with its handler. The handlers are built anew on every call, so the one
// passed for removal is equal to the one added but not the same object. An image reference that is
// empty reaches the visitor as a null node.
template <class Visit>
void SettingFormCtrl::ForEachButton(Visit visit) {
    visit(m_sound ? &m_sound->GetNode() : nullptr,
          UIVoidPointerEvent{this, &SettingFormCtrl::SoundBtnOnclicke});
    visit(m_music ? &m_music->GetNode() : nullptr,
          UIVoidPointerEvent{this, &SettingFormCtrl::MusicBtnOnclicke});
    visit(m_dong ? &m_dong->GetNode() : nullptr,
          UIVoidPointerEvent{this, &SettingFormCtrl::DongBtnOnclicke});
    visit(m_privacy.Get(), UIVoidPointerEvent{this, &SettingFormCtrl::PrivacyBtnOnclicke});
    visit(m_use.Get(), UIVoidPointerEvent{this, &SettingFormCtrl::UseBtnOnclicke});
    visit(m_close.Get(), UIVoidPointerEvent{this, &SettingFormCtrl::CloseBtnOnclicke});
}

void SettingFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    const Node& root = GetNode();
    m_sound = root.Require<SpriteImage>("Bg/SoundBtn");
    m_music = root.Require<SpriteImage>("Bg/MusicBtn");
    m_dong = root.Require<SpriteImage>("Bg/DongBtn");
    m_close = root.Require("Bg/Close");
    m_privacy = root.Require("Bg/USE/PrivacyBtn");
    m_use = root.Require("Bg/USE/UseBtn");
    // This visitor dereferences the node unchecked, so the six lookups above have to come first.
    ForEachButton([](Node* button, UIVoidPointerEvent handler) {
        UIEventListener::AddOnClickListener(*button, std::move(handler));
    });
    Show();
    SpringOpen(root.Require("Bg"));
}

void SettingFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    ForEachButton([](Node* button, const UIVoidPointerEvent& handler) {
        // Unlike in OnOpen, a reference may be empty here, and such a button is skipped.
        if (button) UIEventListener::RemoveOnClickListener(*button, handler);
    });
}

// Dereferences the three images, so it may run only after OnOpen has found them.
void SettingFormCtrl::Show() {
    ShowSwitch(GameSwitch::Sound, *m_sound);
    ShowSwitch(GameSwitch::Music, *m_music);
    ShowSwitch(GameSwitch::Vibration, *m_dong);
}

void SettingFormCtrl::SoundBtnOnclicke(PointerEventData& /*event*/) {
    Click();
    // Read before the flip, which changes the answer. Going from on to off reports the event;
    // going from off to on reports nothing.
    const bool wasOn = IsSwitchOn(GameSwitch::Sound);
    FlipSwitch(GameSwitch::Sound);
    if (wasOn) DirarOdidIze::DataAPI(APIstatEvent::click_setting_sound_off);
    Show();
}

// Music and vibration flip without reporting an event, unlike sound.
void SettingFormCtrl::MusicBtnOnclicke(PointerEventData& /*event*/) {
    Click();
    FlipSwitch(GameSwitch::Music);
    Show();
}

void SettingFormCtrl::DongBtnOnclicke(PointerEventData& /*event*/) {
    Click();
    FlipSwitch(GameSwitch::Vibration);
    Show();
}

void SettingFormCtrl::PrivacyBtnOnclicke(PointerEventData& /*event*/) {
    Click();
    Log::Info("隐私协议");
    OpenLink(DirarOdidIze::Privacy_Policy());
}

void SettingFormCtrl::UseBtnOnclicke(PointerEventData& /*event*/) {
    Click();
    Log::Info("用户协议");
    OpenLink(DirarOdidIze::terms_of_use());
}

void SettingFormCtrl::CloseBtnOnclicke(PointerEventData& /*event*/) {
    Click();
    // Closes by name through the manager; OnClose by itself only unbinds the buttons.
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_SettingForm);
}

}  // namespace plume
