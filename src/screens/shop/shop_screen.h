#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/canvas/pointer_event.h"
#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"
#include "ui/input/ui_event_listener.h"
#include "gameplay/player/purchase_grants.h"
#include "screens/screen_links.h"
#include "screens/shop/coin_counter.h"
#include "screens/shop/video_item_view.h"

namespace plume {

class Node;

/// The shop, "UIForm/Canvas_Shop": the player's coins, a list of the products that the host
/// sells, and a free watch-an-advertisement item. A product's tap starts the host's purchase;
/// its grant comes later as `KeyName::GetBillingCallback`, and while the shop is open it pays the
/// boosters at once and flies the coins into its counter. Screens open it over themselves when
/// the player lacks coins, and may give it an action to run when it closes.
///
/// It also owns the product table by index, made from `kProducts`, which the main menu, the
/// offers and the booster purchase popup read.
class ShopUiFormCtrl final : public BaseUIForm, public ShopScreen {
public:
    static constexpr std::string_view kTypeName = "ShopUiFormCtrl";
    static constexpr std::size_t kProductCount = kProducts.size();

    /// The product ids, by index.
    static constexpr std::array<std::string_view, kProductCount> Skus = [] {
        std::array<std::string_view, kProductCount> skus{};
        for (std::size_t i = 0; i < kProductCount; ++i) skus[i] = kProducts[i].sku;
        return skus;
    }();
    /// The index of the advertisement removal, whose place in the list is the free item's.
    static constexpr int kFreeIndex = 2;
    /// The coins of each product, by index; the free item's are those of an advertisement.
    static constexpr std::array<int, kProductCount> Coins = [] {
        std::array<int, kProductCount> coins{};
        for (std::size_t i = 0; i < kProductCount; ++i) coins[i] = kProducts[i].coins;
        coins[kFreeIndex] = VideoItemView::kRewardCoins;
        return coins;
    }();

    static constexpr std::string_view kListPath = "Bg/Content/Viewport/Content";
    static constexpr std::string_view kFreePath = "Bg/Content/Viewport/Content/ItemFree";
    static constexpr std::string_view kClosePath = "Bg/Top/Close";
    static constexpr std::string_view kCoinsPath = "Bg/Top/GoldeBg";
    /// The button of a product's row, under the row.
    static constexpr std::string_view kRowButton = "BuyBtn";

    void OnOpen() override;
    /// Pays what is still owed, then runs the opener's close action.
    void OnClose() override;

    void OnCloseCallback(Action closeAction) override { _closeAction = std::move(closeAction); }

    /// Starts the purchase of product `index`, unless coins are flying.
    void OnBtnClick(int index);
    /// Grants the purchase of the product id that the notification carries.
    void GetBillingCallback(const Notification& notification);
    /// Flies `number` coins into the counter and adds them as the last lands.
    void AddGoldAnimShow(int number);
    /// Shows the coins.
    void Show();
    void AddGoldeChanger(const Notification& notification);
    void OnCloseBtnClick(PointerEventData& data);
    void GoldeBtnOnclicke(PointerEventData& data);

    /// A coin flight of this shop is under way: product taps wait.
    bool goldeFlying = false;

private:
    /// The free item's reward: its coins fly in.
    void AdFinished(OwedRewards::Ticket coins);
    void Landed();

    Action _closeAction;
    Ref<VideoItemView> _videoItemView;
    Ref<Node> m_close;
    Ref<Node> m_coins;
    /// The product rows' buttons and their handlers, by index; none for the free item.
    std::array<Ref<Node>, kProductCount> m_rowButtons;
    std::array<UIVoidPointerEvent, kProductCount> m_rowHandlers;
    CoinCounter m_counter;
};

}  // namespace plume
