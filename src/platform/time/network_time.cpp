/*
 * Stores start times as text in the preferences and measures the time since them, taking every
 * reading of the present from the network time stamp. SetStartTime writes what GetStartTime reads,
 * and GetHadGoTime takes the instant that results.
 */
#include "platform/time/network_time.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "platform/host/ads_bridge.h"

namespace plume {

namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

}  // namespace

NetworkTime TimeUtile::Now() {
    return NetworkTime(std::chrono::milliseconds(RadirAza::GetNetTimeStamp()));
}

void TimeUtile::SetStartTime(std::string_view key, int remainder) const {
    // In 64 bits, so that no remainder can overflow.
    const std::int64_t start =
        RadirAza::GetNetTimeStamp() - std::int64_t{remainder} * kMillisecondsPerSecond;
    // At a network time of 1000000 ms, a remainder of 90 stores "910000".
    Prefs::SetString(key, fmt::format("{}", start));
}

NetworkTime TimeUtile::GetStartTime(std::string_view key) const {
    const std::string text = Prefs::GetString(key);
    std::int64_t milliseconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, milliseconds);
    // The whole text must be a number: "12a" stops early and is refused. The fallback is not
    // stored, so a later call returns a later instant.
    if (text.empty() || error != std::errc() || stop != end) return Now();
    return NetworkTime(std::chrono::milliseconds(milliseconds));
}

int TimeUtile::GetHadGoTime(NetworkTime StartData) const {
    // Instants, not local times, are subtracted: a change of daylight-saving time between them
    // must not give or take an hour.
    const auto elapsed = std::chrono::abs(Now() - StartData);
    // Part seconds are dropped: 1999 ms count as 1.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    return static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

std::string TimeUtile::GetMMSSString(int second) {
    if (second < 0) return "00:00";
    constexpr int kSecondsPerMinute = 60;
    constexpr int kTenMinutes = 600;
    const int minutes = second / kSecondsPerMinute;
    const int seconds = second % kSecondsPerMinute;
    // 599 gives "09:59", 600 gives "10:00" and 6000 gives "100:00".
    return fmt::format("{}{}:{:02}", second < kTenMinutes ? "0" : "", minutes, seconds);
}

}  // namespace plume
