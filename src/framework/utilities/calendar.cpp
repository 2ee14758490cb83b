#include "framework/utilities/calendar.h"

#include <charconv>
#include <ctime>
#include <stdexcept>

#include <fmt/core.h>

namespace plume::Utility {

namespace {

using namespace std::chrono;

constexpr DateTime kEpoch{};
constexpr seconds kLocalOffset{UTC_OFFSET_LOCAL};

std::string Text(std::string_view key) {
    return calendarTextSource ? calendarTextSource(key) : std::string(key);
}

/// The fields of a date-time, for formatting.
struct Fields {
    year_month_day date;
    hh_mm_ss<Ticks> time;
};

Fields Split(DateTime time) {
    const local_days day = floor<days>(time);
    return {year_month_day(day), hh_mm_ss<Ticks>(time - day)};
}

/// The Monday that starts the week of the day.
local_days MondayOf(DateTime time) {
    const local_days day = floor<days>(time);
    return day - (weekday(day) - Monday);
}

}  // namespace

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
    const year_month_day date{std::chrono::year(year),
                              std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1 || year > 9999 || !date.ok() || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59) {
        throw std::invalid_argument(fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} is no date",
                                                year, month, day, hour, minute, second));
    }
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

std::int64_t TicksOf(DateTime time) {
    constexpr local_days kFirstDay{
        year_month_day{std::chrono::year(1), January, std::chrono::day(1)}};
    return (time - kFirstDay).count();
}

DateTime ToUtcTime(std::int64_t seconds) {
    return kEpoch + std::chrono::seconds(seconds);
}

DateTime ToUtcTime2Local(std::int64_t seconds) {
    return ToUtcTime(seconds) + kLocalOffset;
}

DateTime ToUtcTime2Local(std::int64_t seconds, double milliseconds) {
    return ToUtcTime2Local(seconds) + round<Ticks>(duration<double, std::milli>(milliseconds));
}

std::uint32_t ToUtcSeconds(DateTime time) {
    if (time < kEpoch) return 0;
    const std::int64_t whole = floor<std::chrono::seconds>(time - kEpoch).count();
    if (whole <= UTC_OFFSET_LOCAL) return 0;
    return static_cast<std::uint32_t>(whole - UTC_OFFSET_LOCAL);
}

std::string GetUtcToLocalTimeStringFormat(std::uint64_t seconds, std::string_view format) {
    const Fields fields = Split(ToUtcTime2Local(static_cast<std::int64_t>(seconds)));
    std::tm parts{};
    parts.tm_year = static_cast<int>(fields.date.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(fields.date.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(fields.date.day()));
    parts.tm_hour = static_cast<int>(fields.time.hours().count());
    parts.tm_min = static_cast<int>(fields.time.minutes().count());
    parts.tm_sec = static_cast<int>(fields.time.seconds().count());
    parts.tm_wday = static_cast<int>(weekday(floor<days>(local_days(fields.date))).c_encoding());
    char out[256];
    const std::size_t length = std::strftime(out, sizeof out, std::string(format).c_str(), &parts);
    return {out, length};
}

std::uint32_t GetLocalTimeFormattedStrToUtc(std::string_view text) {
    if (text.size() < 14) throw std::invalid_argument("a yyyyMMddHHmmss text has 14 digits");
    const auto field = [&](std::size_t at, std::size_t count) {
        int value = 0;
        const char* end = text.data() + at + count;
        const auto [stop, problem] = std::from_chars(text.data() + at, end, value);
        if (problem != std::errc() || stop != end) {
            throw std::invalid_argument(fmt::format("{} is not yyyyMMddHHmmss", text));
        }
        return value;
    };
    return ToUtcSeconds(MakeDateTime(field(0, 4), field(4, 2), field(6, 2), field(8, 2),
                                     field(10, 2), field(12, 2)));
}

DateTime ULongToDateTime(std::uint64_t value) {
    int parts[6];
    for (std::size_t i = 0; i < 5; ++i) {
        const std::uint64_t quotient = value / _DW[i];
        // A quotient that no calendar field can hold fails as any invalid date.
        parts[i] = quotient > 99999 ? -1 : static_cast<int>(quotient);
        value %= _DW[i];
    }
    parts[5] = static_cast<int>(value);
    return MakeDateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

DateTime StringToDateTime(std::string_view text, DateTime defaultValue) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (text.empty() || problem != std::errc() || stop != end) return defaultValue;
    return ULongToDateTime(value);
}

DateTime SecondsToDateTime(int year, int month, int day, std::uint32_t seconds) {
    return MakeDateTime(year, month, day, static_cast<int>(seconds / 3600),
                        static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60));
}

std::uint32_t GetSecondsFromHourMinuteSecond(std::uint32_t value) {
    return value / 10000 * 3600 + value % 10000 / 100 * 60 + value % 100;
}

std::uint32_t GetNewDayDeltaSec(std::int32_t seconds) {
    const DateTime now = ToUtcTime2Local(seconds);
    const DateTime midnight = floor<days>(now) + days(1);
    return static_cast<std::uint32_t>(floor<std::chrono::seconds>(midnight - now).count());
}

bool IsSameDay(std::int64_t first, std::int64_t second) {
    return floor<days>(ToUtcTime2Local(first)) == floor<days>(ToUtcTime2Local(second));
}

bool IsSameWeek(DateTime start, DateTime end) {
    // Counting days back from the end's weekday put late Sunday and early Monday in one week;
    // the Mondays that begin the two weeks tell them apart.
    return MondayOf(start) == MondayOf(end);
}

bool IsSameWeek(std::int64_t first, std::int64_t second) {
    return IsSameWeek(ToUtcTime2Local(first), ToUtcTime2Local(second));
}

std::int64_t GetZeroBaseSecond(std::int64_t seconds) {
    const local_days day = floor<days>(ToUtcTime2Local(seconds));
    return floor<std::chrono::seconds>(day - kEpoch).count() - UTC_OFFSET_LOCAL;
}

std::string DateTimeFormatString(DateTime time, enDTFormate format) {
    const Fields fields = Split(time);
    std::string date = fmt::format("{:04}-{:02}-{:02}", static_cast<int>(fields.date.year()),
                                   static_cast<unsigned>(fields.date.month()),
                                   static_cast<unsigned>(fields.date.day()));
    std::string clock = fmt::format("{:02}:{:02}:{:02}", fields.time.hours().count(),
                                    fields.time.minutes().count(), fields.time.seconds().count());
    switch (format) {
        case enDTFormate::DATE:
            return date;
        case enDTFormate::TIME:
            return clock;
        case enDTFormate::FULL:
            break;
    }
    return date + " " + clock;
}

std::string SecondsToTimeText(std::uint32_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string SecondsToTimeTextAuto(std::int32_t seconds) {
    if (seconds >= kSecondsPerDay) {
        return fmt::format("{}天{}小时", seconds / kSecondsPerDay, seconds % kSecondsPerDay / 3600);
    }
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string GetTimeSpanFormatString(std::int32_t seconds) {
    if (IsOverOneDay(seconds)) {
        return fmt::format("{}{}{}{}", seconds / kSecondsPerDay, Text("Common_Day"),
                           seconds % kSecondsPerDay / 3600, Text("Common_Hour"));
    }
    const auto padded = [](int value) {
        return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
    };
    return fmt::format("{}:{}:{}", padded(seconds / 3600), padded(seconds % 3600 / 60),
                       padded(seconds % 60));
}

std::string GetTimeBeforString(std::int64_t earlier, std::int64_t later) {
    // Whole days, the fraction dropped, as the day counts go.
    const auto dayOf = [](std::int64_t seconds) {
        return (seconds + UTC_OFFSET_LOCAL) / kSecondsPerDay;
    };
    const std::int64_t between = dayOf(later) - dayOf(earlier);
    if (between < 1) return Text("Time_Today");
    std::string pattern = Text("Time_DayBefore");
    const std::size_t at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, std::to_string(between));
    return pattern;
}

}  // namespace plume::Utility
