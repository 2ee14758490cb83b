/*
 * Runs two popups that offer a level again after a failure. Each one clears its leaving latch and
 * hooks its buttons on opening, and unhooks them on closing. The first accepted tap sets the
 * latch, and both restarts meet in `RestartFrom`, which closes the popup, rebuilds the level,
 * sends out a fresh time and may show an interstitial. `FailCtrl` can also lead home, where the
 * items are cleaned away instead of built again.
 */
#include "screens/outcome/level_failed_screens.h"

#include <memory>
#include <string_view>

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "platform/host/ad_placements.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/player/player_data.h"
#include "screens/outcome/level_outcome.h"

namespace plume {

namespace {

/// From this level on a restart from a failed level is followed by an interstitial.
constexpr int kInterstitialFromLevel = 3;

void ClickSound() {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
}

// The interstitial takes a close listener, but the level is already rebuilt and its clock
// restarted before it is shown, so nothing is left to do here.
void NothingAfterAd(bool /*fromAd*/) {}

/// Closes the popup of `formPath`, builds the level again, restarts its clock and perhaps shows
/// an interstitial. No life is taken.
void RestartFrom(std::string_view formPath) {
    CUIManager::Instance()->CloseForm(formPath);
    GamePlayCtrl::Intance().SpwanItem();
    PlayerDataManger& data = PlayerDataManger::Instance();
    EventDispatcher::Dispatch(KeyName::GetAddTime, data.LevelTime());
    // With the limit at 3, a restart of level 2 shows nothing and one of level 3 does, unless
    // `useRadirAza` is off or `IsRemoveAdsUser` is set.
    if (PlayerDataManger::useRadirAza && !data.IsRemoveAdsUser &&
        data.GameLevel() >= kInterstitialFromLevel) {
        RadirAza::ShowFullVedioAD(
            NameOf(eEntranceType::fail_ads),
            std::make_shared<AdCloseListener>(AdCloseListener::Callback(&NothingAfterAd)), true);
    }
}

}  // namespace

// `Find` has to come before `AddListener`, which dereferences the buttons it looks up. Clearing
// the latch lets a popup that is opened again take taps again.
void FailCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    m_leaving = false;
    Find();
    LevelOutcome::SpringOpen(*GetNode().Require("Bg"));
    AddListener();
    Show();
}

void FailCtrl::Find() {
    PlayBtn = GetNode().Require("Bg/PlayBtn");
    RestatrBtn = GetNode().Require("Bg/RestatrBtn");
}

void FailCtrl::AddListener() {
    UIEventListener::AddOnClickListener(*PlayBtn, {this, &FailCtrl::PlayBtnOnclicke});
    UIEventListener::AddOnClickListener(*RestatrBtn, {this, &FailCtrl::RestatrBtnOnclicke});
}

// Each pair of object and method repeats the one given in `AddListener`; a button added there
// needs its line here too.
void FailCtrl::RemoveListener() {
    UIEventListener::RemoveOnClickListener(*PlayBtn, {this, &FailCtrl::PlayBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*RestatrBtn, {this, &FailCtrl::RestatrBtnOnclicke});
}

void FailCtrl::Show() {
    AudioManager::Instance().PlayTones(AudioTones::fail_page, 1, 1, false);
    DirarOdidIze::DataAPI(APIstatEvent::show_fail_page,
                          fmt::format("{}", PlayerDataManger::Instance().GameLevel()));
    GamePlayCtrl::Intance().Init();
}

void FailCtrl::OnClose() {
    BaseUIForm::OnClose();
    RemoveListener();
    RevokeCallbacks();
}

// The latch is tested after the sound, so a second tap still clicks but does not close and open
// the forms again.
void FailCtrl::PlayBtnOnclicke(PointerEventData& /*event*/) {
    ClickSound();
    if (m_leaving) return;
    m_leaving = true;
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_Fail);
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_Main, false, true, false);
    GamePlayCtrl::Intance().CleanAllItem();
}

void FailCtrl::RestatrBtnOnclicke(PointerEventData& /*event*/) {
    ClickSound();
    if (m_leaving) return;
    m_leaving = true;
    Success();
}

// The latch is kept by the button's handler, not here: each direct call rebuilds the level.
void FailCtrl::Success() {
    CancelCalls({this, &FailCtrl::Success});
    RestartFrom(UIFormName::Canvas_Fail);
}

void FailToStayCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    m_leaving = false;
    CloseBtn = GetNode().Require("Bg/CloseBtn");
    LevelOutcome::SpringOpen(*GetNode().Require("Bg"));
    UIEventListener::AddOnClickListener(*CloseBtn, {this, &FailToStayCtrl::CloseBtnOn});
}

void FailToStayCtrl::OnClose() {
    BaseUIForm::OnClose();
    UIEventListener::RemoveOnClickListener(*CloseBtn, {this, &FailToStayCtrl::CloseBtnOn});
    RevokeCallbacks();
}

// `Success` closes only this popup, so the two continue screens are closed by name after it.
void FailToStayCtrl::CloseBtnOn(PointerEventData& /*event*/) {
    if (m_leaving) return;
    m_leaving = true;
    Success();
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_OutOfBox);
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_TimeUp);
}

void FailToStayCtrl::Success() {
    RestartFrom(UIFormName::Canvas_FailToStay);
}

}  // namespace plume
