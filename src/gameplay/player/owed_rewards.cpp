/*
 * Keeps earned but unpaid rewards as one text in the preferences. Each operation parses that text
 * afresh and a change writes it back whole, so no list is held between calls and a nested call
 * sees the current state. `Owe` hands out a ticket, and `Pay` removes its entry before passing the
 * rewards to `Grant`, so paying a ticket twice finds nothing the second time. Grants other than
 * the advertisement removal go through the player data's setters.
 */
#include "gameplay/player/owed_rewards.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "framework/events/key_name.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

// The owed rewards as "ticket:kind=amount,kind=amount;ticket:..." and the last ticket handed out.
constexpr std::string_view kOwedKey = "OwedRewards";
// Kept apart from the owed text, which is removed once nothing is owed, so the number of a paid
// ticket is not handed out again.
constexpr std::string_view kTicketKey = "OwedRewards_ticket";

constexpr int kLivesUnlimitedForGood = 1;

// The whole text must be one number that fits an int, so "", "12a" and "+5" fail.
bool ReadNumber(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end;
}

// Relies on the kinds being numbered without gaps from `Coins` to `RemoveAds`; a kind added after
// the last must move this bound, or `Read` drops its entries.
bool IsKnown(int kind) {
    return kind >= static_cast<int>(RewardKind::Coins) &&
           kind <= static_cast<int>(RewardKind::RemoveAds);
}

}  // namespace

OwedRewards& OwedRewards::Instance() {
    static OwedRewards instance;
    return instance;
}

OwedRewards::Ticket OwedRewards::Owe(std::span<const Reward> rewards) {
    Entry entry;
    for (const Reward& reward : rewards)
        if (reward.amount > 0) entry.rewards.push_back(reward);
    if (entry.rewards.empty()) return kNoTicket;

    // Counts on from 0 when the stored number is 0 or less, so the first ticket is 1 and differs
    // from `kNoTicket`.
    entry.ticket = std::max(Prefs::GetInt(kTicketKey), 0) + 1;
    Prefs::SetInt(kTicketKey, entry.ticket);
    std::vector<Entry> entries = Load();
    entries.push_back(std::move(entry));
    Store(entries);
    return entries.back().ticket;
}

OwedRewards::Ticket OwedRewards::OweNow(std::span<const Reward> rewards) {
    const Ticket ticket = Owe(rewards);
    Prefs::Flush();
    return ticket;
}

bool OwedRewards::Pay(Ticket ticket) {
    if (ticket == kNoTicket) return false;
    std::vector<Entry> entries = Load();
    const auto found = std::find_if(entries.begin(), entries.end(), [ticket](const Entry& entry) {
        return entry.ticket == ticket;
    });
    if (found == entries.end()) return false;
    // Moved out first, since erasing the entry destroys its list.
    const std::vector<Reward> rewards = std::move(found->rewards);
    entries.erase(found);
    // Forgotten before it is granted: the grants' listeners may owe or pay again.
    Store(entries);
    for (const Reward& reward : rewards) Grant(reward);
    return true;
}

// Walks a copy taken at the start. `Pay` reads the store again, so an entry that a listener has
// paid meanwhile is skipped, and one owed meanwhile stays owed.
void OwedRewards::PayAll() {
    for (const Entry& entry : Load()) Pay(entry.ticket);
}

bool OwedRewards::IsOwed(Ticket ticket) const {
    const std::vector<Entry> entries = Load();
    return std::any_of(entries.begin(), entries.end(),
                       [ticket](const Entry& entry) { return entry.ticket == ticket; });
}

int OwedRewards::Owed(RewardKind kind) const {
    int total = 0;
    for (const Entry& entry : Load())
        for (const Reward& reward : entry.rewards)
            if (reward.kind == kind) total += reward.amount;
    return total;
}

void OwedRewards::Grant(const Reward& reward) {
    PlayerDataManger& data = PlayerDataManger::Instance();
    switch (reward.kind) {
        case RewardKind::Coins:
            data.GameGold(data.GameGold() + reward.amount);
            break;
        case RewardKind::Stars:
            data.Star(data.Star() + reward.amount);
            data.TaskStar(data.TaskStar() + reward.amount);
            break;
        case RewardKind::Hint:
            data.TipsNumber(data.TipsNumber() + reward.amount);
            break;
        case RewardKind::Undo:
            data.RevokeNumber(data.RevokeNumber() + reward.amount);
            break;
        case RewardKind::Freeze:
            data.FreezeNumber(data.FreezeNumber() + reward.amount);
            break;
        case RewardKind::Shuffle:
            data.OutOfOrderNumber(data.OutOfOrderNumber() + reward.amount);
            break;
        case RewardKind::Lives:
            // Not capped at `StrengthMax`, so a payment can lift the lives above it.
            data.Strength(data.Strength() + reward.amount);
            break;
        case RewardKind::UnlimitedMinutes:
            // Without this check the setter's callback would replace unlimited for good by a timed
            // period. The total is in seconds, so 15 minutes add 900.
            if (Prefs::GetInt(KeyName::StrengthType) != kLivesUnlimitedForGood)
                data.IllimitedAllTime(data.IllimitedAllTime() + reward.amount * 60);
            break;
        case RewardKind::RemoveAds:
            data.IsRemoveAdsUser = true;
            break;
    }
}

std::vector<OwedRewards::Entry> OwedRewards::Load() const {
    return Read(Prefs::GetString(kOwedKey));
}

void OwedRewards::Store(const std::vector<Entry>& entries) const {
    if (entries.empty())
        Prefs::Remove(kOwedKey);
    else
        Prefs::SetString(kOwedKey, Write(entries));
}

// Ticket 3 with 100 coins and 2 lives and ticket 4 with the advertisement removal give
// "3:1=100,7=2;4:9=1".
std::string OwedRewards::Write(const std::vector<Entry>& entries) {
    std::string text;
    for (const Entry& entry : entries) {
        if (!text.empty()) text += ';';
        text += fmt::format("{}:", entry.ticket);
        for (std::size_t i = 0; i < entry.rewards.size(); ++i)
            text += fmt::format("{}{}={}", i == 0 ? "" : ",",
                                static_cast<int>(entry.rewards[i].kind), entry.rewards[i].amount);
    }
    return text;
}

// One bad item drops its whole entry, while the others are still read: in "3:1=100,12=1;4:7=2"
// kind 12 is unknown, so ticket 3 goes and ticket 4 stays. The stored text is untouched until the
// next `Store`, which writes it without the dropped entry.
std::vector<OwedRewards::Entry> OwedRewards::Read(std::string_view text) {
    std::vector<Entry> entries;
    if (text.empty()) return entries;
    for (const std::string_view part : Split(text, ';')) {
        const std::size_t colon = part.find(':');
        Entry entry;
        bool whole = colon != std::string_view::npos &&
                     ReadNumber(part.substr(0, colon), entry.ticket) && entry.ticket > 0;
        if (whole) {
            for (const std::string_view item : Split(part.substr(colon + 1), ',')) {
                const std::size_t equals = item.find('=');
                int kind = 0;
                int amount = 0;
                if (equals == std::string_view::npos || !ReadNumber(item.substr(0, equals), kind) ||
                    !IsKnown(kind) || !ReadNumber(item.substr(equals + 1), amount)) {
                    whole = false;
                    break;
                }
                entry.rewards.push_back({static_cast<RewardKind>(kind), amount});
            }
        }
        if (whole && !entry.rewards.empty())
            entries.push_back(std::move(entry));
        else
            LOG::Error(fmt::format("An owed reward cannot be read and is dropped: \"{}\"", part),
                       false);
    }
    return entries;
}

}  // namespace plume
