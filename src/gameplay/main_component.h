#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace plume {

/// The game's component of the first scene. It holds the one-second lock that the hint, undo
/// and shuffle buttons and the chest's OK button take on each accepted click, so that a burst of
/// taps spends one booster, and it reports the play time once a minute for the player's first
/// two hours of play, counted across runs.
class Main final : public Component {
public:
    static constexpr std::string_view kTypeName = "Main";
    /// Game seconds that an accepted click locks the buttons.
    static constexpr float kClickLockSeconds = 1;
    /// Game seconds between two play-time reports.
    static constexpr float kReportSeconds = 60;
    /// Reports made, kept under this key; they stop at `kMostReports`.
    static constexpr std::string_view kReportKey = "GameTimeMask";
    static constexpr int kMostReports = 120;

    /// The component of the scene; null before it is made and after it goes.
    static Main* Instance() { return s_instance; }

    /// False while the lock is on; otherwise turns it on for `kClickLockSeconds` and answers
    /// true. Without a `Main` in the scene nothing is locked, and the answer is true.
    static bool TakeClickLock();
    bool ButtonOnclickTime();

    /// The lock is on.
    bool isCanOnClicke = false;

protected:
    void Created() override;
    void Tick() override;
    void Destroyed() override;

private:
    void isCanOnClickeChangeInvoke();
    void GameTimeStatistics();
    void TimeInvoke();

    static inline Main* s_instance = nullptr;
};

}  // namespace plume
