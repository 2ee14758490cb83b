#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plume {

/// What a reward gives the player.
enum class RewardKind : int {
    Coins = 1,
    /// Stars, added to the total and to the star chest's progress alike.
    Stars = 2,
    Hint = 3,
    Undo = 4,
    Freeze = 5,
    Shuffle = 6,
    Lives = 7,
    /// Minutes of unlimited lives; nothing while lives are unlimited for good.
    UnlimitedMinutes = 8,
    /// The advertisement removal.
    RemoveAds = 9,
};

struct Reward {
    RewardKind kind;
    int amount;
};

/// Rewards that the player has earned but that a screen pays only later, when an icon flight
/// lands or a counter has counted up. A reward is stored as owed in the frame in which it is
/// earned, so that the frame's commit keeps it; paying it adds it to the player data and forgets
/// it in one frame, so that a kill at any instant neither loses a reward nor pays it twice.
/// Whatever a screen leaves owed is paid when the screen closes, and at the next start.
/// Main thread only.
class OwedRewards {
public:
    using Ticket = int;
    static constexpr Ticket kNoTicket = 0;

    static OwedRewards& Instance();

    /// Stores the rewards as owed and answers the ticket that pays them. Rewards of 0 or less are
    /// left out; with none left the answer is `kNoTicket`.
    Ticket Owe(std::span<const Reward> rewards);
    Ticket Owe(std::initializer_list<Reward> rewards) {
        return Owe(std::span<const Reward>(rewards.begin(), rewards.size()));
    }
    /// As `Owe`, then writes the store to the disk at once: for what the player paid money for.
    Ticket OweNow(std::span<const Reward> rewards);
    Ticket OweNow(std::initializer_list<Reward> rewards) {
        return OweNow(std::span<const Reward>(rewards.begin(), rewards.size()));
    }

    /// Pays the rewards of `ticket` if they are still owed. Answers whether it paid.
    bool Pay(Ticket ticket);
    /// Pays everything still owed, oldest first.
    void PayAll();

    bool IsOwed(Ticket ticket) const;
    /// The amount of one kind still owed under every ticket together.
    int Owed(RewardKind kind) const;

    /// Adds one reward to the player data now, as a payment does.
    static void Grant(const Reward& reward);

private:
    struct Entry {
        Ticket ticket = kNoTicket;
        std::vector<Reward> rewards;
    };

    std::vector<Entry> Load() const;
    void Store(const std::vector<Entry>& entries) const;
    static std::string Write(const std::vector<Entry>& entries);
    static std::vector<Entry> Read(std::string_view text);
};

}  // namespace plume
