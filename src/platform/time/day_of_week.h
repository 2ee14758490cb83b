#pragma once

#include "platform/time/network_time.h"

namespace plume {

/// The days of the week from Monday, as the calendar texts number them.
enum class enOrvelDayOfWeek {
    enMonday = 1,
    enTuesday,
    enWednesday,
    enThursday,
    enFriday,
    enSaturday,
    enSunday,
};

struct DateTimeExtension {
    /// The day of the week of the instant in the device's local time.
    static enOrvelDayOfWeek GetDayOfWeek(NetworkTime timeNow);
};

}  // namespace plume
