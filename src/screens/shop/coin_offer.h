#pragma once

#include <cstdint>
#include <string_view>

#include "engine/canvas/pointer_event.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"
#include "screens/shop/coin_counter.h"

namespace plume {

class Node;
class SpriteImage;

/// The coin offer, "UIForm/Canvas_CashOut": a pack of boosters and 200 coins, and 10 coins for
/// each rewarded advertisement. Every coin flight that lands counts towards a cap of 20 a day,
/// the pack's as well as an advertisement's. The game's flow does not open it.
class CashOutFromCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "CashOutFromCtrl";

    static constexpr int kPackCoins = 200;
    static constexpr int kPackBoosters = 5;
    static constexpr int kAdCoins = 10;
    static constexpr float kRewardDelaySeconds = 0.3F;
    static constexpr std::string_view kLastDayKey = "cashOutLastDay";

    void OnOpen() override;
    /// Pays what is still owed.
    void OnClose() override;

    void CloseBtnOnclicke(PointerEventData& data);
    void BuyBtnOnclicke(PointerEventData& data);
    void ADSBtnOnclicke(PointerEventData& data);
    /// The pack: its boosters at once, its coins by a flight.
    void GetGifCatchOut(const Notification& notification);
    /// The coins of an advertisement, 0.3 s after it.
    void AdReward();
    /// Shows the advertisement button as usable or spent.
    void ShowAdButton();

    /// Coin flights landed today before the cap.
    int maxDayGet = 20;
    /// An advertisement is pending: the buttons wait.
    bool isWathching = false;
    /// The coins of the last flight started.
    int AddGoldeNumber = 0;

private:
    void GrantPack();
    void OnAdClosed(bool fromAd, std::int32_t rewardCount);
    void Earn();
    void FlyCoins(int coins, OwedRewards::Ticket ticket);
    void Landed();

    Ref<Node> m_close;
    Ref<Node> m_buy;
    Ref<Node> m_ads;
    CoinCounter m_counter;
    OwedRewards::Ticket m_reward = OwedRewards::kNoTicket;
};

}  // namespace plume
