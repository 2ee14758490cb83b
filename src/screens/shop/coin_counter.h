#pragma once

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "gameplay/player/owed_rewards.h"

namespace plume {

class Label;
class Node;
struct Notification;

/// A screen's coin counter and the coins that fly into it. Coins are owed from the moment they
/// are earned, and fly as icons from a start point into the counter, which counts up as each
/// icon lands; the last landing pays them. The icons go with their screen, so the screen's close
/// hook pays whatever is still owed (`OwedRewards::PayAll`). A member of the screen that owns it,
/// whose going silences every landing. Main thread only.
class CoinCounter {
public:
    /// The screen, the counter's label, the point that the icons start from and the icon that
    /// they copy, which is also where they land.
    void Bind(Object& owner, Ref<Label> label, Ref<Node> origin, Ref<Node> icon);

    /// Shows the coins owned, and those already landed of the flights still under way.
    void Show();
    /// Owes `coins` and flies them; `landed` runs once they are paid.
    void Fly(int coins, Action landed = {});
    /// Flies coins already owed under `ticket`; with no coins to show they are paid at once.
    void Fly(int coins, OwedRewards::Ticket ticket, Action landed = {});

    /// Flights under way.
    int Flying() const { return m_flying; }

private:
    void Landing(int share);

    Object* m_owner = nullptr;
    Ref<Label> m_label;
    Ref<Node> m_origin;
    Ref<Node> m_icon;
    /// Coins of the flights under way whose icons have landed, shown but not yet paid.
    int m_landed = 0;
    int m_flying = 0;
};

/// Takes over the purchase that the notification announces and pays it as a screen that shows it
/// does: the boosters and the removal of advertisements at once, the coins by a flight into
/// `coins`. False when the product is not sold or another screen has taken it.
bool GrantShownPurchase(const Notification& notification, CoinCounter& coins, Action landed = {});

}  // namespace plume
