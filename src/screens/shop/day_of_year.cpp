/*
 * Turns the wall clock's Unix milliseconds into local calendar time and counts the days from 1, so
 * 1 January gives 1.
 */
#include "screens/shop/day_of_year.h"

#include <ctime>

#include "engine/core/time.h"

namespace plume {

int TodayOfYear() {
    constexpr long long kMillisecondsPerSecond = 1000;
    const std::time_t seconds =
        static_cast<std::time_t>(Time::UnixMilliseconds() / kMillisecondsPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The system counts from 0.
    return local.tm_yday + 1;
}

}  // namespace plume
