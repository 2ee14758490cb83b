#include "gameplay/player/purchase_grants.h"

#include <any>
#include <vector>

#include <fmt/core.h>

#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"

namespace plume {

std::optional<int> ProductIndex(std::string_view sku) {
    for (std::size_t i = 0; i < kProducts.size(); ++i)
        if (kProducts[i].sku == sku) return static_cast<int>(i);
    return std::nullopt;
}

PurchaseGrants& PurchaseGrants::Instance() {
    static PurchaseGrants instance;
    return instance;
}

void PurchaseGrants::Listen() {
    if (m_listening) return;
    EventDispatcher::AddMessageListener(KeyName::GetBillingCallback, &PurchaseGrants::Announced);
    m_listening = true;
}

void PurchaseGrants::StopListening() {
    if (!m_listening) return;
    EventDispatcher::RemoveMessageListener(KeyName::GetBillingCallback, &PurchaseGrants::Announced);
    m_listening = false;
}

void PurchaseGrants::Announced(const Notification& notification) {
    Instance().GetBillingCallback(notification);
}

std::optional<PurchaseGrants::Grant> PurchaseGrants::Take(std::string_view sku) {
    const std::optional<int> index = ProductIndex(sku);
    if (!index || m_taken == sku) return std::nullopt;
    m_taken = std::string(sku);

    Grant grant{kProducts[static_cast<std::size_t>(*index)]};
    std::vector<Reward> boosters;
    if (grant.product.boosters > 0)
        for (const RewardKind kind :
             {RewardKind::Hint, RewardKind::Undo, RewardKind::Freeze, RewardKind::Shuffle})
            boosters.push_back({kind, grant.product.boosters});
    if (grant.product.removesAds) boosters.push_back({RewardKind::RemoveAds, 1});
    OwedRewards& owed = OwedRewards::Instance();
    grant.boosters = owed.Owe(boosters);
    grant.coins = owed.OweNow({{RewardKind::Coins, grant.product.coins}});
    if (grant.coins == OwedRewards::kNoTicket) Prefs::Flush();
    return grant;
}

void PurchaseGrants::GetBillingCallback(const Notification& notification) {
    const std::string* sku = std::any_cast<std::string>(&notification.Data);
    if (sku == nullptr) {
        LOG::Error("A purchase was announced without its product id", false);
        return;
    }
    const bool taken = m_taken == *sku;
    m_taken.reset();
    if (taken) return;
    // No open screen shows this purchase: pay it now, without a flight.
    const std::optional<Grant> grant = Take(*sku);
    m_taken.reset();
    if (!grant) {
        LOG::Warn(fmt::format("The host granted \"{}\", which the game does not sell", *sku),
                  false);
        return;
    }
    OwedRewards::Instance().Pay(grant->boosters);
    OwedRewards::Instance().Pay(grant->coins);
}

}  // namespace plume
