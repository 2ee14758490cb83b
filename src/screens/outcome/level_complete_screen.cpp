/*
 * Shows the result of a won level and leads on to the next level or to the main menu. Opening
 * finds the nodes, plays the panel's effects, attaches the buttons and prepares the board through
 * GamePlayCtrl. Both buttons pass through Leave, which lets one of them act per opening. Success
 * closes the popup, may show an advertisement and fills the board, while the home button clears
 * the board and hands over to the main menu. The player's level is already the next one here, so
 * the finished level is derived from it.
 */
#include "screens/outcome/level_complete_screen.h"

#include <memory>

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "platform/host/ad_placements.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "ui/text/localization_manager.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/player/player_data.h"
#include "screens/outcome/level_outcome.h"
#include "screens/screen_links.h"

namespace plume {

namespace {

// With GameLevel at 8, the popup and its success report speak of level 7, while ReportLevelStart
// names level 8.
int CompletedLevel() {
    return PlayerDataManger::Instance().GameLevel() - 1;
}

void ReportLevelStart() {
    DirarOdidIze::DataAPI(APIstatEvent::show_gamelevel,
                          fmt::format("{}", PlayerDataManger::Instance().GameLevel()));
}

void ReportLevelStartAfterAd(bool /*fromAd*/) {
    ReportLevelStart();
}

}  // namespace

void SuccessFromCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    m_leaving = false;
    Find();
    const Ref<Node> panel = GetNode().Require("Bg");
    LevelOutcome::SpringOpen(*panel);
    LevelOutcome::Shine(*panel);
    AddListener();
    Show();
}

void SuccessFromCtrl::Find() {
    PlayBtn = GetNode().Require("Bg/PlayBtn");
    HomeBtn = GetNode().Require("Bg/HomeBtn");
    LevelText = GetNode().Require<Label>("Bg/LevelNumber");
}

void SuccessFromCtrl::AddListener() {
    UIEventListener::AddOnClickListener(*PlayBtn, {this, &SuccessFromCtrl::PlayBtnOnclicke});
    UIEventListener::AddOnClickListener(*HomeBtn, {this, &SuccessFromCtrl::HomeBtnOnclicke});
}

void SuccessFromCtrl::RemoveListener() {
    UIEventListener::RemoveOnClickListener(*PlayBtn, {this, &SuccessFromCtrl::PlayBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*HomeBtn, {this, &SuccessFromCtrl::HomeBtnOnclicke});
}

void SuccessFromCtrl::Show() {
    // Cleared at each opening, so GetTwoADSType counts only when it is called after OnOpen.
    HadTwoADS = false;
    GamePlayCtrl::Intance().Init();
    const std::string format = LocalizationManager::Instance().GetTextById(kLevelTextId);
    // The pattern comes from the translations at run time, hence fmt::runtime in place of the
    // compile-time check. A translation with a malformed placeholder makes fmt throw here.
    LevelText->SetText(fmt::format(fmt::runtime(format), CompletedLevel()));
    DirarOdidIze::DataAPI(APIstatEvent::show_game_success, fmt::format("{}", CompletedLevel()));
}

void SuccessFromCtrl::OnClose() {
    BaseUIForm::OnClose();
    RemoveListener();
    if (auto* hud = CUIManager::Instance()->GetForm<LevelHud>(UIFormName::Canvas_Touch)) {
        hud->RewardTwoStarAdd(0);
    }
}

void SuccessFromCtrl::GetTwoADSType(bool twoADS) {
    HadTwoADS = twoADS;
}

// The first caller gets true and later ones false until OnOpen clears the flag. Since both buttons
// share it, tapping both in quick succession cannot start the next level and also go home.
bool SuccessFromCtrl::Leave() {
    if (m_leaving) return false;
    m_leaving = true;
    return true;
}

void SuccessFromCtrl::PlayBtnOnclicke(PointerEventData& /*event*/) {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    if (!Leave()) return;
    Success();
}

// Not a pure query: a true result also writes 0 to LevelSuccShowInterAd, so call it only when the
// advertisement will be shown. Below kInterstitialFromLevel, or with HadTwoADS set, the answer is
// false. Exactly at that level it is true whatever the draw says. Above it, the stored value must
// be 0 and the draw must succeed.
bool SuccessFromCtrl::isShouldInterAd() {
    const int level = CompletedLevel();
    if (level < kInterstitialFromLevel || HadTwoADS) return false;
    constexpr int kDrawFrom = 1;
    constexpr int kDrawEnd = 11;
    // The draw runs from 1 to 10 and must be below kInterstitialOdds, so the chance is one tenth
    // less than that constant suggests: a value of 4 would let 1, 2 and 3 through.
    const bool drawn = Prefs::GetInt(KeyName::LevelSuccShowInterAd) == 0 &&
                       Random::Range(kDrawFrom, kDrawEnd) < kInterstitialOdds;
    if (level != kInterstitialFromLevel && !drawn) return false;
    Prefs::SetInt(KeyName::LevelSuccShowInterAd, 0);
    return true;
}

void SuccessFromCtrl::Success() {
    // Removes a delayed call to this same method, so the next level is not started twice.
    CancelCalls({this, &SuccessFromCtrl::Success});
    PlayerDataManger& data = PlayerDataManger::Instance();
    // GameLevel is already one ahead, so this holds once the finished level has reached
    // kRateFromLevel.
    if (PlayerDataManger::useRadirAza && data.GameLevel() > kRateFromLevel) {
        RadirAza::ShowRateDialog();
    }
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_Success);
    // isShouldInterAd stands last because it draws and writes; players without advertisements
    // never reach it.
    if (PlayerDataManger::useRadirAza && !data.IsRemoveAdsUser && isShouldInterAd()) {
        // The reply only reports, and this popup is gone by then.
        RadirAza::ShowFullVedioAD(
            NameOf(eEntranceType::success_ads),
            std::make_shared<AdCloseListener>(AdCloseListener::Callback(&ReportLevelStartAfterAd)),
            true);
    } else {
        // The start is reported once either way: here at once, or by the reply when the
        // advertisement closes.
        ReportLevelStart();
    }
    // The items are placed without waiting for the advertisement's reply, and the level's time is
    // announced after them.
    GamePlayCtrl::Intance().SpwanItem();
    EventDispatcher::Dispatch(KeyName::GetAddTime, data.LevelTime());
    if (auto* hud = CUIManager::Instance()->GetForm<LevelHud>(UIFormName::Canvas_Touch)) {
        hud->GetShowADSTime();
    }
}

void SuccessFromCtrl::HomeBtnOnclicke(PointerEventData& /*event*/) {
    // Stands before the Leave check, so the banner is hidden even by a tap that is otherwise
    // ignored.
    RadirAza::HideBannerAds();
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    if (!Leave()) return;
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_Success);
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_Main, false, true, false);
    GamePlayCtrl::Intance().CleanAllItem();
    // The lookup follows OpenForm, because the home screen has to be open before it can be told of
    // the return.
    if (auto* home = CUIManager::Instance()->GetForm<HomeScreen>(UIFormName::Canvas_Main)) {
        home->SuccessReturnHome();
    }
}

}  // namespace plume
