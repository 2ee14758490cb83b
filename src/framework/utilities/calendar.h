#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plume {

// The calendar helpers: Unix seconds to and from calendar date-times, days and weeks, and
// durations and dates as text. They all reckon in one fixed zone, UTC+8, whatever zone the
// device is in; "Local" in their names means that wall clock. A malformed date throws
// `std::invalid_argument`.
namespace Utility {
/// 100 ns, the unit of a date-time.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A calendar date and time of day, without a zone.
using DateTime = std::chrono::local_time<Ticks>;

inline constexpr std::int64_t UTC_OFFSET_LOCAL = 28800;
inline constexpr std::int64_t UTCTICK_PER_SECONDS = 10'000'000;
inline constexpr std::int64_t kSecondsPerDay = 86400;
/// The divisors that split a yyyyMMddHHmmss number.
inline constexpr std::uint64_t _DW[] = {10'000'000'000, 100'000'000, 1'000'000, 10'000, 100};

enum class enDTFormate { FULL = 0, DATE = 1, TIME = 2 };

/// The text table; without one a key stands for itself, as the table answers a missing key.
inline std::function<std::string(std::string_view)> calendarTextSource;

/// A date-time from its parts; throws for a field out of the calendar.
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
/// Ticks since 0001-01-01 00:00:00, as byte buffers store a date-time.
std::int64_t TicksOf(DateTime time);

DateTime ToUtcTime(std::int64_t seconds);
DateTime ToUtcTime2Local(std::int64_t seconds);
DateTime ToUtcTime2Local(std::int64_t seconds, double milliseconds);
/// Unix seconds of a UTC+8 date-time; 0 for one before 08:00:01 of 1970-01-01.
std::uint32_t ToUtcSeconds(DateTime time);
/// The UTC+8 date-time of the seconds, in the pattern of `std::strftime`.
std::string GetUtcToLocalTimeStringFormat(std::uint64_t seconds, std::string_view format);
/// Unix seconds of a "yyyyMMddHHmmss" text of UTC+8.
std::uint32_t GetLocalTimeFormattedStrToUtc(std::string_view text);
DateTime ULongToDateTime(std::uint64_t value);
/// The default for a text that is not a yyyyMMddHHmmss number.
DateTime StringToDateTime(std::string_view text, DateTime defaultValue);
DateTime SecondsToDateTime(int year, int month, int day, std::uint32_t seconds);
/// Seconds of the day from an HHmmss number.
std::uint32_t GetSecondsFromHourMinuteSecond(std::uint32_t value);
inline std::int32_t Hours2Second(std::int32_t hours) {
    return hours * 3600;
}
inline std::int32_t Minutes2Seconds(std::int32_t minutes) {
    return minutes * 60;
}

/// Whole seconds until the next UTC+8 midnight.
std::uint32_t GetNewDayDeltaSec(std::int32_t seconds);
bool IsSameDay(std::int64_t first, std::int64_t second);
/// Whether both fall into one week, Monday to Sunday.
bool IsSameWeek(DateTime start, DateTime end);
bool IsSameWeek(std::int64_t first, std::int64_t second);
/// Unix seconds of the UTC+8 midnight that began the instant's day.
std::int64_t GetZeroBaseSecond(std::int64_t seconds);
inline bool IsOverOneDay(std::int64_t seconds) {
    return seconds >= kSecondsPerDay;
}

/// "yyyy-MM-dd HH:mm:ss", or the date or the time alone.
std::string DateTimeFormatString(DateTime time, enDTFormate format);
/// "HH:mm:ss", hours not wrapped at a day.
std::string SecondsToTimeText(std::uint32_t seconds);
/// "{days}天{hours}小时" from a day on, else "HH:mm:ss".
std::string SecondsToTimeTextAuto(std::int32_t seconds);
/// Days and hours with the texts "Common_Day" and "Common_Hour" from a day on, else
/// "H:M:S" with a "0" before each number below 10.
std::string GetTimeSpanFormatString(std::int32_t seconds);
/// "Time_Today" for the same UTC+8 day, else "Time_DayBefore" with the days between.
std::string GetTimeBeforString(std::int64_t earlier, std::int64_t later);
}  // namespace Utility

}  // namespace plume
