#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace plume {

/// An instant of the network's time, to the millisecond. Shown in the device's local time, but
/// always compared as an instant, so that a change of daylight-saving time between two readings
/// changes no duration.
using NetworkTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Durations that must survive a restart of the app, such as the regeneration of lives: the start
/// of a period is stored as the decimal text of its Unix milliseconds of network time
/// (`RadirAza::GetNetTimeStamp`), and later compared with the network time then. It holds
/// nothing. Main thread only.
class TimeUtile {
public:
    /// Stores under `key` the network time now less `remainder` seconds.
    void SetStartTime(std::string_view key, int remainder) const;
    /// The instant stored under `key`; the network time now if the key holds no number.
    NetworkTime GetStartTime(std::string_view key) const;
    /// Whole seconds between the instant and the network time now, counted positive also when
    /// the instant lies ahead, as when the network time went back.
    int GetHadGoTime(NetworkTime StartData) const;
    /// "MM:SS": at least two digits of minutes, and no leading zero from 10 minutes on; "00:00"
    /// for a negative count.
    static std::string GetMMSSString(int second);

    static NetworkTime Now();
};

}  // namespace plume
