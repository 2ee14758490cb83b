/*
 * Connects the product rows, the free advertisement item and the coin counter of the shop. A row's
 * tap launches billing, and the grant returns separately as a message, while the free item hands
 * over a ticket for coins already owed. Both routes end in a flight of `m_counter`, whose landing
 * calls `Landed`. `goldeFlying` spans that flight and holds back product taps meanwhile.
 */
#include "screens/shop/shop_screen.h"

#include <string>
#include <utility>

#include "engine/canvas/label.h"
#include "engine/scene/node.h"
#include "framework/events/key_name.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/player/player_data.h"

namespace plume {

void ShopUiFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    const Node& root = GetNode();
    m_close = root.Require(kClosePath);
    m_coins = root.Require(kCoinsPath);
    m_counter.Bind(*this, root.Require<Label>("Bg/Top/GoldeBg/Text"),
                   root.Require("Bg/AddAnimStartPoint"), root.Require("Bg/Top/GoldeBg/flyStart"));

    const Ref<Node> list = root.Require(kListPath);
    // A row's place in the list is its product index, so the order of the children must match
    // `kProducts`. Index 2 is skipped but still takes a place: product 3 is child 3, not child 2.
    for (int i = 0; i < static_cast<int>(kProductCount); ++i) {
        if (i == kFreeIndex) continue;
        const auto at = static_cast<std::size_t>(i);
        m_rowButtons[at] = list->Child(i).Require(kRowButton);
        // Kept in the array because `OnClose` has to pass the same handler to take it off; a
        // lambda, unlike the member functions below, cannot simply be written out again there.
        m_rowHandlers[at] = {this, [this, i] { OnBtnClick(i); }};
        UIEventListener::AddOnClickListener(*m_rowButtons[at], m_rowHandlers[at]);
    }
    _videoItemView = root.Require<VideoItemView>(kFreePath);
    _videoItemView->OnAdFinish = {this, &ShopUiFormCtrl::AdFinished};

    UIEventListener::AddOnClickListener(*m_coins, {this, &ShopUiFormCtrl::GoldeBtnOnclicke});
    UIEventListener::AddOnClickListener(*m_close, {this, &ShopUiFormCtrl::OnCloseBtnClick});
    addMessageListener(KeyName::AddGoldeChanger, {this, &ShopUiFormCtrl::AddGoldeChanger});
    addMessageListener(KeyName::GetBillingCallback, {this, &ShopUiFormCtrl::GetBillingCallback});
    Show();
}

void ShopUiFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    // From here on the free item pays its own ticket, as `SuccessInvoke` does when no callback is
    // set, instead of starting a flight in a closed shop.
    if (_videoItemView) _videoItemView->OnAdFinish = nullptr;
    for (std::size_t i = 0; i < kProductCount; ++i)
        if (m_rowButtons[i])
            UIEventListener::RemoveOnClickListener(*m_rowButtons[i], m_rowHandlers[i]);
    if (m_coins)
        UIEventListener::RemoveOnClickListener(*m_coins, {this, &ShopUiFormCtrl::GoldeBtnOnclicke});
    if (m_close)
        UIEventListener::RemoveOnClickListener(*m_close, {this, &ShopUiFormCtrl::OnCloseBtnClick});
    // The icons in flight go with the shop: what they carried is paid now.
    OwedRewards::Instance().PayAll();
    goldeFlying = false;
    // Comes last, so that the opener's action finds the owed rewards paid and the flight flag
    // cleared.
    if (const Action closeAction = std::exchange(_closeAction, nullptr)) closeAction();
}

void ShopUiFormCtrl::OnBtnClick(int index) {
    // The range check protects the table lookups below, as this method is public and takes a plain
    // number.
    if (goldeFlying || index < 0 || index >= static_cast<int>(kProductCount)) return;
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    if (index == 0)
        DirarOdidIze::DataAPI(APIstatEvent::click_iap_shop_special);
    else if (index == 1)
        DirarOdidIze::DataAPI(APIstatEvent::click_iap_shop_master);
    else
        DirarOdidIze::DataAPI(APIstatEvent::click_iap_shop_coin,
                              std::to_string(Coins[static_cast<std::size_t>(index)]));
    RadirAza::LaunchBillingFlow(Skus[static_cast<std::size_t>(index)]);
}

void ShopUiFormCtrl::GetBillingCallback(const Notification& notification) {
    const bool flies = GrantShownPurchase(notification, m_counter, {this, &ShopUiFormCtrl::Landed});
    // Here the flag is set after the flight was started, so the counter is asked whether icons are
    // still in the air. Setting it with none left would block product taps, with no landing to
    // come that clears it.
    if (flies && m_counter.Flying() > 0) goldeFlying = true;
}

void ShopUiFormCtrl::AddGoldAnimShow(int number) {
    // Set before `Fly`, so that a landing reported during that call would still have the last
    // word.
    goldeFlying = true;
    m_counter.Fly(number, {this, &ShopUiFormCtrl::Landed});
}

void ShopUiFormCtrl::AdFinished(OwedRewards::Ticket coins) {
    // The ticket travels with the flight, so these coins are the ones `VideoItemView` already owes
    // and not an extra sum.
    goldeFlying = true;
    m_counter.Fly(VideoItemView::kRewardCoins, coins, {this, &ShopUiFormCtrl::Landed});
}

void ShopUiFormCtrl::Landed() {
    goldeFlying = false;
}

void ShopUiFormCtrl::Show() {
    m_counter.Show();
}

void ShopUiFormCtrl::AddGoldeChanger(const Notification& /*notification*/) {
    Show();
}

void ShopUiFormCtrl::GoldeBtnOnclicke(PointerEventData& /*data*/) {}

void ShopUiFormCtrl::OnCloseBtnClick(PointerEventData& /*data*/) {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_Shop);
}

}  // namespace plume
