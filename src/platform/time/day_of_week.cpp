/*
 * Turns an instant into local calendar time and maps its weekday onto 1 to 7.
 */
#include "platform/time/day_of_week.h"

#include <ctime>

namespace plume {

enOrvelDayOfWeek DateTimeExtension::GetDayOfWeek(NetworkTime timeNow) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(timeNow));
    std::tm local{};
    localtime_r(&seconds, &local);
    // The system counts Sunday as 0.
    constexpr int kSunday = 7;
    // Monday's 1 to Saturday's 6 pass through unchanged.
    return static_cast<enOrvelDayOfWeek>(local.tm_wday == 0 ? kSunday : local.tm_wday);
}

}  // namespace plume
