/*
 * Runs the popup that sells one kind of booster for coins or sends the player on to the shop.
 * Opening finds the nodes and hooks up buttons and messages; Show then picks the booster, stops
 * the level's clock and keeps the caller's callback. Coins from an advertisement or a completed
 * purchase fly through m_counter, which pays them on landing. Closing unhooks the buttons, lets
 * the clock run, pays what is still owed and runs the callback last.
 */
#include "screens/shop/booster_purchase.h"

#include <optional>
#include <utility>

#include "engine/canvas/label.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "ui/text/localization_manager.h"
#include "gameplay/player/player_data.h"
#include "screens/shop/day_of_year.h"
#include "screens/shop/offer_screen.h"
#include "screens/shop/video_item_view.h"

namespace plume {

namespace {

/// What the popup shows of each booster: its title's text, the text of what it does, and the
/// statistic of its showing.
struct Offer {
    UnlockType type;
    int titleId;
    int descriptionId;
    APIstatEvent shown;
};

// Indexed by the booster type less 1, so the rows must keep the order of types 1 to 4 and of the
// pictures in Show: type 3 reads index 2, freeze.
constexpr Offer kOffers[] = {
    {UnlockType::UnlockTips, 31, 23, APIstatEvent::show_pop_automatch},
    {UnlockType::UnlockRevoke, 34, 24, APIstatEvent::show_pop_back},
    {UnlockType::UnlockFreeze, 33, 30, APIstatEvent::show_pop_back},
    {UnlockType::UnlockOutOfOrder, 32, 25, APIstatEvent::show_pop_reorder},
};

/// How many orders above the popup's canvas its particles begin.
constexpr int kParticleOrderAbove = 5;

}  // namespace

void ItemBuyCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    const Node& root = GetNode();
    titleText = root.Require<Label>("Bg/TitleBg/TilteText");
    hintObj = root.Require("Bg/Hint");
    returnObj = root.Require("Bg/Return");
    freezeObj = root.Require("Bg/Freeze");
    randomObj = root.Require("Bg/Random");
    OKBtn = root.Require("Bg/OkBtn");
    CloseBtn = root.Require("Bg/Close");
    GoldText = root.Require<Label>("Bg/GoldBg/Text");
    ADSBtn = root.Require<VideoItemView>("Bg/ADSBtn");
    AddAnimStartPoint = root.Require("Bg/AddAnimStartPoint");
    flyStart = root.Require("Bg/GoldBg/flyStart");
    m_counter.Bind(*this, GoldText, AddAnimStartPoint, flyStart);
    sortOrder = Form() ? Form()->GetSortingOrder() : 0;
    OrderParticles();

    ADSBtn->OnAdFinish = {this, &ItemBuyCtrl::AdFinished};
    UIEventListener::AddOnClickListener(*OKBtn, {this, &ItemBuyCtrl::OKBtnOnclicke});
    UIEventListener::AddOnClickListener(*CloseBtn, {this, &ItemBuyCtrl::Close});
    addMessageListener(KeyName::AddGoldeChanger, {this, &ItemBuyCtrl::CoinChange});
    addMessageListener(KeyName::GetBillingCallback, {this, &ItemBuyCtrl::GetBillingCallback});
    m_granting = true;
    m_counter.Show();
}

// Needs sortOrder to be set first. Only the first child of each picture is searched, and a picture
// without children is skipped. The numbering starts again for each picture: over a canvas of order
// 100 its systems get 105, 104, 103 and so on.
void ItemBuyCtrl::OrderParticles() {
    for (const Ref<Node>& picture : {hintObj, returnObj, freezeObj, randomObj}) {
        const Ref<Node> group = picture->Children().empty() ? nullptr : picture->Children().front();
        if (!group) continue;
        int i = 0;
        for (const Ref<ParticleSystem>& system : group->GetComponentsInChildren<ParticleSystem>()) {
            system->orderFromCanvas = false;
            system->sortingOrder = sortOrder + kParticleOrderAbove - i++;
        }
    }
}

void ItemBuyCtrl::OnClose() {
    BaseUIForm::OnClose();
    if (ADSBtn) ADSBtn->OnAdFinish = nullptr;
    if (OKBtn) UIEventListener::RemoveOnClickListener(*OKBtn, {this, &ItemBuyCtrl::OKBtnOnclicke});
    if (CloseBtn) UIEventListener::RemoveOnClickListener(*CloseBtn, {this, &ItemBuyCtrl::Close});
    m_granting = false;
    PlayerDataManger::Instance().isStopTime = false;
    // The icons in flight go with the popup: what they carried is paid now.
    OwedRewards::Instance().PayAll();
    // Taken out of the member before it runs, so one close runs it once, even if it opens the
    // popup again and sets a new one. It comes after PayAll, so it finds the rewards already paid.
    if (const Action closed = std::exchange(callbacke, nullptr)) closed();
}

void ItemBuyCtrl::Show(int type, Action closed) {
    callbacke = std::move(closed);
    PlayerDataManger::Instance().isStopTime = true;
    m_counter.Show();
    const std::optional<BoosterFacts> booster = BoosterOf(type);
    // The return comes before type - 1 serves as an index. The callback is already stored and the
    // clock already stopped by then, and closing still settles both.
    if (!booster) return;
    Type = booster->type;
    const Ref<Node> pictures[] = {hintObj, returnObj, freezeObj, randomObj};
    const Offer& offer = kOffers[type - 1];
    for (int i = 0; i < 4; ++i) pictures[i]->SetActive(i == type - 1);
    const LocalizationManager& texts = LocalizationManager::Instance();
    titleText->SetText(texts.GetTextById(offer.titleId));
    if (const Ref<Node> description = GetNode().Find("Bg/Desc"))
        description->Require<Label>()->SetText(texts.GetTextById(offer.descriptionId));
    DirarOdidIze::DataAPI(offer.shown);
}

void ItemBuyCtrl::CoinChange(const Notification& /*notification*/) {
    m_counter.Show();
}

void ItemBuyCtrl::GetBillingCallback(const Notification& notification) {
    if (m_granting) GrantShownPurchase(notification, m_counter);
}

void ItemBuyCtrl::AddGoldAnimShow(int number) {
    m_counter.Fly(number);
}

// These coins are already owed under the ticket, so it is passed on; the overload without one
// would owe them a second time.
void ItemBuyCtrl::AdFinished(OwedRewards::Ticket coins) {
    m_counter.Fly(VideoItemView::kRewardCoins, coins);
}

void ItemBuyCtrl::OKBtnOnclicke(PointerEventData& /*data*/) {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    PlayerDataManger& data = PlayerDataManger::Instance();
    // Exactly 500 coins are enough and leave 0; 620 leave 120. The boosters are granted before the
    // popup closes, so its callback finds them in place.
    if (data.GameGold() >= kPrice) {
        data.GameGold(data.GameGold() - kPrice);
        OwedRewards::Grant({BoosterOf(Type).reward, kBoostersBought});
        CUIManager::Instance()->CloseForm(UIFormName::Canvas_ItemBuy);
        return;
    }
    // The shop grants what is bought there; whatever no screen takes is paid all the same.
    m_granting = false;
    // The flag and the listener both go before the shop opens, so this popup cannot take a
    // purchase made there.
    EventDispatcher::RemoveMessageListener(KeyName::GetBillingCallback,
                                           {this, &ItemBuyCtrl::GetBillingCallback});
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_ItemBuy);
    CUIManager& forms = *CUIManager::Instance();
    forms.OpenForm(UIFormName::Canvas_Shop, false, true, false);
    if (ShopScreen* shop = forms.GetForm<ShopScreen>(UIFormName::Canvas_Shop))
        shop->OnCloseCallback(nullptr);
    DirarOdidIze::DataAPI(APIstatEvent::show_shop_page, std::nullopt, "tool_pur");
}

void ItemBuyCtrl::Close(PointerEventData& /*data*/) {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    const int today = TodayOfYear();
    // The stored day defaults to -1, which no day from 1 to 366 equals, so a returning player's
    // first close qualifies. The day is written before the offer opens, so later closes on that
    // day go straight through.
    if (Prefs::GetInt(kOldUserKey) == 1 && Prefs::GetInt(kCloseDayKey, -1) != today) {
        Prefs::SetInt(kCloseDayKey, today);
        CUIManager& forms = *CUIManager::Instance();
        forms.OpenForm(UIFormName::Canvas_SpecialOffer1, false, true, false);
        if (auto* offer = forms.GetForm<SpecChriOfferFromCtrl>(UIFormName::Canvas_SpecialOffer1)) {
            // The popup stays open under the offer and closes when the offer does. If the offer
            // form is not found, the code falls through and closes the popup at once.
            offer->OnCloseCallback(
                {this, [] { CUIManager::Instance()->CloseForm(UIFormName::Canvas_ItemBuy); }});
            offer->SetRemask("close_tool_pur");
            return;
        }
    }
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_ItemBuy);
}

}  // namespace plume
