/*
 * Keeps a screen's coin label in step with coins that are still in the air. A flight adds each
 * landed share to m_landed, which Show adds to the coins owned, and its end takes those shares out
 * again as the ticket is paid. GrantShownPurchase sends the coins of a completed purchase down the
 * same path.
 */
#include "screens/shop/coin_counter.h"

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/events/notification.h"
#include "gameplay/effects/reward_flight.h"
#include "gameplay/player/player_data.h"
#include "gameplay/player/purchase_grants.h"

namespace plume {

void CoinCounter::Bind(Object& owner, Ref<Label> label, Ref<Node> origin, Ref<Node> icon) {
    m_owner = &owner;
    m_label = std::move(label);
    m_origin = std::move(origin);
    m_icon = std::move(icon);
    m_landed = 0;
    m_flying = 0;
}

void CoinCounter::Show() {
    if (m_label)
        m_label->SetText(std::to_string(PlayerDataManger::Instance().GameGold() + m_landed));
}

void CoinCounter::Fly(int coins, Action landed) {
    Fly(coins, OwedRewards::Instance().Owe({{RewardKind::Coins, coins}}), std::move(landed));
}

void CoinCounter::Fly(int coins, OwedRewards::Ticket ticket, Action landed) {
    // With nothing to fly, or before Bind, the ticket is still paid and landed still runs, so
    // callers need no case of their own.
    if (coins <= 0 || m_owner == nullptr || !m_origin || !m_icon) {
        OwedRewards::Instance().Pay(ticket);
        landed();
        return;
    }
    ++m_flying;
    // Each landing shows its share of the coins, the last one the rest.
    const int copies = std::min(coins, AddStrengthAnim::kMostCopies);
    const auto landings = std::make_shared<int>(0);
    // Whole-number shares that add up to coins: 10 coins over 4 icons land as 2, 3, 2 and 3, the
    // steps between 0, 2, 5, 7 and 10.
    const auto shares = [coins, copies, landings] {
        ++*landings;
        return coins * *landings / copies - coins * (*landings - 1) / copies;
    };
    const auto shown = std::make_shared<int>(0);
    AddStrengthAnim::ShowAnim(coins, m_origin, m_icon,
                              {m_owner,
                               [this, ticket, shown, landed = std::move(landed)] {
                                   --m_flying;
                                   // Only this flight's shares are taken out, since others may
                                   // still be in the air. Left in, they would count twice once the
                                   // ticket is paid.
                                   m_landed -= *shown;
                                   OwedRewards::Instance().Pay(ticket);
                                   Show();
                                   landed();
                               }},
                              false, {m_owner, [this, shares, shown] {
                                          const int share = shares();
                                          *shown += share;
                                          Landing(share);
                                      }});
}

void CoinCounter::Landing(int share) {
    m_landed += share;
    Show();
}

// The landed callback runs only when the purchase has coins to fly; one of boosters alone is paid
// here and still returns true.
bool GrantShownPurchase(const Notification& notification, CoinCounter& coins, Action landed) {
    const std::string* sku = std::any_cast<std::string>(&notification.Data);
    if (sku == nullptr) return false;
    LogInfo("sku = {}", *sku);
    const std::optional<PurchaseGrants::Grant> grant = PurchaseGrants::Instance().Take(*sku);
    if (!grant) return false;
    OwedRewards::Instance().Pay(grant->boosters);
    if (grant->coins != OwedRewards::kNoTicket)
        coins.Fly(grant->product.coins, grant->coins, std::move(landed));
    return true;
}

}  // namespace plume
