/*
 * Runs the main menu from opening to closing: it finds its nodes, hooks its buttons and messages,
 * fills in the player's figures and then lets InitTime choose between a greeting offer and the
 * waiting chests. Coins are recorded as owed before they fly and paid when they land, after which
 * the chests are checked again. Closing stops timers and tweens and pays whatever is still owed,
 * so a flight cut short costs the player nothing. Callbacks that may arrive late test m_open
 * before they touch the menu.
 */
#include "screens/menu/main_menu.h"

#include <cmath>
#include <string>

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "engine/core/links.h"
#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "framework/events/notification.h"
#include "framework/timers/timer_manager.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/toast_mgr.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "ui/text/localization_manager.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/effects/reward_flight.h"
#include "gameplay/player/player_data.h"
#include "gameplay/player/purchase_grants.h"
#include "screens/shop/day_of_year.h"
#include "screens/shop/offer_screen.h"
#include "screens/shop/video_item_view.h"
#include "screens/social/rank_page.h"

namespace plume {
namespace {

/// The lives states in which a level starts without a life left.
constexpr int kLivesUnlimitedForGood = 1;
constexpr int kLivesUnlimitedForATime = 2;
/// The text of the toast that confirms the removal of advertisements.
constexpr int kRemoveAdsToastText = 1203;
constexpr float kToastSeconds = 1.5F;

// Holds the day number of the last opening that InitTime saw; a read of -1 means that none has
// been stored yet.
constexpr std::string_view kLoginDayKey = "user_login_day";
constexpr std::string_view kOldUserKey = "IS_OLD_USER";

void Click() {
    AudioManager::Instance().PlayTones(AudioTones::button_click);
}

}  // namespace

// Defaulted here rather than in the header because RankCtrl is complete here, and destroying an
// owning pointer needs the full type.
MainUiFormCtrl::MainUiFormCtrl() = default;
MainUiFormCtrl::~MainUiFormCtrl() = default;

// The order matters: AddListener and Show dereference the nodes that Find stores, and m_open must
// be true before Show, since timer and flight callbacks do nothing without it.
void MainUiFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    m_open = true;
    Find();
    AddListener();
    Show();
}

void MainUiFormCtrl::Find() {
    const Node& root = GetNode();
    flyStartGo = root.Require("Bg/Home/flyStartGo");
    AddAnimStartPointTr = root.Require("Bg/Home/AddAnimStartPoint");
    GoldeBtn = root.Require("Tab/Top/GoldeBg");
    GoldeText = root.Require<Label>("Tab/Top/GoldeBg/Text");
    flyStart = root.Require("Tab/Top/GoldeBg/flyStart");
    SettingBtn = root.Require("Tab/Top/Setting");
    AddAnimStartPoint = root.Require("Tab/AddAnimStartPoint");
    _bottomCtrl = root.Require<MainBottomCtrl>("Tab/Bottom");
    _bg = root.Require("Bg");
    _tab = root.Require("Tab");
    PlayBtn = root.Require("Bg/Home/PlayBtn");
    Gift1 = root.Require("Bg/Home/Gift1");
    Gift2 = root.Require("Bg/Home/Gift2");
    LevleRewardBtn = root.Require("Bg/Home/LevleRewardBg");
    Lguang = root.Require("Bg/Home/LevleRewardBg/Lguang");
    LBoxImage = root.Require("Bg/Home/LevleRewardBg/LBoxImage");
    StarRewardBtn = root.Require("Bg/Home/StarRewardBg");
    Sguang = root.Require("Bg/Home/StarRewardBg/Sguang");
    StarImage = root.Require("Bg/Home/StarRewardBg/StarImage");
    LevelText = root.Require<Label>("Bg/Home/PlayBtn/LevelText");
    TagText = root.Require<Label>("Bg/Home/LevleRewardBg/TagText");
    StarTagText = root.Require<Label>("Bg/Home/StarRewardBg/TagText");
    ADBtn = root.Require("Bg/Home/AD");
    PrivacyBtn = root.Require("Bg/Home/USE/PrivacyBtn");
    UseBtn = root.Require("Bg/Home/USE/UseBtn");
    LevleRewardPross = root.Require("Bg/Home/LevleRewardBg/prossbg/pross");
    StarRewardBgPross = root.Require("Bg/Home/StarRewardBg/prossbg/pross");
    StarReward_prossbg = root.Require("Bg/Home/StarRewardBg/prossbg");
    StarText = root.Require<Label>("Tab/Top/StarBg/Text");
    StrengthRoot = root.Require("Tab/Top/StrengthRoot");
    Rank = root.Require("Bg/Rank");
    LoadMask = root.Require("LoadMask");
    IllimedLive = root.Require("Tab/Top/StrengthRoot/IllimitedText/Image");
    LoadMask->SetActive(false);
    InitShopUI();
    ApplySafeArea();
}

// The inset at the top only decides whether the pages shrink, not by how much: on a screen 2400
// high whose safe area ends at 2300 it is 100, and both pages then lose the fixed kSafeTop and
// kSafeBottom. An inset below one pixel truncates to 0 and changes nothing.
void MainUiFormCtrl::ApplySafeArea() {
    const Rect safe = Screen::SafeArea();
    const float inset = static_cast<float>(Screen::Height()) - safe.Max().y;
    if (std::trunc(inset) == 0) return;
    for (const Ref<Node>& page : {_bg, _tab}) {
        page->SetOffsets(page->OffsetMin() + Vec2(0, kSafeBottom),
                         page->OffsetMax() - Vec2(0, kSafeTop));
    }
}

void MainUiFormCtrl::AddListener() {
    _bottomCtrl->OnMoveTo = {this, &MainUiFormCtrl::MoveTo};
    UIEventListener::AddOnClickListener(*PlayBtn, {this, &MainUiFormCtrl::MyPlayBtnOnclicke});
    UIEventListener::AddOnClickListener(*GoldeBtn, {this, &MainUiFormCtrl::GoldeBtnOnclicke});
    UIEventListener::AddOnClickListener(*Gift1, {this, &MainUiFormCtrl::SpecialOfferClick});
    UIEventListener::AddOnClickListener(*Gift2, {this, &MainUiFormCtrl::SpecialOffer2Click});
    UIEventListener::AddOnClickListener(*SettingBtn, {this, &MainUiFormCtrl::SettingBtnOnclicke});
    UIEventListener::AddOnClickListener(*ADBtn, {this, &MainUiFormCtrl::ADBtnOnclicke});
    UIEventListener::AddOnClickListener(*PrivacyBtn, {this, &MainUiFormCtrl::PrivacyBtnOnclicke});
    UIEventListener::AddOnClickListener(*UseBtn, {this, &MainUiFormCtrl::UseBtnOnclicke});
    // AddGoldAnimShow is overloaded, so the cast is needed to pick the version that takes a
    // Notification.
    addMessageListener(KeyName::AddGoldAnimShow,
                       {this, static_cast<void (MainUiFormCtrl::*)(const Notification&)>(
                                  &MainUiFormCtrl::AddGoldAnimShow)});
    addMessageListener(KeyName::AddGoldeChanger, {this, &MainUiFormCtrl::AddGoldeChanger});
    addMessageListener(KeyName::GetBillingCallback, {this, &MainUiFormCtrl::GetBillingCallback});
    addMessageListener(KeyName::ToIllimitedTime, {this, &MainUiFormCtrl::ToIllimitedTime});
    AddShopListener();
}

void MainUiFormCtrl::Show() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    Prefs::SetInt(KeyName::OnGameQuit, 0);
    btnNotCanOn = false;
    StarText->SetText(std::to_string(data.Star()));
    DirarOdidIze::DataAPI(APIstatEvent::show_home_page);
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_Touch);
    GamePlayCtrl::Intance().Init();
    ShowLevelRewardPoss();
    if (data.IsRemoveAdsUser) ADBtn->SetActive(false);
    InitTime();
    successReturnHome = false;
    if (data.strengthMgr) data.strengthMgr->Check(StrengthRoot);
    // MoveTo calls GetData on this object without a null check when the rank tab is chosen, so it
    // has to exist before the player can tap the tabs.
    rankCtrl = std::make_unique<RankCtrl>();
    rankCtrl->Init(Rank, LoadMask);
}

void MainUiFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    // Cleared before anything is torn down, so a timer or coin flight that still reports back
    // finds the menu closed and returns.
    m_open = false;
    // Reset here because AddGoldAnimCallbacke returns early once the menu is closed and would
    // leave it set.
    goldeFlying = false;
    StopTimers();
    _bottomCtrl->OnMoveTo = nullptr;
    // Each removal names the same node and handler pair as its AddListener call; a button added
    // there needs its line here too.
    UIEventListener::RemoveOnClickListener(*PlayBtn, {this, &MainUiFormCtrl::MyPlayBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*GoldeBtn, {this, &MainUiFormCtrl::GoldeBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*Gift1, {this, &MainUiFormCtrl::SpecialOfferClick});
    UIEventListener::RemoveOnClickListener(*Gift2, {this, &MainUiFormCtrl::SpecialOffer2Click});
    UIEventListener::RemoveOnClickListener(*SettingBtn,
                                           {this, &MainUiFormCtrl::SettingBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*ADBtn, {this, &MainUiFormCtrl::ADBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*PrivacyBtn,
                                           {this, &MainUiFormCtrl::PrivacyBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*UseBtn, {this, &MainUiFormCtrl::UseBtnOnclicke});
    RemoveShopListener();
    // The menu's flights die with it; what they were carrying is the player's all the same.
    Tweens::Kill(this);
    OwedRewards::Instance().PayAll();
    ToastMgr::Instance().Clear();
    if (PlayerDataManger& data = PlayerDataManger::Instance(); data.strengthMgr) {
        data.strengthMgr->OnClose();
    }
    m_openBoxQueue.clear();
    if (rankCtrl) rankCtrl->Close();
}

void MainUiFormCtrl::Destroyed() {
    // A chest screen left open by a test or a quit must not read a record that has gone.
    PlayerDataManger& data = PlayerDataManger::Instance();
    // The shared pointer is cleared only if it points at this menu's own record; a record that
    // someone else has put there stays.
    if (m_chestRecord && data.Level_Star_RewardConfigDTO == &*m_chestRecord) {
        data.Level_Star_RewardConfigDTO = nullptr;
    }
    BaseUIForm::Destroyed();
}

// Runs a handler once after the delay, provided the menu is still open. The timer's number is kept
// in m_timers until it fires, so StopTimers can cancel those still waiting; the same number is
// returned to the caller.
int MainUiFormCtrl::After(int milliseconds, void (MainUiFormCtrl::*handler)()) {
    const int sequence =
        CTimerManager::Instance()->AddTimer(milliseconds, 1, {this, [this, handler](int timer) {
                                                                  // Taken off the list before the handler runs, so a
                                                                  // handler that closes the menu does not have
                                                                  // StopTimers remove a timer that has already fired.
                                                                  std::erase(m_timers, timer);
                                                                  if (m_open) (this->*handler)();
                                                              }});
    m_timers.push_back(sequence);
    return sequence;
}

void MainUiFormCtrl::StopTimers() {
    for (const int sequence : m_timers) CTimerManager::Instance()->RemoveTimer(sequence);
    m_timers.clear();
}

void MainUiFormCtrl::MyPlayBtnOnclicke(PointerEventData& /*event*/) {
    if (goldeFlying) return;
    Click();
    PlayerDataManger& data = PlayerDataManger::Instance();
    const int livesState = Prefs::GetInt(KeyName::StrengthType);
    // With no life left, the level starts only in one of the two unlimited states: 0 lives and
    // state 2 goes on, 0 lives and state 0 opens the lives form and leaves the menu where it is.
    if (data.Strength() <= 0 && livesState != kLivesUnlimitedForGood &&
        livesState != kLivesUnlimitedForATime) {
        CUIManager::Instance()->OpenForm(UIFormName::Canvas_MoreLives, false, true, false);
        return;
    }
    // From here on the method uses only singletons and locals, so it does not depend on the
    // members of the form it has just closed.
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_Main);
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_Touch, false, true, false);
    GamePlayCtrl::Intance().SpwanItem();
    const int level = data.GameLevel();
    DirarOdidIze::DataAPI(APIstatEvent::click_start, std::to_string(level));
    // The first banner level itself counts, and a player who has removed the advertisements gets
    // no banner at any level.
    if (level >= kFirstBannerLevel && !data.IsRemoveAdsUser) RadirAza::ShowBannerAds("PlayGame");
}

void MainUiFormCtrl::GoldeBtnOnclicke(PointerEventData& /*event*/) {
    Click();
    Log::Info("提现按钮点击");
    // Goes through the tab bar rather than calling MoveTo, so that the marker and the page change
    // together. While isClickAble is false the bar refuses and the page stays.
    _bottomCtrl->OnHomeTopShowClick();
    // The bar's own shop tap reports "home_tab" as the source; this path names the coin counter
    // instead.
    DirarOdidIze::DataAPI(APIstatEvent::show_shop_page, {}, "home_coins_icon");
}

void MainUiFormCtrl::SpecialOfferClick(PointerEventData& /*event*/) {
    Click();
    OpenOffer(UIFormName::Canvas_SpecialOffer1);
}

void MainUiFormCtrl::SpecialOffer2Click(PointerEventData& /*event*/) {
    Click();
    OpenOffer(UIFormName::Canvas_SpecialOffer2);
}

void MainUiFormCtrl::OpenOffer(std::string_view path) {
    CUIManager::Instance()->OpenForm(path, false, true, false);
    // The lookup can give null, so the label that says where the offer was opened from is set only
    // on a form that was found. OpenFirstOffer uses another label for the offer that appears
    // unasked.
    if (auto* offer = CUIManager::Instance()->GetForm<SpecChriOfferFromCtrl>(path)) {
        offer->SetRemask("home_icon");
    }
}

void MainUiFormCtrl::SettingBtnOnclicke(PointerEventData& /*event*/) {
    Click();
    Log::Info("设置按钮点击");
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_SettingForm, false, true, false);
    DirarOdidIze::DataAPI(APIstatEvent::click_settings);
}

void MainUiFormCtrl::ADBtnOnclicke(PointerEventData& /*event*/) {
    Click();
    Log::Info("去除广告");
    DirarOdidIze::DataAPI(APIstatEvent::click_remove_ads);
    // This only starts the purchase. The button stays until BuyRemoveAdSuccess hides it, or until
    // a later Show finds IsRemoveAdsUser set.
    if (PlayerDataManger::useRadirAza) RadirAza::LaunchBillingFlow(kProducts[2].sku);
}

void MainUiFormCtrl::PrivacyBtnOnclicke(PointerEventData& /*event*/) {
    Click();
    Log::Info("隐私协议");
    OpenLink(DirarOdidIze::Privacy_Policy());
}

void MainUiFormCtrl::UseBtnOnclicke(PointerEventData& /*event*/) {
    Click();
    Log::Info("用户协议");
    OpenLink(DirarOdidIze::terms_of_use());
}

// Records the coins as owed before anything flies. For 50 coins the ticket exists at once: the
// landing pays it, and if the menu closes in mid-flight, PayAll in OnClose does.
void MainUiFormCtrl::AddGoldAnimShow(int number) {
    AddGoldAnimShow(number, OwedRewards::Instance().Owe({{RewardKind::Coins, number}}));
}

// For a caller that already holds a ticket. The number only drives the animation; what the player
// receives is whatever the ticket stands for.
void MainUiFormCtrl::AddGoldAnimShow(int number, OwedRewards::Ticket ticket) {
    if (number <= 0) {
        // Nothing flies, so nothing would land to pay.
        OwedRewards::Instance().Pay(ticket);
        return;
    }
    // Both locks hold until the landing: the tabs ignore taps and the play button does nothing.
    // AddGoldAnimCallbacke releases them, so every flight started here must end there or in
    // OnClose.
    _bottomCtrl->isClickAble = false;
    goldeFlying = true;
    AddStrengthAnim::ShowAnim(number, AddAnimStartPoint, flyStart,
                              {this, [this, ticket] { AddGoldAnimCallbacke(ticket); }});
}

void MainUiFormCtrl::AddGoldAnimShow(const Notification& notification) {
    // The pointer form of any_cast gives null for a payload that is not exactly an int, so such a
    // notification is ignored instead of throwing.
    if (const int* number = std::any_cast<int>(&notification.Data)) AddGoldAnimShow(*number);
}

void MainUiFormCtrl::AddGoldAnimCallbacke(OwedRewards::Ticket ticket) {
    // A closed menu has already paid everything in OnClose, so there is nothing left to do here.
    if (!m_open) return;
    goldeFlying = false;
    // Paid before the label is written, because the label shows the stored total and would
    // otherwise miss the coins that have just landed.
    OwedRewards::Instance().Pay(ticket);
    GoldeText->SetText(std::to_string(PlayerDataManger::Instance().GameGold()));
    ShowLevelRewardPoss();
    _bottomCtrl->isClickAble = true;
    // Comes last, when the locks are off and the chest progress has been redrawn, so a chest that
    // opens now finds the menu settled.
    AutoOpenBoxCheck();
}

void MainUiFormCtrl::AddGoldeChanger(const Notification& /*notification*/) {
    // Reads the total from the player data and ignores the payload, so repeated or late messages
    // still leave the right number.
    GoldeText->SetText(std::to_string(PlayerDataManger::Instance().GameGold()));
}

void MainUiFormCtrl::ToIllimitedTime(const Notification& /*notification*/) {
    if (PlayerDataManger& data = PlayerDataManger::Instance(); data.strengthMgr) {
        data.strengthMgr->CheckCountdown();
    }
}

// Changes only what is on screen; IsRemoveAdsUser is not written here, though Show relies on it to
// hide the button at later openings.
void MainUiFormCtrl::BuyRemoveAdSuccess() {
    ADBtn->SetActive(false);
    ToastMgr::Instance().ShowMessage(
        LocalizationManager::Instance().GetTextById(kRemoveAdsToastText), kToastSeconds);
}

// Greets a returning player with an offer once a day. With nothing stored and today 40, it saves
// 40 and goes to the chests; with 40 stored and today 41, it saves 41, marks an old user and opens
// the offer; a second opening on day 41 goes straight to the chests.
void MainUiFormCtrl::InitTime() {
    const int stored = Prefs::GetInt(kLoginDayKey, -1);
    const int today = TodayOfYear();
    // Tests for a difference, not for a later day, so the step from 365 back to 1 at the new year
    // counts as a new day.
    if (stored != today) {
        Prefs::SetInt(kLoginDayKey, today);
        if (stored != -1) {
            Prefs::SetInt(kOldUserKey, 1);
            OpenFirstOffer();
            return;
        }
    }
    AutoOpenBoxCheck();
}

void MainUiFormCtrl::OpenFirstOffer() {
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_SpecialOffer1, false, true, false);
    auto* offer =
        CUIManager::Instance()->GetForm<SpecChriOfferFromCtrl>(UIFormName::Canvas_SpecialOffer1);
    // Without a form there is no closing to wait for, so the chests are checked at once; otherwise
    // they would not be reached on this opening.
    if (offer == nullptr) {
        AutoOpenBoxCheck();
        return;
    }
    // The chests wait for the greeting to go, however it goes.
    offer->CloseCheck({this, &MainUiFormCtrl::AutoOpenBoxCheck});
    offer->SetRemask("auto_pop");
}

// Slides the node that holds the pages so that the chosen one comes into view; only its x changes.
// The tab bar calls this through OnMoveTo after it has stored the new tab.
void MainUiFormCtrl::MoveTo(MainTabType tab) {
    if (btnNotCanOn) return;
    Vec3 place = _bg->LocalPosition();
    switch (tab) {
        case MainTabType::Shop:
            place.x = kShopPageX;
            // The page may have been made on a day that has ended since.
            _videoItemView->InitTime();
            break;
        case MainTabType::Home:
            place.x = kHomePageX;
            break;
        case MainTabType::Rank:
            place.x = kRankPageX;
            break;
        case MainTabType::None:
            return;
    }
    // A quick second tap would otherwise leave two moves pulling the pages to different places.
    Tweens::Kill(_bg);
    if (tab == MainTabType::Rank) {
        // Asked for before the slide starts, so the request is already under way while the rank
        // page comes in.
        rankCtrl->GetData();
        Tweens::LocalMove(_bg, place, kPageMoveSeconds).SetId(this);
        return;
    }
    // The rank items are cleaned only when the slide has ended, so they stay in place while their
    // page is still moving out of view. The id lets Tweens::Kill(this) in OnClose stop the move.
    Tweens::LocalMove(_bg, place, kPageMoveSeconds)
        .SetId(this)
        .OnComplete({this, [this] {
                         if (rankCtrl) rankCtrl->CleanItem();
                     }});
}

}  // namespace plume
