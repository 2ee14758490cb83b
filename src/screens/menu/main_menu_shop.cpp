// The shop page of the main menu, and the menu's side of every purchase made while it is open.

#include <any>
#include <array>
#include <string>

#include "engine/canvas/button.h"
#include "engine/scene/node.h"
#include "framework/events/notification.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "gameplay/player/player_data.h"
#include "gameplay/player/purchase_grants.h"
#include "screens/menu/main_menu.h"
#include "screens/shop/video_item_view.h"

namespace plume {
namespace {

/// The list's child that is the free advertisement rather than a product.
constexpr std::size_t kFreeItemIndex = 2;
/// The coins of each entry, as the reports name them.
constexpr std::array<std::string_view, 9> kGoldNumList{"0",    "0",    "10",   "150", "500",
                                                       "1000", "2000", "4000", "8000"};

}  // namespace

// Builds m_shopItems so that a position in it is also the child's index and the index into
// kProducts. The count is the smaller of the two lengths, so an extra child without a product gets
// no handler, and OnShopItemClick can index kProducts unchecked.
void MainUiFormCtrl::InitShopUI() {
    ShopItemContent = GetNode().Require("Bg/Shop/Content/Viewport/Content");
    _videoItemView = GetNode().Require<VideoItemView>("Bg/Shop/Content/Viewport/Content/ItemFree");
    m_shopItems.clear();
    const int count = std::min<int>(ShopItemContent->ChildCount(), kProducts.size());
    for (int i = 0; i < count; ++i) {
        Ref<Node> item = ShopItemContent->Child(i);
        m_shopItems.push_back(item);
        // The free entry stays in m_shopItems, which keeps the later indexes in step with
        // kProducts, but a tap on it must not start a purchase.
        if (static_cast<std::size_t>(i) == kFreeItemIndex) continue;
        if (Ref<Button> button = item->GetComponent<Button>()) {
            button->onClick.Add({this, [this, i] { OnShopItemClick(i); }});
        }
    }
}

void MainUiFormCtrl::AddShopListener() {
    _videoItemView->OnAdFinish = {this, &MainUiFormCtrl::OnVideoFinish};
}

void MainUiFormCtrl::RemoveShopListener() {
    // The view is null until InitShopUI has run, so closing without it is allowed.
    if (_videoItemView) _videoItemView->OnAdFinish = nullptr;
    for (std::size_t i = 0; i < m_shopItems.size(); ++i) {
        const Ref<Node>& item = m_shopItems[i];
        if (!item || i == kFreeItemIndex) continue;
        if (Ref<Button> button = item->GetComponent<Button>()) button->onClick.Clear();
    }
}

void MainUiFormCtrl::OnVideoFinish(OwedRewards::Ticket coins) {
    AddGoldAnimShow(kVideoCoins, coins);
}

void MainUiFormCtrl::OnShopItemClick(int index) {
    // A tap is dropped without a sound while the page is closed or coins are still flying.
    if (!m_open || goldeFlying) return;
    AudioManager::Instance().PlayTones(AudioTones::button_click);
    switch (index) {
        case 0:
            DirarOdidIze::DataAPI(APIstatEvent::click_iap_shop_special);
            break;
        case 1:
            DirarOdidIze::DataAPI(APIstatEvent::click_iap_shop_master);
            break;
        // The free entry has no handler, so this branch sees indexes 3 and up; index 3, for
        // example, reports "150". A product added past index 8 needs its own entry in
        // kGoldNumList.
        default:
            DirarOdidIze::DataAPI(APIstatEvent::click_iap_shop_coin,
                                  std::string(kGoldNumList[static_cast<std::size_t>(index)]));
            break;
    }
    // Nothing is granted here: the goods are paid in GetBillingCallback, once the purchase is
    // announced.
    RadirAza::LaunchBillingFlow(kProducts[static_cast<std::size_t>(index)].sku);
}

void MainUiFormCtrl::GetBillingCallback(const Notification& notification) {
    // The shop over the more-lives popup shows this one; unless it does, the grants pay it.
    if (PlayerDataManger::Instance().MoreLivesOpen) return;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const std::string* sku = std::any_cast<std::string>(&notification.Data);
    if (sku == nullptr) return;
    const std::optional<PurchaseGrants::Grant> grant = PurchaseGrants::Instance().Take(*sku);
    if (!grant) return;
    // Boosters are paid at once, while the coins' ticket goes along with their animation. A
    // product without coins carries kNoTicket and starts no flight.
    OwedRewards::Instance().Pay(grant->boosters);
    if (grant->product.removesAds) BuyRemoveAdSuccess();
    if (grant->coins != OwedRewards::kNoTicket) AddGoldAnimShow(grant->product.coins, grant->coins);
}

}  // namespace plume
