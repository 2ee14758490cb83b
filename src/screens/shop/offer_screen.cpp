/*
 * Drives either of two offer forms from one class, with `type` picking the form path, the
 * statistics and the product. The opener calls `SetRemask` after opening, which stores the origin
 * that the later buy event also sends. A tap on the buy button hands over to the host's billing,
 * and the form then stays open until the billing message closes it. Two callbacks can be left by
 * the opener: one tied to the close button, one run from `OnClose` however the form was closed.
 */
#include "screens/shop/offer_screen.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/core/framework_log.h"
#include "framework/events/key_name.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "gameplay/player/player_data.h"
#include "screens/shop/shop_screen.h"

namespace plume {

namespace {

/// The statistics of each type: shown, and bought.
constexpr APIstatEvent kShown[] = {APIstatEvent::show_iaptc_special,
                                   APIstatEvent::show_iaptc_master};
// Sent at the tap, before the purchase is launched, so it counts taps and not completed purchases.
// The order must match `IndexOf`, as in the table above.
constexpr APIstatEvent kBought[] = {APIstatEvent::click_iaptc_special,
                                    APIstatEvent::click_iaptc_master};

// One index serves both event tables and the first two entries of the shop's `Skus`. SpecialOffer2
// gives 1 and so sells `Skus[1]`; other values fall back to 0.
int IndexOf(SpecialOfferType type) {
    return type == SpecialOfferType::SpecialOffer2 ? 1 : 0;
}

}  // namespace

std::string_view SpecChriOfferFromCtrl::PathOf(SpecialOfferType type) {
    return type == SpecialOfferType::SpecialOffer2 ? UIFormName::Canvas_SpecialOffer2
                                                   : UIFormName::Canvas_SpecialOffer1;
}

void SpecChriOfferFromCtrl::Describe(Fields& fields) {
    BaseUIForm::Describe(fields);
    fields.AddEnum("type", type, {"SpecialOffer1", "SpecialOffer2"});
}

void SpecChriOfferFromCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    const Node& root = GetNode();
    if (HasTitle()) m_title = root.Require("Bg/Title");
    m_close = root.Require("Bg/Close");
    m_buy = root.Require("Bg/BuyBtn");
    UIEventListener::AddOnClickListener(*m_close, {this, &SpecChriOfferFromCtrl::CloseBtnOnclicke});
    UIEventListener::AddOnClickListener(*m_buy, {this, &SpecChriOfferFromCtrl::BuyBtnOnclicke});
    addMessageListener(KeyName::GetBillingCallback,
                       {this, &SpecChriOfferFromCtrl::GetBillingCallback});
    // This event names no offer. The one that does waits for `SetRemask`, because it carries the
    // origin, which is not known yet here.
    DirarOdidIze::DataAPI(APIstatEvent::show_iap_page);
}

void SpecChriOfferFromCtrl::OnClose() {
    BaseUIForm::OnClose();
    // The member is emptied before the call, so the check runs once for each time it is set, and a
    // new one stored during the call is kept.
    if (const Action check = std::exchange(_autoOpenBoxCheck, nullptr)) check();
    if (m_close)
        UIEventListener::RemoveOnClickListener(*m_close,
                                               {this, &SpecChriOfferFromCtrl::CloseBtnOnclicke});
    if (m_buy)
        UIEventListener::RemoveOnClickListener(*m_buy,
                                               {this, &SpecChriOfferFromCtrl::BuyBtnOnclicke});
}

void SpecChriOfferFromCtrl::SetRemask(std::string remask) {
    remask2 = std::move(remask);
    DirarOdidIze::DataAPI(kShown[IndexOf(type)], std::nullopt, remask2);
}

void SpecChriOfferFromCtrl::CloseBtnOnclicke(PointerEventData& /*data*/) {
    // Runs before `CloseForm`, so the opener's close action comes ahead of the check in `OnClose`.
    // Closing after a purchase does not pass through here and leaves this action unrun.
    if (const Action closeAction = std::exchange(_closeAction, nullptr)) closeAction();
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    CUIManager::Instance()->CloseForm(PathOf(type));
}

void SpecChriOfferFromCtrl::BuyBtnOnclicke(PointerEventData& /*data*/) {
    Log::Info("购买按钮点击");
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    DirarOdidIze::DataAPI(kBought[IndexOf(type)], std::nullopt, remask2);
    // Without the host's billing no billing message would follow to close the form, so the tap
    // closes it directly and launches no purchase.
    if (PlayerDataManger::useRadirAza)
        RadirAza::LaunchBillingFlow(ShopUiFormCtrl::Skus[static_cast<std::size_t>(IndexOf(type))]);
    else
        CUIManager::Instance()->CloseForm(PathOf(type));
}

void SpecChriOfferFromCtrl::GetBillingCallback(const Notification& /*notification*/) {
    CUIManager::Instance()->CloseForm(PathOf(type));
}

}  // namespace plume
