/*
 * Keeps two timed calls on one scene component: one frees the click lock, the other sends the
 * play-time reports. A static pointer, set on creation, lets buttons elsewhere reach the lock
 * without holding the component. The number of reports lives in the preferences, so a new run goes
 * on from the stored count.
 */
#include "gameplay/main_component.h"

#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "platform/host/analytics_bridge.h"
#include "gameplay/player/player_data.h"

namespace plume {

bool Main::TakeClickLock() {
    return s_instance ? s_instance->ButtonOnclickTime() : true;
}

bool Main::ButtonOnclickTime() {
    if (isCanOnClicke) {
        Log::Info("ButtonOnclickTime--false");
        return false;
    }
    isCanOnClicke = true;
    CallLater(kClickLockSeconds, {this, &Main::isCanOnClickeChangeInvoke});
    Log::Info("ButtonOnclickTime--true");
    return true;
}

void Main::isCanOnClickeChangeInvoke() {
    CancelCalls({this, &Main::isCanOnClickeChangeInvoke});
    isCanOnClicke = false;
}

void Main::Created() {
    s_instance = this;
    GameTimeStatistics();
}

void Main::Destroyed() {
    // Leaves the pointer alone if a newer component has already taken it over.
    if (s_instance == this) s_instance = nullptr;
}

void Main::GameTimeStatistics() {
    if (Prefs::GetInt(kReportKey) >= kMostReports) return;
    CallRepeatedly(kReportSeconds, kReportSeconds, {this, &Main::TimeInvoke});
}

void Main::TimeInvoke() {
    const int reports = Prefs::GetInt(kReportKey);
    if (reports >= kMostReports) {
        CancelCalls({this, &Main::TimeInvoke});
        return;
    }
    DirarOdidIze::DataAPI(APIstatEvent::start_time, std::to_string(reports + 1));
    // With 119 stored, this call reports "120" and stores 120; the call after it meets the limit
    // and ends the repetition.
    Prefs::SetInt(kReportKey, reports + 1);
}

void Main::Tick() {
    // A developer's look at the reward of unlimited lives, from the keyboard.
    if (!Input::Instance().WasKeyPressed(Key::Y)) return;
    LogInfo("增加有时限无限体力");
    if (const RewardConfigDTO* row = PlayerDataManger::Instance().GetRewardConfig("levelRewards")) {
        LogInfo("增加有时限无限体力=={}", row->liveCoin);
    }
}

}  // namespace plume
