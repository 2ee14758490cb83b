#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "framework/states/state.h"

namespace plume {

/// The game state that the shell enters once its managers exist, and that stays until the app
/// quits. Entering it does, in one pass, all that the game needs before its first screen: it
/// learns the device and the build, prepares the ranking client, loads the level and reward
/// tables, opens the loading screen, gives a new player a name and asks for the ranking. What
/// comes back later (the analytics start, the services' check, the ranking reply) arrives on the
/// main thread and is dropped once the state has gone at quit. It keeps nothing of its own: what
/// it learns goes to the player's data and the preference store.
class CLoadingState final : public GameStateBase, public Object {
public:
    static constexpr std::string_view kTypeName = "CLoadingState";

    /// Game time from entering to the analytics start, in milliseconds.
    static constexpr int kAnalyticsStartDelayMs = 1000;
    /// The ranking that the first request reports to.
    static constexpr std::string_view kRankName = "coin_rank";
    /// A new player is called this, followed by `kDefaultNameDigits` random decimal digits.
    static constexpr std::string_view kDefaultNamePrefix = "user";
    static constexpr int kDefaultNameDigits = 8;

    CLoadingState() : GameStateBase(kTypeName) {}

    /// The whole loading sequence; it returns with the ranking request still out.
    void OnStateEnter() override;

    /// Stores a default name under both name keys when no name, or an empty one, is stored; a
    /// stored name is never replaced.
    void SpwanDfautName();
    /// Reports the stored name and the stars to the ranking and asks for its list.
    void GetRankData();
    /// The ranking's reply, or "error": a list that reads replaces the player's data's one, a
    /// frame later; anything else changes nothing.
    void GetRankingDataCallback(const std::string& arg);

private:
    void StartAnalytics(int timerSequence);
    void CheckServices();
    void ServicesChecked(bool available, const std::string& status);
    void ReadRankingReply(const std::any& reply);
};

}  // namespace plume
