/*
 * Runs the pause popup: it stops the level's clock on opening and releases it in `OnClose`, so
 * resuming, restarting and going home need no clock code of their own. Those three ways out pass
 * through `Leave`, which lets only the first tap act. The three switches and the two document
 * links leave the popup open; a switch flips its stored setting and then calls `Show` to redraw
 * from what is stored.
 */
#include "screens/outcome/pause_screen.h"

#include <fmt/core.h>

#include "engine/canvas/sprite_image.h"
#include "engine/core/links.h"
#include "engine/scene/node.h"
#include "framework/core/framework_log.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "gameplay/player/player_data.h"
#include "screens/outcome/level_outcome.h"
#include "screens/social/game_switches.h"

namespace plume {

namespace {

void ClickSound() {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
}

}  // namespace

// The buttons must be found before `AddListenner` and `MainShow`, which both dereference them.
// `m_leaving` is cleared here and nowhere else, so without this line a popup opened again would
// ignore its three ways out.
void PuseCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    m_leaving = false;
    Find();
    LevelOutcome::SpringOpen(*GetNode().Require("Bg"));
    AddListenner();
    MainShow();
}

void PuseCtrl::Find() {
    const Node& root = GetNode();
    Close = root.Require("Bg/Close");
    Restart = root.Require("Bg/Restart");
    Home = root.Require("Bg/Home");
    SoundBtn = root.Require<SpriteImage>("Bg/SoundBtn");
    MusicBtn = root.Require<SpriteImage>("Bg/MusicBtn");
    DongBtn = root.Require<SpriteImage>("Bg/DongBtn");
    PrivacyBtn = root.Require("Bg/USE/PrivacyBtn");
    UseBtn = root.Require("Bg/USE/UseBtn");
}

void PuseCtrl::AddListenner() {
    UIEventListener::AddOnClickListener(*Close, {this, &PuseCtrl::CloseBtnOnclicke});
    UIEventListener::AddOnClickListener(*Restart, {this, &PuseCtrl::RestartBtnOnclicke});
    UIEventListener::AddOnClickListener(*Home, {this, &PuseCtrl::HomeBtnOnclicke});
    // The switches are held as images because `Show` redraws them, while the click listener
    // belongs on the node that carries the image.
    UIEventListener::AddOnClickListener(SoundBtn->GetNode(), {this, &PuseCtrl::SoundBtnOnclicke});
    UIEventListener::AddOnClickListener(MusicBtn->GetNode(), {this, &PuseCtrl::MusicBtnOnclicke});
    UIEventListener::AddOnClickListener(DongBtn->GetNode(), {this, &PuseCtrl::DongBtnOnclicke});
    UIEventListener::AddOnClickListener(*PrivacyBtn, {this, &PuseCtrl::PrivacyBtnOnclicke});
    UIEventListener::AddOnClickListener(*UseBtn, {this, &PuseCtrl::UseBtnOnclicke});
}

// Has to mirror `AddListenner` pair by pair, since a listener is taken off by the same node,
// object and method it was added with.
void PuseCtrl::RemoveListenner() {
    UIEventListener::RemoveOnClickListener(*Close, {this, &PuseCtrl::CloseBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*Restart, {this, &PuseCtrl::RestartBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*Home, {this, &PuseCtrl::HomeBtnOnclicke});
    UIEventListener::RemoveOnClickListener(SoundBtn->GetNode(),
                                           {this, &PuseCtrl::SoundBtnOnclicke});
    UIEventListener::RemoveOnClickListener(MusicBtn->GetNode(),
                                           {this, &PuseCtrl::MusicBtnOnclicke});
    UIEventListener::RemoveOnClickListener(DongBtn->GetNode(), {this, &PuseCtrl::DongBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*PrivacyBtn, {this, &PuseCtrl::PrivacyBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*UseBtn, {this, &PuseCtrl::UseBtnOnclicke});
}

// Stopping the clock is kept apart from `Show`, which runs again after each switch tap and should
// only redraw.
void PuseCtrl::MainShow() {
    PlayerDataManger::Instance().isStopTime = true;
    Show();
}

// Redraws all three switches from the stored settings, whichever was tapped. The "Cost" badge is
// optional: `Find` may come back empty, and a layout without it still opens. It is shown only
// while lives are counted, the same test that decides whether `DeductStrength` takes one.
void PuseCtrl::Show() {
    ShowSwitch(GameSwitch::Sound, *SoundBtn);
    ShowSwitch(GameSwitch::Music, *MusicBtn);
    ShowSwitch(GameSwitch::Vibration, *DongBtn);
    // The badge that says what going home costs.
    if (const Ref<Node> cost = Home->Find("Cost")) cost->SetActive(LevelOutcome::LivesAreCounted());
}

void PuseCtrl::OnClose() {
    BaseUIForm::OnClose();
    PlayerDataManger& data = PlayerDataManger::Instance();
    data.eliminating = false;
    data.pause_open = false;
    data.isStopTime = false;
    RemoveListenner();
    RevokeCallbacks();
}

// Tests and sets the latch in one step: the first call after opening returns true, later ones
// false. Call it once per tap and only when the popup is really about to close, because nothing
// but `OnOpen` resets it.
bool PuseCtrl::Leave() {
    if (m_leaving) return false;
    m_leaving = true;
    return true;
}

void PuseCtrl::DeductStrength() {
    LevelOutcome::DeductStrength();
}

void PuseCtrl::CloseBtnOnclicke(PointerEventData& /*event*/) {
    ClickSound();
    if (!Leave()) return;
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_Puse);
}

void PuseCtrl::RestartBtnOnclicke(PointerEventData& /*event*/) {
    ClickSound();
    if (!Leave()) return;
    Log::Info("游戏重来");
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_Puse);
    LevelOutcome::RestartLevel();
    DirarOdidIze::DataAPI(APIstatEvent::click_pause_restart,
                          fmt::format("{}", PlayerDataManger::Instance().GameLevel()));
}

// The life is taken only after `Leave` has accepted the tap, so two quick taps with 3 counted
// lives leave 2, not 1. Hiding the banner and the click sound come before that test and happen on
// a dropped tap as well.
void PuseCtrl::HomeBtnOnclicke(PointerEventData& /*event*/) {
    RadirAza::HideBannerAds();
    ClickSound();
    if (!Leave()) return;
    Log::Info("回到主界面");
    DeductStrength();
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_Puse);
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_Main, false, true, false);
    DirarOdidIze::DataAPI(APIstatEvent::click_pause_home,
                          fmt::format("{}", PlayerDataManger::Instance().GameLevel()));
}

void PuseCtrl::SoundBtnOnclicke(PointerEventData& /*event*/) {
    ClickSound();
    // The old state has to be read before the flip, because only a change from on to off is
    // reported; turning the sound on sends no event.
    const bool wasOn = IsSwitchOn(GameSwitch::Sound);
    FlipSwitch(GameSwitch::Sound);
    if (wasOn) DirarOdidIze::DataAPI(APIstatEvent::click_pause_sound_off);
    Show();
}

void PuseCtrl::MusicBtnOnclicke(PointerEventData& /*event*/) {
    ClickSound();
    FlipSwitch(GameSwitch::Music);
    Show();
}

void PuseCtrl::DongBtnOnclicke(PointerEventData& /*event*/) {
    ClickSound();
    FlipSwitch(GameSwitch::Vibration);
    Show();
}

// The links do not go through `Leave`: the popup stays open and the clock stays stopped while the
// document is read.
void PuseCtrl::PrivacyBtnOnclicke(PointerEventData& /*event*/) {
    ClickSound();
    Log::Info("隐私协议");
    OpenLink(DirarOdidIze::Privacy_Policy());
}

void PuseCtrl::UseBtnOnclicke(PointerEventData& /*event*/) {
    ClickSound();
    Log::Info("用户协议");
    OpenLink(DirarOdidIze::terms_of_use());
}

}  // namespace plume
