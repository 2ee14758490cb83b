#pragma once

#include <array>
#include <string_view>

#include "engine/canvas/pointer_event.h"
#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"
#include "gameplay/player/unlock_type.h"
#include "screens/screen_links.h"
#include "screens/shop/coin_counter.h"

namespace plume {

class Label;
class Node;
class VideoItemView;

/// The booster purchase popup, "UIForm/Canvas_ItemBuy", which the in-level screen opens when the
/// player presses a booster button with none left: three of that booster for 500 coins, or the
/// shop when the coins are short, and coins for an advertisement. While it is open the level's
/// clock stands still, and it grants the purchases that the host completes. Once a day a
/// returning player who closes it is shown the special offer first.
class ItemBuyCtrl final : public BaseUIForm, public BoosterPurchase {
public:
    static constexpr std::string_view kTypeName = "ItemBuyCtrl";

    /// What three boosters cost, in coins.
    static constexpr int kPrice = 500;
    static constexpr int kBoostersBought = 3;
    /// Stored: 1 for a returning player (the main menu sets it); the day of the year on which
    /// closing the popup last showed the special offer.
    static constexpr std::string_view kOldUserKey = "IS_OLD_USER";
    static constexpr std::string_view kCloseDayKey = "item_buy_close_day";

    void OnOpen() override;
    void OnClose() override;

    /// Offers the booster `type`, an `UnlockType`; `callbacke` runs when the popup closes.
    void Show(int type, Action callbacke) override;
    void CoinChange(const Notification& notification);
    /// Grants a purchase that completes while the popup is open.
    void GetBillingCallback(const Notification& notification);
    /// Flies `number` coins into the counter and adds them as the last lands.
    void AddGoldAnimShow(int number);
    void OKBtnOnclicke(PointerEventData& data);
    void Close(PointerEventData& data);

    UnlockType Type = UnlockType::UnlockTips;
    /// The order of the popup's canvas when it opened; its particles draw just above it.
    int sortOrder = 0;

private:
    void AdFinished(OwedRewards::Ticket coins);
    void OrderParticles();

    Ref<Label> titleText;
    Ref<Node> hintObj;
    Ref<Node> returnObj;
    Ref<Node> freezeObj;
    Ref<Node> randomObj;
    Ref<Node> OKBtn;
    Ref<Node> CloseBtn;
    Ref<Label> GoldText;
    Ref<VideoItemView> ADSBtn;
    Ref<Node> AddAnimStartPoint;
    Ref<Node> flyStart;
    Action callbacke;
    CoinCounter m_counter;
    bool m_granting = false;
};

}  // namespace plume
